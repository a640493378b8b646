// The page's sound as a player hears it, shared by the sound test and the bench: a browser
// plays through a PulseAudio server of its own (a windowed Chromium in an X server of its
// own, clicked through it, or another engine clicked by its driver); the recording of the
// sink's monitor is cut into tones and silences and set against the cues as designed, and
// each beep is timed from its press.
//
// A press is timed by the page's event's timeStamp, which Chromium takes from the X server's
// own time of the button event; the page's clock is set against this process's by the
// quickest of several round trips. What comes after the press is split at the moment the
// page meant the tone to start on the audio clock: before it the page's part (the event
// reaching the game, the game's change, the page's lead), after it Chromium's (its render
// blocks and its stream at the sound server). The monitor gets a sample as the server mixes
// it: a real device's own buffer would come after.
import { spawnSync } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { ClickTones, SeedQuery, TitleTones } from './game_facts.mjs';
import { cellCentre, clientPoint, watchPage } from './harness.mjs';
import { msOf, playedAt, soundingStretches, startSoundServer, startXServer, toneOf } from './sound_server.mjs';

// The desktop's amplitude in the stream's 16-bit samples: its square's RMS.
export const DesktopRms = 6000;

// The tones and silences a cue's changes make: [Hz, ms] each; the last, which the cue ends
// on, has no length of its own.
export function stretchesOf(changes, lengthMs) {
    const stretches = [];
    changes.forEach(([ms, hz], k) => {
        const end = k + 1 < changes.length ? changes[k + 1][0] : lengthMs;
        if (stretches.length > 0 && (stretches[stretches.length - 1][0] === 0) === (hz === 0)) {
            stretches[stretches.length - 1][1] += end - ms;
        } else {
            stretches.push([hz, end - ms]);
        }
    });
    return stretches;
}

// How far a step may be off its cue.
export const stepAllowanceMs = (wantedMs) => 1 + 0.003 * wantedMs;

// In the page: the time stamp of every primary press from now on.
export function watchPresses() {
    window.pressStamps = [];
    addEventListener('pointerdown', (event) => {
        if (event.isPrimary) {
            window.pressStamps.push(event.timeStamp);
        }
    }, true);
}

// This process's clock less the page's, from the quickest of a few round trips.
async function pageClockOffset(page) {
    let best = null;
    for (let trip = 0; trip < 20; ++trip) {
        const sent = performance.now();
        const pageNow = await page.evaluate(() => performance.now());
        const back = performance.now();
        if (best === null || back - sent < best.trip) {
            best = { trip: back - sent, offset: (sent + back) / 2 - pageNow };
        }
    }
    return best.offset;
}

