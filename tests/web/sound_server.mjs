// What the page's sound tests start of their own, each process leading a process group that
// is ended whole: an X server for a windowed browser, and a PulseAudio server with a null
// sink of the desktop speaker's format, whose monitor is recorded as a player's speakers
// would play it.
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';

export const Rate = 48000;

function startGroup(command, args, env = process.env) {
    const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
    child.stderr.on('data', () => {});
    return child;
}

function waitUntil(test, ms, what) {
    const deadline = performance.now() + ms;
    return new Promise((resolve, reject) => {
        const poll = () => {
            if (test()) {
                resolve();
            } else if (performance.now() > deadline) {
                reject(new Error(what));
            } else {
                setTimeout(poll, 20);
            }
        };
        poll();
    });
}

// Asks the group to end, then kills what is left of it.
async function endGroup(child) {
    if (child === null || child.exitCode !== null || child.signalCode !== null) {
        return;
    }
    const ended = new Promise((resolve) => child.once('exit', resolve));
    try {
        process.kill(-child.pid, 'SIGTERM');
    } catch {
        return;
    }
    const timeout = new Promise((resolve) => setTimeout(resolve, 3000));
    await Promise.race([ended, timeout]);
    try {
        process.kill(-child.pid, 'SIGKILL');
    } catch {
        // already gone
    }
}

// An X server on a free display: { display, stop }.
export async function startXServer() {
    const child = startGroup('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp']);
    let number = '';
    child.stdout.on('data', (data) => { number += data.toString(); });
    await waitUntil(() => number.includes('\n'), 20000, 'the X server did not start');
    return { display: `:${number.trim()}`, stop: () => endGroup(child) };
}

// The server in a folder of its own: { address, env, control, record, stop }.
export async function startSoundServer() {
    const folder = mkdtempSync(join(tmpdir(), 'levorne-sound-'));
    const env = {
        ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder, PULSE_RUNTIME_PATH: join(folder, 'runtime'),
        PULSE_STATE_PATH: join(folder, 'state'), PULSE_SERVER: `unix:${folder}/native`,
    };
    // Clients that take the server's rate (a browser) take the sink's, with no resampling.
    mkdirSync(join(folder, '.config/pulse'), { recursive: true });
    writeFileSync(join(folder, '.config/pulse/daemon.conf'), 'default-sample-rate = 48000\n');
    const server = startGroup('pulseaudio', [
        '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no', '--realtime=no',
        '--high-priority=no', '--log-target=stderr', '--log-level=error',
        '-L', `module-native-protocol-unix socket=${folder}/native auth-anonymous=1`,
        '-L', 'module-null-sink sink_name=speaker rate=48000 channels=1 format=s16le',
    ], env);
    const control = (args) => spawnSync('pactl', args, { env, timeout: 10000 }).status;
    await waitUntil(() => server.exitCode === null && control(['info']) === 0, 20000,
        'the sound server did not answer');
    let recorder = null;
    const recording = { chunks: [], arrivals: [], samples: 0 };
    return {
        address: env.PULSE_SERVER,
        env,
        control,
        // Starts recording the monitor; resolves once its samples flow.
        async record() {
            recorder = startGroup('parec', ['-d', 'speaker.monitor', '--raw', '--format=s16le',
                '--rate=48000', '--channels=1', '--latency-msec=5'], env);
            recorder.stdout.on('data', (data) => {
                recording.chunks.push(data);
                recording.samples += data.length / 2;
                recording.arrivals.push([performance.now(), recording.samples]);
            });
            await waitUntil(() => recording.samples >= Rate / 10, 20000, "the monitor's samples did not flow");
        },
        // Ends the recording and the server: the samples, and when each read came.
        async stop() {
            await endGroup(recorder);
            await endGroup(server);
            rmSync(folder, { recursive: true, force: true });
            const bytes = Buffer.concat(recording.chunks);
            const samples = new Int16Array(bytes.length >> 1);
            for (let i = 0; i < samples.length; ++i) {
                samples[i] = bytes.readInt16LE(2 * i);
            }
            return { samples, arrivals: recording.arrivals };
        },
    };
}

// When the sink played a sample, on performance.now()'s clock: from the reads of the second
// after it, the one that came soonest after what it held was played.
export function playedAt({ arrivals }, sample) {
    const first = arrivals.findIndex(([, count]) => count > sample);
    if (first < 0) {
        return Infinity;
    }
    let soonest = Infinity;
    for (let k = first; k < arrivals.length && arrivals[k][0] - arrivals[first][0] <= 1000; ++k) {
        soonest = Math.min(soonest, arrivals[k][0] - ((arrivals[k][1] - sample) * 1000) / Rate);
    }
    return soonest;
}

// The recording's sounding stretches, { begin, end } in samples: a browser's band-limited wave
// may pass through an exact zero, so only a run of zeros of half a millisecond is a silence.
export function soundingStretches(samples) {
    const quiet = Rate / 2000;
    const stretches = [];
    let begin = -1;
    let zeros = 0;
    for (let i = 0; i < samples.length; ++i) {
        if (samples[i] !== 0) {
            if (begin < 0) {
                begin = i;
            }
            zeros = 0;
        } else if (begin >= 0 && ++zeros >= quiet) {
            stretches.push({ begin, end: i - zeros + 1 });
            begin = -1;
            zeros = 0;
        }
    }
    if (begin >= 0) {
        stretches.push({ begin, end: samples.length - zeros });
    }
    return stretches;
}

// A tone's pitch from its rising zero crossings, interpolated between samples, each counted
// once the wave has been well below zero (a browser's tone may ring around zero as it
// starts), and its RMS.
export function toneOf(samples, { begin, end }) {
    const rising = [];
    let sum = 0;
    let low = false;
    for (let i = begin + 1; i < end; ++i) {
        sum += samples[i] * samples[i];
        low = low || samples[i] < -1000;
        if (low && samples[i - 1] < 0 && samples[i] >= 0) {
            rising.push(i - 1 + -samples[i - 1] / (samples[i] - samples[i - 1]));
            low = false;
        }
    }
    const hz = rising.length < 2 ? 0 : ((rising.length - 1) * Rate) / (rising[rising.length - 1] - rising[0]);
    return { hz, rms: Math.sqrt(sum / Math.max(1, end - begin - 1)) };
}

export const msOf = (samples) => (samples * 1000) / Rate;
