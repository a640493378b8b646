// The page's sound as a player hears it. Chromium in a window of an X server of the test's
// own plays through a PulseAudio server of the test's own, started and played by real X
// clicks; the recording of the sink's monitor is cut into tones and silences and held against
// the cues as designed, the beep timed from its click, its level against the desktop's.
// WebKitGTK, with a user gesture required for media as on a phone, must sound after the next
// activated tap, and again after its audio was suspended from outside.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { chromium } from 'playwright-core';
import { ClickTones, SeedQuery, TitleTones } from './game_facts.mjs';
import { cellCentre, clientPoint, findChromium, gameReady, watchPage } from './harness.mjs';
import { msOf, playedAt, soundingStretches, startSoundServer, startXServer, toneOf } from './sound_server.mjs';
import { launchWebKit } from './webkit.mjs';

export const tests = [];
const test = (name, body) => tests.push({ name, body });

// The desktop's amplitude in the stream's 16-bit samples: its square's RMS.
const DesktopRms = 6000;
const PressToSoundMs = 40;

// The tones and silences a cue's changes make: [Hz, ms] each; the last, which the cue ends
// on, has no length of its own.
function stretchesOf(changes, lengthMs) {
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

function within(measuredMs, wantedMs, what) {
    assert.ok(Math.abs(measuredMs - wantedMs) <= 1 + 0.003 * wantedMs,
        `${what}: ${measuredMs.toFixed(2)} ms where the cue makes ${wantedMs} ms`);
}

// Clicks with the X server's own pointer at the page's client point: the moment before the
// press was asked of xdotool, whose start-up (some milliseconds) the figure then includes.
async function xClick(page, display, [clientX, clientY]) {
    const origin = await page.evaluate(() => [window.screenX, window.screenY + window.outerHeight - window.innerHeight]);
    const x = Math.round(origin[0] + clientX);
    const y = Math.round(origin[1] + clientY);
    const env = { ...process.env, DISPLAY: display };
    const xdotool = (...args) => {
        const result = spawnSync('xdotool', args, { env, timeout: 10000 });
        assert.equal(result.status, 0, `xdotool ${args.join(' ')} failed: ${result.stderr}`);
    };
    xdotool('mousemove', String(x), String(y));
    const asked = performance.now();
    xdotool('mousedown', '1');
    xdotool('mouseup', '1');
    return asked;
}

test('windowed Chromium sounds every step through a real sound server, the beep soon after its click and as loud as the desktop',
    async ({ url }) => {
        const xServer = await startXServer();
        const sound = await startSoundServer();
        let browser = null;
        try {
            browser = await chromium.launch({
                executablePath: findChromium(), headless: false,
                env: { ...process.env, DISPLAY: xServer.display, PULSE_SERVER: sound.address },
                args: ['--window-position=0,0', '--window-size=1000,800'],
            });
            const { page, errors } = await watchPage(await browser.newPage({ viewport: null }));
            await page.goto(url + SeedQuery);
            await gameReady(page);
            await sound.record();
            await xClick(page, xServer.display, await clientPoint(page, 320, 300));
            await page.waitForFunction(() => LeVorne.state === 'running' && LeVorne.waitingForPress,
                null, { timeout: 20000 });
            assert.equal(await page.evaluate(() => LeVorne.audio.state), 'running');
            // Two wrong letters, each beeping after a silence.
            const presses = [];
            for (const letter of ['E', 'K']) {
                await new Promise((resolve) => setTimeout(resolve, 700));
                const waits = await page.evaluate(() => LeVorne.pressWaits);
                presses.push(await xClick(page, xServer.display, await clientPoint(page, ...cellCentre(letter))));
                await page.waitForFunction((count) => LeVorne.waitingForPress && LeVorne.pressWaits > count,
                    waits, { timeout: 20000 });
            }
            await new Promise((resolve) => setTimeout(resolve, 600));
            // Chromium's own buffer at the server and its render quantum, which no page can
            // shorten.
            const outputMs = 1000 * await page.evaluate(() => LeVorne.audio.outputLatency + LeVorne.audio.baseLatency);
            const recording = await sound.stop();
            assert.deepEqual(errors, [], 'the page reported errors');

            const wanted = [
                ...stretchesOf(TitleTones, 2525).slice(0, -1),
                ...stretchesOf(ClickTones, 300).slice(0, 1),
                ...stretchesOf(ClickTones, 300).slice(0, 1),
            ].filter(([hz]) => hz !== 0);
            const heard = soundingStretches(recording.samples);
            assert.equal(heard.length, wanted.length,
                `${heard.length} sounding stretches where the cues make ${wanted.length} (a silence lost or a tone merged)`);
            heard.forEach((stretch, k) => within(msOf(stretch.end - stretch.begin), wanted[k][1], `tone ${k}`));
            // The title's silence between its two parts.
            within(msOf(heard[1].begin - heard[0].end), 25, "the title's silence");
            for (const k of [2, 3]) {
                const { hz, rms } = toneOf(recording.samples, heard[k]);
                assert.ok(Math.abs(hz / 300 - 1) < 0.005, `the beep sounded at ${hz} Hz`);
                const decibels = 20 * Math.log10(rms / DesktopRms);
                assert.ok(Math.abs(decibels) <= 1, `the beep ${decibels.toFixed(2)} dB from the desktop's level`);
                const delayMs = playedAt(recording, heard[k].begin) - presses[k - 2];
                console.log(`    click to sound ${delayMs.toFixed(1)} ms, of which Chromium's buffers ${outputMs.toFixed(1)} ms; level ${decibels.toFixed(2)} dB`);
                assert.ok(delayMs > 0 && delayMs <= PressToSoundMs + outputMs,
                    `the beep sounded ${delayMs.toFixed(1)} ms after its click, ${outputMs.toFixed(1)} ms of it Chromium's buffers`);
            }
        } finally {
            if (browser !== null) {
                await browser.close();
            }
            await sound.stop();
            await xServer.stop();
        }
    });

// WebKit starts a finger's tap with a pointerdown that carries no activation: the page opens
// its audio there, suspended, and only the tap's later events (pointerup, touchend, click) may
// start it. WebKitGTK's driver taps with a mouse, whose pointerdown does carry activation, so
// the finger's first event is dispatched by the page's own script, and the tap's own real
// events follow.
test('WebKit with a gesture required for media sounds from the next activated tap, and again after a suspension',
    async ({ url }) => {
        const sound = await startSoundServer();
        let webkit = null;
        let page = null;
        try {
            webkit = await launchWebKit({ browserArgs: ['--media-playback-requires-user-gesture=true'], env: sound.env });
            page = await webkit.newPage({ viewport: { width: 1024, height: 768 } });
            await page.goto(url + SeedQuery);
            const waitFor = async (body, what, ms = 20000) => {
                const deadline = performance.now() + ms;
                for (;;) {
                    const value = await page.script(body);
                    if (value) {
                        return value;
                    }
                    assert.ok(performance.now() < deadline, what);
                    await new Promise((resolve) => setTimeout(resolve, 10));
                }
            };
            await waitFor('return typeof LeVorne !== "undefined" && LeVorne.ready', 'the page never got ready');
            // The browser does hold sound back without a gesture.
            assert.equal(await page.script('return new AudioContext().state'), 'suspended');
            // From the next tap's activated event (pointerup) or a given moment, the page's
            // clock until the audio runs.
            await page.script(`
                window.watchSound = () => {
                    window.soundWait = { activated: null, since: performance.now(), running: null };
                    addEventListener('pointerup', (event) => { soundWait.activated = event.timeStamp; },
                        { capture: true, once: true });
                    const poll = () => {
                        if (LeVorne.audio.state === 'running') soundWait.running = performance.now();
                        else requestAnimationFrame(poll);
                    };
                    poll();
                };`);
            const tapUntilRunning = async (what) => {
                await page.clickElement('#screen');
                const wait = await waitFor('return soundWait.running !== null && soundWait.activated !== null && soundWait',
                    `no sound after ${what}`);
                const ms = wait.running - wait.activated;
                assert.ok(ms <= 500, `the audio ran ${ms} ms after the tap that followed ${what}`);
                return { afterTapMs: ms, afterSinceMs: wait.running - wait.since };
            };
            await page.script(`
                const box = document.getElementById('screen').getBoundingClientRect();
                const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height / 2 };
                document.getElementById('screen').dispatchEvent(new PointerEvent('pointerdown',
                    { ...at, bubbles: true, isPrimary: true, button: 0, pointerId: 7 }));`);
            assert.equal(await page.script('return LeVorne.audio.state'), 'suspended');
            await page.script('watchSound()');
            const start = await tapUntilRunning('the start');
            // Suspended from outside, as a phone's system does: the page resumes it at once where
            // the browser lets it, else the next tap does.
            await page.script('return LeVorne.audio.suspend().then(() => watchSound())');
            const again = await tapUntilRunning('a suspension');
            console.log(`    the audio running ${start.afterTapMs.toFixed(1)} ms after the starting tap; ` +
                `after a suspension, ${again.afterSinceMs.toFixed(1)} ms after it`);
        } finally {
            if (page !== null) {
                await page.close();
            }
            if (webkit !== null) {
                await webkit.close();
            }
            await sound.stop();
        }
    });
