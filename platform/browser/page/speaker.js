'use strict';
// The PC speaker as an oscillator of Web Audio playing the desktop's own wave: the square's
// odd harmonics under 20 kHz at the desktop's amplitude. Each change comes stamped with the
// game's clock and is placed at that moment on the audio clock, a short lead ahead, so that
// every tone and every silence lasts what its cue says.
//
// A browser starts sound only inside an event that carries the user's activation, and may
// suspend it at any time (WebKit on a phone: the app sent to the background, a call). Every
// such event resumes the context while it is not running, and so does the page coming back.

const PageSpeaker = (function () {
    // The context renders a block of baseLatency at a time (Chromium: one render quantum of
    // 128 samples at the smallest latency asked for); a cue's first change goes a block and
    // a margin past the audio clock, so that it is never in a block being rendered as it is
    // placed. A browser that reports no block (Firefox) moves its clock in its graph's
    // passes of about 10 ms and reads it once a task: a change goes this far ahead there.
    const UnknownBlockLead = 0.015;
    const LeadMargin = 0.001;
    const RenderQuantum = 128;
    // A change due this close to the present is too late for its place in its cue: the cue
    // is placed again from the present.
    const TooLate = 0.002;
    // A silence longer than any inside a cue: the next tone starts afresh, a lead ahead.
    const LongSilence = 0.5;
    // The desktop's amplitude, of full scale.
    const Loudness = 6000 / 32768;
    // A silence's level: WebKitGTK lets its stream to the sound server run dry while its graph
    // is silent, and its audio clock stands still for the stream's length (about 60 ms)
    // there, then leaps that far ahead once a tone sounds, past the places of the cue's later
    // changes. A silence this far under full scale (200 dB) keeps the graph sounding, and
    // reaches the device as exact zeros even at 24 bits.
    const Hush = 1e-10;
    // The square's harmonics up to 20 kHz for its lowest tone; the browser drops those above
    // its Nyquist frequency at each pitch.
    const Harmonics = 400;
    const ActivationEvents = ['pointerup', 'click', 'touchend', 'keydown'];

    let audio = null;
    let oscillator = null;
    let volume = null;
    // The sound key's switch, after the tones' own gain: the game's tones go on being
    // placed while it is off, so that turning it on mid-cue sounds the rest of the cue. Off, it
    // passes them a hush's 200 dB down, so that WebKitGTK's clock runs on as through a silence.
    let output = null;
    let muted = false;
    // Whether the game asked for sound: only then does an activation make the context.
    let wanted = false;
    let lead = UnknownBlockLead;
    let offset = null;
    let last = null; // the last change placed: { hz, stamp }
    // Every change of this run of the game placed, for the tests and the bench: { hz, at and
    // clock: its place and the audio clock as it was placed, stamp: the game's clock, in s;
    // placed: the page's clock as it was placed, in ms }.
    const tones = [];

    function squareWave(context) {
        const real = new Float32Array(Harmonics + 1);
        const imag = new Float32Array(Harmonics + 1);
        for (let n = 1; n <= Harmonics; n += 2) {
            imag[n] = 4 / (Math.PI * n);
        }
        return context.createPeriodicWave(real, imag, { disableNormalization: true });
    }

    function create() {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            return;
        }
        // The smallest latency the browser gives: Chromium then renders 128 samples at a
        // time where 'interactive' renders a whole device buffer (512) ahead.
        audio = new Context({ latencyHint: 0 });
        const block = audio.baseLatency;
        lead = block > 0 ? Math.max(block, RenderQuantum / audio.sampleRate) + LeadMargin : UnknownBlockLead;
        oscillator = audio.createOscillator();
        oscillator.setPeriodicWave(squareWave(audio));
        volume = audio.createGain();
        volume.gain.value = Hush;
        output = audio.createGain();
        output.gain.value = muted ? Hush : 1;
        oscillator.connect(volume).connect(output).connect(audio.destination);
        oscillator.start();
        audio.addEventListener('statechange', () => {
            if (audio.state !== 'running' && document.visibilityState === 'visible') {
                resume();
            }
        });
    }

    // Resuming outside an activation may be refused; the next activation tries again.
    function resume() {
        if (audio !== null && audio.state !== 'running' && audio.state !== 'closed') {
            audio.resume().catch(() => {});
        }
    }

    // Inside an event that carries activation.
    function wake() {
        if (!wanted) {
            return;
        }
        if (audio === null) {
            create();
        }
        resume();
    }

    for (const name of ActivationEvents) {
        window.addEventListener(name, wake, true);
    }
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') {
            resume();
        }
    });
    window.addEventListener('pageshow', resume);

    return {
        // Called inside the start tap. The one audio context serves every run of the game.
        open() {
            wanted = true;
            wake();
        },
        get audio() {
            return audio;
        },
        tones,
        get muted() {
            return muted;
        },
        setMuted(off) {
            muted = off;
            if (output !== null) {
                output.gain.setValueAtTime(muted ? Hush : 1, audio.currentTime);
            }
        },
        // A new run of the game starts its clock at 0 again: its first change is placed from
        // the present.
        restartClock() {
            offset = null;
            last = null;
            tones.length = 0;
        },
        // hz 0 silences; stamp is the game's clock in seconds when the game made the change.
        setTone(hz, stamp) {
            if (audio === null) {
                return;
            }
            const now = audio.currentTime;
            let at = offset === null ? NaN : stamp + offset;
            // A cue's first change after a long silence, and one that came too late for its
            // place (the page was busy; a hidden tab's audio clock stops), start from the
            // present: the next changes keep their spacing from there.
            const afresh = last === null || (last.hz === 0 && stamp - last.stamp >= LongSilence);
            if (afresh || !(at >= now + TooLate && at <= now + LongSilence)) {
                offset = now + lead - stamp;
                at = now + lead;
            }
            if (hz > 0) {
                oscillator.frequency.setValueAtTime(hz, at);
                volume.gain.setValueAtTime(Loudness, at);
            } else {
                volume.gain.setValueAtTime(Hush, at);
            }
            last = { hz, stamp };
            tones.push({ hz, at, clock: now, stamp, placed: performance.now() });
        },
    };
})();
