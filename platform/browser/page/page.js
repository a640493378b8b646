'use strict';
// The page around the game: it holds the game on a still screen until a first click, since
// browsers let sound start only after one; it queues clicks, touches and keys as presses at
// screen points and key codes; and it lends the module its screen (screen.js), its speaker
// (speaker.js) and that queue through Module.levorne.

var Module;

const LeVorne = (function () {
    // 'gate' until the first click, 'starting' while the module still loads after it,
    // 'running', then 'ended'.
    let state = 'gate';
    let ready = false;
    let lastError = '';
    const queue = [];
    let wake = null;
    let waitingForPress = false;
    let pressWaits = 0;

    function gameArguments() {
        const args = ['--data', '/data'];
        const seed = new URLSearchParams(window.location.search).get('seed');
        if (seed !== null) {
            args.push('--seed', seed);
        }
        return args;
    }

    function startGame() {
        state = 'running';
        Module.callMain(gameArguments());
    }

    function push(event) {
        queue.push(event);
        if (wake !== null) {
            wake();
        }
    }

    function onPointerDown(event) {
        if (!event.isPrimary || event.button !== 0) {
            return;
        }
        event.preventDefault();
        if (state === 'gate') {
            // This click only lets the sound start; it is no press for the board.
            PageSpeaker.open();
            state = 'starting';
            if (ready) {
                startGame();
            }
        } else if (state === 'running') {
            const [x, y] = PageScreen.screenPoint(event.clientX, event.clientY);
            push({ kind: 1, x, y });
        } else if (state === 'ended') {
            window.location.reload();
        }
    }

    // The game's codes: capitals, Escape 27, and 256 for Alt+Enter, which switches full
    // screen as on the desktop (F11 is the browser's own, to the same effect).
    function keyCode(event) {
        if (event.key === 'Escape') {
            return 27;
        }
        if (event.key === 'Enter' && event.altKey) {
            return 256;
        }
        if (event.key.length === 1 && /[a-z]/i.test(event.key)) {
            return event.key.toUpperCase().charCodeAt(0);
        }
        return 0;
    }

    function onKeyDown(event) {
        if (state !== 'running' || event.repeat) {
            return;
        }
        // Shortcuts of the browser stay the browser's (Ctrl+Q among them).
        const shortcut = event.ctrlKey || event.metaKey || (event.altKey && event.key !== 'Enter');
        const code = shortcut ? 0 : keyCode(event);
        if (code !== 0) {
            event.preventDefault();
            push({ kind: 2, x: code, y: 0 });
        }
    }

    // What the browser backend calls.
    const bridge = {
        // Resolves after ms, or at once when a press or key comes first; below 0, only then.
        sleep(ms) {
            return new Promise((resolve) => {
                if (queue.length > 0) {
                    resolve();
                    return;
                }
                const timer = ms >= 0 ? setTimeout(done, Math.ceil(ms)) : null;
                if (timer === null) {
                    waitingForPress = true;
                    ++pressWaits;
                }
                function done() {
                    clearTimeout(timer);
                    wake = null;
                    waitingForPress = false;
                    resolve();
                }
                wake = done;
            });
        },
        // The oldest unread press: [kind, x, y], kind 1 a press at (x, y), 2 the key x;
        // kind 0 when none is waiting.
        takeEvent() {
            const event = queue.shift();
            return event === undefined ? [0, 0, 0] : [event.kind, event.x, event.y];
        },
        present: PageScreen.paint,
        showPointer: PageScreen.showPointer,
        toggleFullscreen: PageScreen.toggleFullscreen,
        hasSound: () => PageSpeaker.audio !== null,
        setTone: PageSpeaker.setTone,
    };

    Module = {
        canvas: PageScreen.canvas,
        noInitialRun: true,
        levorne: bridge,
        print(text) {
            console.log(text);
        },
        printErr(text) {
            lastError = text;
            console.warn(text);
        },
        onRuntimeInitialized() {
            ready = true;
            if (state === 'starting') {
                startGame();
            }
        },
        onExit(code) {
            state = 'ended';
            // A refused option prints its reason, then the usage, on one line: the reason is
            // what the player needs.
            const reason = lastError.split('; ')[0];
            PageScreen.stillScreen(code === 0 || reason === ''
                ? 'Fin de la partie. Cliquez ou touchez pour rejouer.' : reason);
        },
    };

    PageScreen.stillScreen('Cliquez ou touchez pour jouer');
    document.addEventListener('pointerdown', onPointerDown);
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('contextmenu', (event) => event.preventDefault());

    // Read by the tests: the audio context, every tone change placed on its clock, the still
    // screen's line, and whether the game sleeps until the next press (pressWaits counts
    // those sleeps).
    return {
        get audio() {
            return PageSpeaker.audio;
        },
        tones: PageSpeaker.tones,
        get line() {
            return PageScreen.line;
        },
        get state() {
            return state;
        },
        get ready() {
            return ready;
        },
        get waitingForPress() {
            return waitingForPress;
        },
        get pressWaits() {
            return pressWaits;
        },
    };
})();
