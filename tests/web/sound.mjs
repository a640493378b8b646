// The page's sound as a player hears it. Chromium in a window of an X server of the test's
// own plays through a PulseAudio server of the test's own, started and played by real X
// clicks; the recording of the sink's monitor is cut into tones and silences and held against
// the cues as designed, the beep timed from its click, its level against the desktop's.
// WebKitGTK, with a user gesture required for media as on a phone, must sound after the next
// activated tap, and again after its audio was suspended from outside; clicked by its driver
// through a server of the test's own, its title and beeps are held to the cues as Chromium's.
import assert from 'node:assert/strict';
import { performance } from 'node:perf_hooks';
import { chromium } from 'playwright-core';
import { SeedQuery } from './game_facts.mjs';
import { findChromium } from './harness.mjs';
import { judgeRecording, playThroughServer, stepAllowanceMs, windowedChromium } from './page_sound.mjs';
import { startSoundServer } from './sound_server.mjs';
import { launchWebKit } from './webkit.mjs';

export const tests = [];
const test = (name, body) => tests.push({ name, body });

// From the X server's press to the moment the page means the beep to start on the audio clock:
// the event reaching the game and the game's change, on a busy machine, beside the page's
// own lead.
const PressToPlaceMs = 20;
// Chromium takes its audio from the page in periods of 512 samples, its least at a PulseAudio
// server: a change placed just after one waits up to a period for the next, beside the
// buffers it reports.
const ChromiumPeriodSamples = 512;

// The recording of playThroughServer cut into the title's and the beeps' stretches, each step
// held to its cue; the judged recording for further checks.
function holdSteps(played, letters) {
    const judged = judgeRecording(played, letters);
    assert.equal(judged.heard, judged.wanted,
        `${judged.heard} sounding stretches where the cues make ${judged.wanted} (a silence lost or a tone ` +
        `broken), heard (ms, and the silence after): ${judged.stretchesMs.map(([tone, silence]) =>
            `${tone.toFixed(2)}${silence === null ? '' : ` (${silence.toFixed(2)})`}`).join(', ')}`);
    for (const { what, wantedMs, heardMs } of judged.steps) {
        assert.ok(Math.abs(heardMs - wantedMs) <= stepAllowanceMs(wantedMs),
            `${what}: ${heardMs.toFixed(2)} ms where the cue makes ${wantedMs} ms`);
    }
    return judged;
}

test('windowed Chromium sounds every step through a real sound server, the beep soon after its click and as loud as the desktop',
    async ({ url }) => {
        const letters = ['E', 'K'];
        const played = await playThroughServer(windowedChromium((env) => chromium.launch({
            executablePath: findChromium(), headless: false, env,
            args: ['--window-position=0,0', '--window-size=1000,800'],
        })), url, letters);
        assert.equal(played.state, 'running');
        assert.deepEqual(played.errors, [], 'the page reported errors');
        const judged = holdSteps(played, letters);
        const chromiumMs = played.outputMs + played.baseMs + (1000 * ChromiumPeriodSamples) / played.rate;
        for (const beep of judged.beeps) {
            console.log(`    press to sound ${beep.fromPressMs.toFixed(1)} ms (asked of xdotool: ` +
                `${beep.fromAskedMs.toFixed(1)}): the page's ${beep.pagePartMs.toFixed(1)} (lead ` +
                `${beep.leadMs.toFixed(2)}), Chromium's ${beep.browserPartMs.toFixed(1)} (it reports ` +
                `${played.outputMs.toFixed(1)} + ${played.baseMs.toFixed(1)}); level ${beep.decibels.toFixed(2)} dB`);
            assert.ok(Math.abs(beep.hz / 300 - 1) < 0.005, `the beep sounded at ${beep.hz} Hz`);
            assert.ok(Math.abs(beep.decibels) <= 1, `the beep ${beep.decibels.toFixed(2)} dB from the desktop's level`);
            // The page's own wait: one render block of the context and a millisecond.
            assert.ok(beep.leadMs <= played.baseMs + 1.01,
                `the beep placed ${beep.leadMs.toFixed(2)} ms ahead of the audio clock, its block being ` +
                `${played.baseMs.toFixed(2)} ms`);
            assert.ok(beep.pagePartMs > 0 && beep.pagePartMs <= beep.leadMs + PressToPlaceMs,
                `the page meant the beep to start ${beep.pagePartMs.toFixed(1)} ms after its press`);
            assert.ok(beep.browserPartMs > 0 && beep.browserPartMs <= chromiumMs,
                `the beep sounded ${beep.browserPartMs.toFixed(1)} ms after the page meant it to start, ` +
                `where Chromium's buffers and its period come to ${chromiumMs.toFixed(1)} ms`);
        }
        assert.equal(judged.beeps.length, letters.length);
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

// WebKitGTK's audio clock stands still while its stream runs dry and leaps ahead once a tone
// sounds again: each change of a jingle and of a beep must still land on its cue's place.
test('WebKitGTK sounds every step of the title and of its beeps through a real sound server',
    async ({ url }) => {
        const letters = ['E', 'K'];
        const played = await playThroughServer({
            withX: false,
            async open({ soundEnv }) {
                const webkit = await launchWebKit({
                    browserArgs: ['--media-playback-requires-user-gesture=true'], env: soundEnv,
                });
                try {
                    const page = await webkit.newPage({ viewport: { width: 1024, height: 768 } });
                    return { page, errors: page.errors, close: async () => { await page.close(); await webkit.close(); } };
                } catch (error) {
                    await webkit.close();
                    throw error;
                }
            },
            async click(page, point) {
                const asked = performance.now();
                await page.click(...point);
                return asked;
            },
        }, url, letters);
        assert.equal(played.state, 'running');
        const judged = holdSteps(played, letters);
        for (const beep of judged.beeps) {
            console.log(`    press to sound ${beep.fromPressMs.toFixed(1)} ms: the page's ${beep.pagePartMs.toFixed(1)}, ` +
                `WebKit's ${beep.browserPartMs.toFixed(1)}; level ${beep.decibels.toFixed(2)} dB`);
            assert.ok(Math.abs(beep.hz / 300 - 1) < 0.005, `the beep sounded at ${beep.hz} Hz`);
        }
        assert.equal(judged.beeps.length, letters.length);
    });
