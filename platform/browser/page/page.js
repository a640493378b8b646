'use strict';
// The page around the game. It shows the 640 x 480 screen at the largest whole number of
// device pixels per screen pixel that fits the window, letterboxed on black; it turns clicks,
// touches and keys into presses at screen coordinates; it holds the game on a still screen
// until a first click, since browsers let sound start only after one; and it lends the
// module its screen, its speaker and its queue of presses (Module.levorne).

var Module;

const LeVorne = (function () {
    const Width = 640;
    const Height = 480;
    // How far ahead of the audio clock a tone change is placed: far enough that a change
    // always arrives before its moment, whatever the page was busy with.
    const Latency = 0.06;
    const Loudness = 0.15;

    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d', { alpha: false });
    const image = context.createImageData(Width, Height);
    const texels = new Uint32Array(image.data.buffer);
    const lookup = new Uint32Array(16);

    // 'gate' until the first click, 'starting' while the module still loads after it,
    // 'running', then 'ended'.
    let state = 'gate';
    let ready = false;
    let lastError = '';
    const queue = [];
    const tones = [];
    let audio = null;
    let oscillator = null;
    let volume = null;
    let audioOffset = null;
    let wake = null;
    let shownLine = '';
    let waitingForPress = false;
    let pressWaits = 0;

    function fitToWindow() {
        const ratio = window.devicePixelRatio || 1;
        const deviceWidth = Math.floor(window.innerWidth * ratio);
        const deviceHeight = Math.floor(window.innerHeight * ratio);
        const fit = Math.min(deviceWidth / Width, deviceHeight / Height);
        // Below one device pixel a screen pixel no whole scale fits: the screen shrinks to
        // the window rather than lose its edge.
        const scale = fit >= 1 ? Math.floor(fit) : fit;
        // Whole device pixels for the offsets too, so no screen pixel straddles two.
        const left = Math.max(0, Math.floor((deviceWidth - Width * scale) / 2));
        const top = Math.max(0, Math.floor((deviceHeight - Height * scale) / 2));
        canvas.style.width = (Width * scale) / ratio + 'px';
        canvas.style.height = (Height * scale) / ratio + 'px';
        canvas.style.left = left / ratio + 'px';
        canvas.style.top = top / ratio + 'px';
    }

    function stillScreen(line) {
        shownLine = line;
        context.fillStyle = '#000';
        context.fillRect(0, 0, Width, Height);
        context.fillStyle = '#fff';
        context.font = 'bold 18px monospace';
        context.textAlign = 'center';
        context.textBaseline = 'middle';
        context.fillText(line, Width / 2, Height / 2);
    }

    // The screen point under a client point; the letterbox gives points off the screen,
    // which the game's mouse driver puts on the nearest edge.
    function screenPoint(clientX, clientY) {
        const box = canvas.getBoundingClientRect();
        return [
            Math.floor(((clientX - box.left) * Width) / box.width),
            Math.floor(((clientY - box.top) * Height) / box.height),
        ];
    }

    function openSpeaker() {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            return;
        }
        audio = new Context();
        oscillator = audio.createOscillator();
        oscillator.type = 'square';
        volume = audio.createGain();
        volume.gain.value = 0;
        oscillator.connect(volume).connect(audio.destination);
        oscillator.start();
        audio.resume();
    }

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
            openSpeaker();
            state = 'starting';
            if (ready) {
                startGame();
            }
        } else if (state === 'running') {
            const [x, y] = screenPoint(event.clientX, event.clientY);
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
        const code = event.ctrlKey || event.metaKey || (event.altKey && event.key !== 'Enter') ? 0 : keyCode(event);
        if (code !== 0) {
            event.preventDefault();
            push({ kind: 2, x: code, y: 0 });
        }
    }

    // The bridge the browser backend calls.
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
        toggleFullscreen() {
            if (document.fullscreenElement) {
                document.exitFullscreen().catch(() => {});
            } else if (document.documentElement.requestFullscreen) {
                // Refused without a recent key or click of the player's; then nothing changes.
                document.documentElement.requestFullscreen().catch(() => {});
            }
        },
        hasSound() {
            return audio !== null;
        },
        showPointer(visible) {
            document.documentElement.style.cursor = visible ? '' : 'none';
        },
        present(heap, pixels, palette) {
            const colours = new Uint32Array(heap.buffer, palette, 16);
            for (let i = 0; i < 16; ++i) {
                const rgb = colours[i];
                lookup[i] = 0xff000000 | ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
            }
            const screen = new Uint8Array(heap.buffer, pixels, Width * Height);
            for (let i = 0; i < Width * Height; ++i) {
                texels[i] = lookup[screen[i] & 15];
            }
            context.putImageData(image, 0, 0);
        },
        // hz 0 silences. stamp: the game's clock, in seconds, when the game made the change;
        // the change sounds at that moment of the game's time on the audio clock.
        setTone(hz, stamp) {
            if (audio === null) {
                return;
            }
            const now = audio.currentTime;
            let at = audioOffset === null ? NaN : stamp + audioOffset;
            // The game's clock may stand up to a few hundredths behind real time (see
            // browser_clock.cpp), the two clocks drift apart slowly, and a hidden tab's audio
            // clock stops: placed from the present again, the next changes keep their spacing.
            if (!(at >= now + Latency / 10 && at <= now + 4 * Latency)) {
                audioOffset = now + Latency - stamp;
                at = now + Latency;
            }
            if (hz > 0) {
                oscillator.frequency.setValueAtTime(hz, at);
                volume.gain.setValueAtTime(Loudness, at);
            } else {
                volume.gain.setValueAtTime(0, at);
            }
            tones.push({ hz, at, stamp });
        },
        // The oldest unread press: [kind, x, y], kind 1 a press at (x, y), 2 the key x;
        // kind 0 when none is waiting.
        takeEvent() {
            const event = queue.shift();
            return event === undefined ? [0, 0, 0] : [event.kind, event.x, event.y];
        },
    };

    Module = {
        canvas,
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
            stillScreen(code === 0 || reason === '' ? 'Fin de la partie. Cliquez ou touchez pour rejouer.' : reason);
        },
    };

    fitToWindow();
    stillScreen('Cliquez ou touchez pour jouer');
    window.addEventListener('resize', fitToWindow);
    // A window moved to a screen of another pixel density fires no resize.
    (function watchDensity() {
        const query = window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        query.addEventListener('change', () => {
            fitToWindow();
            watchDensity();
        }, { once: true });
    })();
    document.addEventListener('pointerdown', onPointerDown);
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('contextmenu', (event) => event.preventDefault());

    // Read by the tests: the audio context, every tone change placed on its clock, the still
    // screen's line, and whether the game sleeps until the next press (pressWaits counts those sleeps).
    return {
        get audio() {
            return audio;
        },
        get state() {
            return state;
        },
        // The still screen's line, before and after the game.
        get line() {
            return shownLine;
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
        tones,
    };
})();
