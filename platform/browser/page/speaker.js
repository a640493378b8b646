'use strict';
// The PC speaker as a square-wave oscillator of Web Audio. Each change comes stamped with the
// game's clock and is placed at that moment on the audio clock, a fixed latency ahead, so
// that every tone and every silence lasts what its cue says.

const PageSpeaker = (function () {
    // Far enough ahead that a change always arrives before its moment, whatever the page was
    // busy with; the game's clock itself may stand up to 30 ms behind real time.
    const Latency = 0.06;
    const Loudness = 0.15;

    let audio = null;
    let oscillator = null;
    let volume = null;
    // The sound key's switch, after the tones' own gain: the game's tones go on being
    // placed while it is off, so that turning it on mid-cue sounds the rest of the cue.
    let output = null;
    let muted = false;
    let offset = null;
    // Every change of this run of the game placed, for the tests: { hz, at: audio clock,
    // stamp: game clock } in s.
    const tones = [];

    return {
        // Called inside the start tap: only then may a page start sound. The one audio context
        // serves every run of the game; a browser may have suspended it since.
        open() {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (audio !== null) {
                audio.resume();
                return;
            }
            if (!Context) {
                return;
            }
            audio = new Context();
            oscillator = audio.createOscillator();
            oscillator.type = 'square';
            volume = audio.createGain();
            volume.gain.value = 0;
            output = audio.createGain();
            output.gain.value = muted ? 0 : 1;
            oscillator.connect(volume).connect(output).connect(audio.destination);
            oscillator.start();
            audio.resume();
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
                output.gain.setValueAtTime(muted ? 0 : 1, audio.currentTime);
            }
        },
        // A new run of the game starts its clock at 0 again: its first change is placed from
        // the present.
        restartClock() {
            offset = null;
            tones.length = 0;
        },
        // hz 0 silences; stamp is the game's clock in seconds when the game made the change.
        setTone(hz, stamp) {
            if (audio === null) {
                return;
            }
            const now = audio.currentTime;
            let at = offset === null ? NaN : stamp + offset;
            // The two clocks drift apart slowly, and a hidden tab's audio clock stops: placed
            // from the present again, the next changes keep their spacing.
            if (!(at >= now + Latency / 10 && at <= now + 4 * Latency)) {
                offset = now + Latency - stamp;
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
    };
})();
