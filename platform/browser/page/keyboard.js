'use strict';
// The keyboard of a touch screen (made by the page's layout, index.html): a key presses its
// letter's button of the board as typing the letter does; Fin asks for a second tap; the sound
// key switches the speaker and is remembered on the device; Répéter has the screen reader say
// where the word stands. A letter the game reports used in this game shows as found or missed,
// to the eye and to a screen reader, and is refused, as the board refuses it.

const PageKeyboard = (function () {
    const EndCode = 27;
    // A second tap on Fin within this long ends the game; later, Fin asks again.
    const AskFor = 3000;
    const SoundSetting = 'levorne.son';

    const keys = PageLayout.keys;
    let asking = null;
    let press = () => {};
    let counts = () => false;
    let repeat = () => {};
    // The key under the finger or the mouse button, until it lifts: iOS shows :active only
    // on elements with a touch listener of their own.
    let pressed = null;

    function stopAsking() {
        clearTimeout(asking);
        asking = null;
        keys.end.textContent = 'Fin';
        keys.end.classList.remove('asking');
    }

    // True on the second tap; the first one asks.
    function confirmEnd() {
        if (asking !== null) {
            stopAsking();
            return true;
        }
        keys.end.textContent = 'Fin ?';
        keys.end.classList.add('asking');
        asking = setTimeout(stopAsking, AskFor);
        return false;
    }

    function soundOn() {
        try {
            return window.localStorage.getItem(SoundSetting) !== 'non';
        } catch {
            return true;
        }
    }

    function setSound(on) {
        keys.sound.setAttribute('aria-pressed', on ? 'true' : 'false');
        PageSpeaker.setMuted(!on);
        try {
            window.localStorage.setItem(SoundSetting, on ? 'oui' : 'non');
        } catch {
            // A browser that stores nothing plays with the sound as it was switched here.
        }
    }

    function onClick(event) {
        const button = event.target.closest('button');
        if (button === null) {
            return;
        }
        if (button === keys.sound) {
            setSound(!soundOn());
            return;
        }
        if (button === keys.repeat) {
            repeat();
            return;
        }
        if (!counts(event) || button.getAttribute('aria-disabled') === 'true') {
            return;
        }
        const code = Number(button.dataset.code);
        if (code === EndCode && !confirmEnd()) {
            return;
        }
        press(code);
    }

    function release() {
        if (pressed !== null) {
            pressed.classList.remove('pressed');
            pressed = null;
        }
    }

    function onPointerDown(event) {
        const button = event.target.closest('button');
        release();
        if (button !== null && event.isPrimary) {
            pressed = button;
            pressed.classList.add('pressed');
        }
    }

    PageSpeaker.setMuted(!soundOn());
    keys.sound.setAttribute('aria-pressed', soundOn() ? 'true' : 'false');
    const keyboard = document.getElementById('keys');
    keyboard.addEventListener('click', onClick);
    keyboard.addEventListener('pointerdown', onPointerDown);
    // The finger may lift anywhere.
    document.addEventListener('pointerup', release);
    document.addEventListener('pointercancel', release);
    keyboard.addEventListener('pointerout', (event) => {
        if (event.target === pressed) {
            release();
        }
    });

    return {
        // pressKey(code) for a key that presses; countsAsPress(event) says whether a tap
        // may press now; repeatState() for Répéter.
        listen(pressKey, countsAsPress, repeatState) {
            press = pressKey;
            counts = countsAsPress;
            repeat = repeatState;
        },
        // The letters used in this game, as the game reports them, found when the word shown
        // holds them; none between games.
        showUsed(letters, word) {
            for (const [name, button] of Object.entries(keys)) {
                if (name.length !== 1) {
                    continue;
                }
                const used = letters.includes(name);
                const found = used && word.includes(name);
                button.setAttribute('aria-disabled', used ? 'true' : 'false');
                button.classList.toggle('found', found);
                button.classList.toggle('missed', used && !found);
                if (used) {
                    button.setAttribute('aria-label', `${name}, ${found ? 'trouvée' : 'absente'}`);
                } else {
                    button.removeAttribute('aria-label');
                }
            }
        },
        reset() {
            stopAsking();
            this.showUsed('', '');
        },
        get asking() {
            return asking !== null;
        },
    };
})();
