'use strict';
// The page around the game: it holds the game on a still screen until a first click or tap,
// since browsers let sound start only after one; it queues clicks, taps, keys and the
// keyboard's keys as presses at screen points and key codes; it lends the module its screen
// (screen.js), its speaker (speaker.js) and that queue through Module.levorne, and shows
// what the game says the screen shows (reader.js, keyboard.js). When the game ends, a tap
// runs it again in a fresh instance of the module, with the same sound.

const LeVorne = (function () {
    // Taps this soon after the start tap are no presses: a double tap on the still screen
    // picks nothing.
    const Guard = 400;
    // The live region emptied this long before the same words again, so that they are read.
    const SayAgainAfter = 100;
    const StartLine = 'Cliquez ou touchez pour jouer';
    const EndLine = 'Fin de la partie. Cliquez ou touchez pour rejouer.';

    // 'gate' until the first click, 'starting' while the module still loads after it,
    // 'running', then 'ended' until the tap that runs the game again.
    let state = 'gate';
    let ready = false;
    let game = null;
    let runs = 0;
    let lastError = '';
    let startedAt = -Infinity;
    // The start tap's pointer, until its click: that click, however long the finger stayed,
    // is no press.
    let startPointer = null;
    let queue = [];
    let wake = null;
    let waitingForPress = false;
    let pressWaits = 0;
    let sayingAgain = null;
    const theme = document.getElementById('theme');
    const said = document.getElementById('said');

    // The module's code and data are fetched once; every run is a fresh instance of them.
    function compiled(response) {
        return WebAssembly.compileStreaming(response).catch(() =>
            fetch('levorne.wasm').then((again) => again.arrayBuffer()).then(WebAssembly.compile));
    }
    const code = fetch('levorne.wasm').then(compiled);
    const data = fetch('levorne.data').then((response) => {
        if (!response.ok) {
            throw new Error(`levorne.data: HTTP ${response.status}`);
        }
        return response.arrayBuffer();
    });
    const moduleScript = new Promise((done, fail) => {
        const script = document.createElement('script');
        script.src = 'levorne.js';
        script.onload = done;
        script.onerror = () => fail(new Error('levorne.js could not be loaded'));
        document.body.appendChild(script);
    });

    function gameArguments() {
        const args = ['--data', '/data'];
        const seed = new URLSearchParams(window.location.search).get('seed');
        if (seed !== null) {
            args.push('--seed', seed);
        }
        return args;
    }

    function say(text) {
        clearTimeout(sayingAgain);
        said.textContent = text;
    }

    // Répéter, or Space during a game: the whole state, read even when nothing changed.
    function repeatState() {
        const text = state === 'running' ? PageReader.repeat() : '';
        said.textContent = '';
        clearTimeout(sayingAgain);
        sayingAgain = setTimeout(() => {
            said.textContent = text === '' ? PageScreen.line : text;
        }, SayAgainAfter);
    }

    function showStill(line) {
        PageScreen.stillScreen(line);
        say(PageReader.closing(line));
    }

    function run() {
        state = 'running';
        ++runs;
        PageSpeaker.restartClock();
        game.callMain(gameArguments());
    }

    // The start tap (or key) lets the sound start; it is no press for the board. tap: the
    // pointer whose click is still to come.
    function begin(event, tap) {
        startedAt = event.timeStamp;
        startPointer = tap;
        PageSpeaker.open();
        lastError = '';
        state = 'starting';
        focusRegion(event.type === 'keydown');
        // The tap's own frame comes first; the game's first drawing follows it.
        requestAnimationFrame(() => setTimeout(() => {
            if (state === 'starting' && ready) {
                run();
            }
        }));
    }

    // The game's region takes the focus, so that a screen reader passes the letters typed to
    // the game; a key that started it keeps it. Only a start from the keyboard shows the ring.
    function focusRegion(fromKeyboard) {
        if (!(document.activeElement instanceof Element && document.activeElement.closest('#keys'))) {
            PageScreen.canvas.focus({ preventScroll: true, focusVisible: fromKeyboard });
        }
    }

    function push(event) {
        queue.push(event);
        if (wake !== null) {
            wake();
        }
    }

    function pressesNow(event) {
        return state === 'running' && event.timeStamp - startedAt >= Guard;
    }

    // Whether a click on a key presses: not before the game runs, not as the end of the
    // start tap however long the finger stayed.
    function keyCounts(event) {
        if (state === 'gate' || state === 'ended') {
            // A screen reader activates a key with a click alone.
            begin(event, null);
            return false;
        }
        if (startPointer !== null && event.pointerId === startPointer) {
            startPointer = null;
            return false;
        }
        return pressesNow(event);
    }

    function onPointerDown(event) {
        if (!event.isPrimary || event.button !== 0) {
            return;
        }
        const onKeyboard = event.target instanceof Element && event.target.closest('#keys') !== null;
        if (!onKeyboard) {
            event.preventDefault();
        }
        if (state === 'gate' || state === 'ended') {
            begin(event, event.pointerId);
            return;
        }
        startPointer = null;
        // With the keyboard on the glass, only the screen itself takes taps; a mouse's click
        // in the letterbox lands on the screen's edge, as the mouse driver puts it.
        const touchLayout = document.documentElement.classList.contains('touch');
        if (onKeyboard || (touchLayout && event.target !== PageScreen.canvas) || !pressesNow(event)) {
            return;
        }
        const [x, y] = PageScreen.screenPoint(event.clientX, event.clientY);
        push({ kind: 1, x, y });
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
        if (event.repeat) {
            return;
        }
        if ((state === 'gate' || state === 'ended') && (event.key === 'Enter' || event.key === ' ') &&
            !event.ctrlKey && !event.metaKey && !event.altKey) {
            // Without a pointer, Enter or Space starts, as a click does.
            event.preventDefault();
            begin(event, null);
            return;
        }
        if (state !== 'running') {
            return;
        }
        // Space on a focused key is that key's own.
        if (event.key === ' ' && !(event.target instanceof HTMLButtonElement) && !event.ctrlKey &&
            !event.metaKey && !event.altKey) {
            event.preventDefault();
            repeatState();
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

    // What the game reports the screen shows, whenever it changes.
    function showReading(reading) {
        // The keys keep the last word's letters until the next word is drawn.
        if (reading.outcome !== 'ended') {
            PageKeyboard.showUsed(reading.used, reading.word);
        }
        theme.textContent = reading.theme === '' ? '' : 'Thème : ' + reading.theme;
        const text = PageReader.say(reading);
        if (text !== '') {
            say(text);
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
        showReading,
    };

    function ended(code) {
        state = 'ended';
        game = null;
        ready = false;
        queue = [];
        wake = null;
        waitingForPress = false;
        PageKeyboard.reset();
        theme.textContent = '';
        // A refused option prints its reason, then the usage, on one line: the reason is
        // what the player needs.
        const reason = lastError.split('; ')[0];
        showStill(code === 0 || reason === '' ? EndLine : reason);
        // The next run waits ready for the tap, once this one has unwound.
        setTimeout(prepare, 0);
    }

    function failed(error) {
        console.error(`levorne: the game could not be loaded: ${error.message || error}`);
        showStill('Le jeu n’a pas pu être chargé.');
    }

    function prepare() {
        Promise.all([code, data, moduleScript]).then(([module, bytes]) => LevorneModule({
            noInitialRun: true,
            levorne: bridge,
            print(text) {
                console.log(text);
            },
            printErr(text) {
                lastError = text;
                console.warn(text);
            },
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
                return {};
            },
            // The data files come from the one download; the game only reads them.
            getPreloadedPackage: () => bytes,
            onExit: ended,
        })).then((instance) => {
            game = instance;
            ready = true;
            performance.clearMarks('levorne-ready');
            performance.mark('levorne-ready');
            if (state === 'starting') {
                run();
            }
        }).catch(failed);
    }

    // A new build found while the still screen waits for the first tap replaces this one at
    // once; once a game runs, it waits for the next visit.
    function watchForNewBuild() {
        if (!('serviceWorker' in navigator)) {
            return;
        }
        const served = navigator.serviceWorker.controller !== null;
        const takeOver = (worker) => {
            if (served && state === 'gate') {
                worker.postMessage('take over');
            }
        };
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (served && state === 'gate') {
                window.location.reload();
            }
        });
        navigator.serviceWorker.register('sw.js').then((registration) => {
            if (registration.waiting) {
                takeOver(registration.waiting);
            }
            registration.addEventListener('updatefound', () => {
                const worker = registration.installing;
                worker.addEventListener('statechange', () => {
                    if (worker.state === 'installed') {
                        takeOver(worker);
                    }
                });
            });
        }).catch((error) => console.warn(`levorne: no offline play: ${error.message}`));
    }

    PageKeyboard.listen((key) => push({ kind: 2, x: key, y: 0 }), keyCounts, repeatState);
    say(StartLine);
    prepare();
    document.addEventListener('pointerdown', onPointerDown);
    // A screen reader activates the screen with a click alone; the keys take their own.
    document.addEventListener('click', (event) => {
        const onKeyboard = event.target instanceof Element && event.target.closest('#keys') !== null;
        if ((state === 'gate' || state === 'ended') && !onKeyboard) {
            begin(event, null);
        }
    });
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('contextmenu', (event) => event.preventDefault());
    // After the page's own loading, which this script may come after.
    if (document.readyState === 'complete') {
        watchForNewBuild();
    } else {
        window.addEventListener('load', watchForNewBuild);
    }

    // Read by the tests and the bench: the audio context, every tone change of this run placed
    // on its clock, the still screen's line, the runs of the game, and whether the game sleeps until
    // the next press (pressWaits counts those sleeps).
    return {
        get audio() {
            return PageSpeaker.audio;
        },
        get tones() {
            return PageSpeaker.tones;
        },
        get line() {
            return PageScreen.line;
        },
        get state() {
            return state;
        },
        get ready() {
            return ready;
        },
        get runs() {
            return runs;
        },
        get waitingForPress() {
            return waitingForPress;
        },
        get pressWaits() {
            return pressWaits;
        },
    };
})();