// Polls fn(arg) in the page, as every engine's driver can, until it holds.
async function waitInPage(page, fn, arg, what, ms = 20000) {
    const deadline = performance.now() + ms;
    while (!await page.evaluate(fn, arg)) {
        if (performance.now() > deadline) {
            throw new Error(what);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Presses and releases the X server's own pointer at the page's client point, with two
// xdotool calls; returns the moment the press was asked of xdotool.
export async function xClick(page, display, [clientX, clientY]) {
    const origin = await page.evaluate(() => [window.screenX, window.screenY + window.outerHeight - window.innerHeight]);
    const env = { ...process.env, DISPLAY: display };
    const xdotool = (...args) => {
        const result = spawnSync('xdotool', args, { env, timeout: 10000 });
        if (result.status !== 0) {
            throw new Error(`xdotool ${args.join(' ')} failed: ${result.stderr}`);
        }
    };
    xdotool('mousemove', String(Math.round(origin[0] + clientX)), String(Math.round(origin[1] + clientY)));
    const asked = performance.now();
    xdotool('mousedown', '1');
    xdotool('mouseup', '1');
    return asked;
}

// A windowed Chromium in an X server of its own, clicked through it; launch(env) opens the
// browser of playwright's chromium in that environment.
export function windowedChromium(launch) {
    return {
        withX: true,
        async open({ display, pulseServer }) {
            const browser = await launch({ ...process.env, DISPLAY: display, PULSE_SERVER: pulseServer });
            try {
                const { page, errors } = await watchPage(await browser.newPage({ viewport: null }));
                return { page, errors, close: () => browser.close() };
            } catch (error) {
                await browser.close();
                throw error;
            }
        },
        click: (page, point, display) => xClick(page, display, point),
    };
}

// Starts the game in a browser of the given engine playing through a PulseAudio server of
// its own, lets the title play, then clicks each of letters (wrong ones, each beeping after
// a silence). engine: { withX: whether it wants an X server of its own, open({ display,
// pulseServer, soundEnv }) resolving with { page, errors, close }, click(page, point,
// display) resolving with the moment the click was asked for }. Resolves with the
// recording, the page's tone changes, its presses on this process's clock ({ asked, pressed }:
// asked of the driver, stamped on the page's event, which Chromium takes from the X server),
// the context's own latencies in ms and its rate, and the page's errors.
export async function playThroughServer(engine, url, letters) {
    const xServer = engine.withX ? await startXServer() : null;
    const sound = await startSoundServer();
    let opened = null;
    try {
        opened = await engine.open({ display: xServer?.display, pulseServer: sound.address, soundEnv: sound.env });
        const { page } = opened;
        await page.goto(url + SeedQuery);
        await waitInPage(page, () => typeof LeVorne !== 'undefined' && LeVorne.ready, null, 'the page never got ready');
        await page.evaluate(watchPresses);
        await sound.record();
        const display = xServer?.display;
        const asked = [await engine.click(page, await clientPoint(page, 320, 300), display)];
        await waitInPage(page, () => LeVorne.state === 'running' && LeVorne.waitingForPress, null,
            'the title never ended');
        const state = await page.evaluate(() => LeVorne.audio.state);
        for (const letter of letters) {
            await new Promise((resolve) => setTimeout(resolve, 700));
            const waits = await page.evaluate(() => LeVorne.pressWaits);
            asked.push(await engine.click(page, await clientPoint(page, ...cellCentre(letter)), display));
            await waitInPage(page, (count) => LeVorne.waitingForPress && LeVorne.pressWaits > count, waits,
                `the game never took ${letter}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 600));
        const offset = await pageClockOffset(page);
        const seen = await page.evaluate(() => ({
            stamps: window.pressStamps, tones: LeVorne.tones, outputMs: 1000 * (LeVorne.audio.outputLatency || 0),
            baseMs: 1000 * (LeVorne.audio.baseLatency || 0), rate: LeVorne.audio.sampleRate,
        }));
        const recording = await sound.stop();
        if (seen.stamps.length !== asked.length) {
            throw new Error(`the page saw ${seen.stamps.length} presses of ${asked.length}`);
        }
        return {
            errors: [...opened.errors], state, recording, outputMs: seen.outputMs, baseMs: seen.baseMs,
            rate: seen.rate,
            tones: seen.tones.map((tone) => ({ ...tone, placed: tone.placed + offset })),
            presses: asked.map((at, k) => ({ asked: at, pressed: seen.stamps[k] + offset })),
        };
    } finally {
        if (opened !== null) {
            await opened.close();
        }
        await sound.stop();
        if (xServer !== null) {
            await xServer.stop();
        }
    }
}

// The recording of playThroughServer set against the title and a beep for each letter: the
// sounding stretches heard and wanted, the largest step error, and each beep's pitch, level
// against the desktop's and times from its press: to the sound (from the click asked of the
// driver, and from the press the page's event stamps), and the page's and the browser's
// parts of the latter.
export function judgeRecording({ recording, tones, presses }, letters) {
    const title = stretchesOf(TitleTones, 2525).slice(0, -1);
    const beep = stretchesOf(ClickTones, 300).slice(0, 1);
    const wanted = [...title, ...letters.flatMap(() => beep)].filter(([hz]) => hz !== 0);
    const heard = soundingStretches(recording.samples);
    const steps = [];
    if (heard.length === wanted.length) {
        heard.forEach((stretch, k) => steps.push({
            what: `tone ${k}`, wantedMs: wanted[k][1], heardMs: msOf(stretch.end - stretch.begin),
        }));
        steps.push({ what: "the title's silence", wantedMs: 25, heardMs: msOf(heard[1].begin - heard[0].end) });
    }
    // Each beep starts with the click's pitch; the title sounds it too, before them.
    const beepTones = tones.filter((tone) => tone.hz === ClickTones[0][1]).slice(-letters.length);
    const titleStretches = title.filter(([hz]) => hz !== 0).length;
    const beeps = heard.length !== wanted.length ? [] : beepTones.map((tone, k) => {
        const stretch = heard[titleStretches + k];
        const { hz, rms } = toneOf(recording.samples, stretch);
        const sounded = playedAt(recording, stretch.begin);
        const { asked, pressed } = presses[k + 1];
        // The moment the page meant the tone to start, on this process's clock.
        const meant = tone.placed + 1000 * (tone.at - tone.clock);
        return {
            hz, decibels: 20 * Math.log10(rms / DesktopRms), fromAskedMs: sounded - asked,
            fromPressMs: sounded - pressed, pagePartMs: meant - pressed, browserPartMs: sounded - meant,
            leadMs: 1000 * (tone.at - tone.clock),
        };
    });
    const largest = steps.reduce((worst, step) =>
        (worst === null || Math.abs(step.heardMs - step.wantedMs) > Math.abs(worst.heardMs - worst.wantedMs)
            ? step : worst), null);
    return {
        heard: heard.length, wanted: wanted.length, dropouts: Math.max(0, heard.length - wanted.length),
        // Each sounding stretch and the silence after it, in ms, to show where one broke.
        stretchesMs: heard.map((stretch, k) => [msOf(stretch.end - stretch.begin),
            k + 1 < heard.length ? msOf(heard[k + 1].begin - stretch.end) : null]),
        steps, largest, beeps,
    };
}
