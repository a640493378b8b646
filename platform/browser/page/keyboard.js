'use strict';
// The keyboard of a touch screen (made by the page's layout, index.html): a key presses its
// letter's button of the board as typing the letter does; Fin asks for a second tap; the sound
// key switches the speaker and is remembered on the device. A letter the game reports used in
// this game shows as used and is refused, as the board refuses it.

const PageKeyboard = (function () {
    const EndCode = 27;
    // A second tap on Fin within this long ends the game; later, Fin asks again.
    const AskFor = 3000;
    const SoundSetting = 'levorne.son';

    const keys = PageLayout.keys;
    let asking = null;
    let press = () => {};
    let counts = () => false;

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
        if (!counts(event) || button.getAttribute('aria-disabled') === 'true') {
            return;
        }
        const code = Number(button.dataset.code);
        if (code === EndCode && !confirmEnd()) {
            return;
        }
        press(code);
    }

    PageSpeaker.setMuted(!soundOn());
    keys.sound.setAttribute('aria-pressed', soundOn() ? 'true' : 'false');
    document.getElementById('keys').addEventListener('click', onClick);

    return {
        // pressKey(code) for a key that presses; countsAsPress(event) says whether a tap
        // may press now.
        listen(pressKey, countsAsPress) {
            press = pressKey;
            counts = countsAsPress;
        },
        // The letters used in this game, as the game reports them; none between games.
        showUsed(letters) {
            for (const [name, button] of Object.entries(keys)) {
                if (name.length === 1) {
                    button.setAttribute('aria-disabled', letters.includes(name) ? 'true' : 'false');
                }
            }
        },
        reset() {
            stopAsking();
            this.showUsed('');
        },
        get asking() {
            return asking !== null;
        },
    };
})();
