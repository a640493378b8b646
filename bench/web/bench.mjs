// The browser build's benchmark, in Debian's Chromium on a phone of Chromium's mobile
// emulation (390 x 844, 3 device pixels per CSS pixel, touch):
//   1. first paint of the still start screen on a first visit, against the floor page
//      (floor.html: a 640 x 480 canvas filled by one putImageData), interleaved, unthrottled
//      and at a 150 ms round trip and 1.6 Mbit/s;
//   2. a repeat visit, offline, from navigation to the game ready;
//   3. a tap on a key to the next frame, against a tap on the floor page;
//   4. the main thread's work over 10 s while the game waits for a tap, against the floor's;
//   5. the page's memory after the first game, after twenty replays and after twenty more;
//   6. Lighthouse's mobile preset: accessibility, best practices, SEO, the layout shift;
//   7. what the page weighs, gzipped;
//   8. the page's sound: in a windowed Chromium through a PulseAudio server of the bench's
//      own, played by X clicks, its recording against the cues (the largest step error,
//      dropouts) and each beep from its press; and in the headless Chromium, whose fake
//      audio device plays nothing, from the press to the beep's place on the context's
//      own output clock.
//     node bench/web/bench.mjs WEB_FOLDER [RUNS [sound]]   (sound: figure 8 alone)
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import lighthouse from 'lighthouse';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/serve-web.mjs';
import { launchFirefox } from '../../tests/web/firefox.mjs';
import { cellCentre, clientPoint } from '../../tests/web/harness.mjs';
import {
    judgeRecording, playThroughServer, stepAllowanceMs, watchPresses, windowedChromium,
} from '../../tests/web/page_sound.mjs';
import { launchWebKit } from '../../tests/web/webkit.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const webFolder = resolve(process.argv[2] || join(here, '../../build/web'));
const runs = Number(process.argv[3] || 5);
const soundOnly = process.argv[4] === 'sound';
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

const Phone = {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
};
// Lighthouse's slow 4G.
const Throttled = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function spread(values, digits = 1, unit = ' ms') {
    return `${median(values).toFixed(digits)}${unit} (${Math.min(...values).toFixed(digits)}–` +
        `${Math.max(...values).toFixed(digits)})`;
}

async function gameReady(page) {
    await page.waitForFunction(() => typeof LeVorne !== 'undefined' && LeVorne.ready);
}

// The page's first contentful paint, from navigation, in a fresh context.
async function firstPaint(browser, url, throttled) {
    const context = await browser.newContext(Phone);
    const page = await context.newPage();
    if (throttled) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', Throttled);
    }
    await page.goto(url, { waitUntil: 'load' });
    const paint = await page.waitForFunction(() => {
        const entry = performance.getEntriesByName('first-contentful-paint')[0];
        return entry === undefined ? false : entry.startTime;
    });
    const ms = await paint.jsonValue();
    await context.close();
    return ms;
}

// Resolves once the service worker is active and has kept the build.
async function offlineReady(page) {
    await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready,
        new Promise((done, fail) => setTimeout(() => fail(new Error('no service worker after 20 s')), 20000)),
    ]));
}

async function repeatVisitOffline(browser, url) {
    const context = await browser.newContext(Phone);
    const first = await context.newPage();
    await first.goto(url);
    await gameReady(first);
    await offlineReady(first);
    await first.close();
    await context.setOffline(true);
    const page = await context.newPage();
    await page.goto(url);
    const ready = await page.waitForFunction(() => {
        const mark = performance.getEntriesByName('levorne-ready')[0];
        return mark === undefined ? false : mark.startTime;
    });
    const ms = await ready.jsonValue();
    await context.close();
    return ms;
}

// In the page: the time from each tap to the next frame, once the main thread's work for that
// frame is done.
function watchFrames() {
    window.benchTaps = [];
    document.addEventListener('pointerdown', (event) => {
        const at = event.timeStamp;
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => window.benchTaps.push(performance.now() - at);
            channel.port2.postMessage(0);
        });
    }, true);
}

async function settleAfter(page, act) {
    const before = await page.evaluate(() => LeVorne.pressWaits);
    await act();
    await page.waitForFunction((count) =>
        (LeVorne.waitingForPress && LeVorne.pressWaits > count) || LeVorne.state === 'ended', before);
}

async function tapAt(page, [x, y]) {
    await page.touchscreen.tap(x, y);
}

async function keyCentre(page, name) {
    return page.evaluate((key) => {
        const box = PageLayout.keys[key].getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    }, name);
}

async function screenCentre(page) {
    return page.evaluate(() => {
        const box = PageLayout.canvas.getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    });
}

// The main thread's work over 10 s: all its tasks, and the scripts among them.
async function mainThreadOver10s(context, page) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
        .map((metric) => [metric.name, metric.value]));
    const before = await metrics();
    await page.waitForTimeout(10000);
    const after = await metrics();
    return {
        tasks: (after.TaskDuration - before.TaskDuration) * 1000,
        scripts: (after.ScriptDuration - before.ScriptDuration) * 1000,
    };
}

// The game: five taps on keys (a hit, then misses: the word, the gallows, the head, the body
// and an arm), then 10 s of waiting for the next. The floor: five taps on its screen, then
// 10 s. Between taps nothing is asked of the page that would run in its frames.
async function tapsAndIdle(browser, url, floor) {
    const context = await browser.newContext(Phone);
    const page = await context.newPage();
    await page.addInitScript(watchFrames);
    const next = [];
    let startTap = null;
    if (floor) {
        await page.goto(url + 'floor.html', { waitUntil: 'load' });
        for (let tap = 0; tap < 5; ++tap) {
            await tapAt(page, [195, 146]);
            await page.waitForTimeout(400);
        }
        next.push(...await page.evaluate(() => window.benchTaps));
    } else {
        await page.goto(url + '?seed=7');
        await gameReady(page);
        await settleAfter(page, async () => tapAt(page, await screenCentre(page)));
        const start = await page.evaluate(() => window.benchTaps.length);
        for (const letter of ['R', 'E', 'K', 'B', 'C']) {
            const waits = await page.evaluate(() => LeVorne.pressWaits);
            await tapAt(page, await keyCentre(page, letter));
            await page.waitForTimeout(700);
            await page.waitForFunction((count) => LeVorne.waitingForPress && LeVorne.pressWaits > count, waits,
                { polling: 100 });
        }
        const all = await page.evaluate(() => window.benchTaps);
        startTap = all[0];
        next.push(...all.slice(start));
    }
    const idle = await mainThreadOver10s(context, page);
    await context.close();
    return { next, startTap, idle };
}

// In the page: a weak reference to every instance of the module, to count those still alive.
function watchInstances() {
    window.benchInstances = [];
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (...args) {
        return instantiate.apply(this, args).then((made) => {
            window.benchInstances.push(new WeakRef(made instanceof WebAssembly.Instance ? made : made.instance));
            return made;
        });
    };
}

async function heap(cdp, page) {
    await cdp.send('HeapProfiler.collectGarbage');
    await cdp.send('HeapProfiler.collectGarbage');
    const usage = await cdp.send('Runtime.getHeapUsage');
    const metrics = (await cdp.send('Performance.getMetrics')).metrics;
    const count = (name) => metrics.find((metric) => metric.name === name)?.value ?? 0;
    const instances = await page.evaluate(() => [
        window.benchInstances.filter((instance) => instance.deref() !== undefined).length,
        window.benchInstances.length,
    ]);
    return {
        js: usage.usedSize,
        nodes: count('Nodes'),
        listeners: count('JSEventListeners'),
        instances,
    };
}

// One game ended by Fin, asked and confirmed; the page then waits for the replay tap.
async function playToTheEnd(page) {
    await settleAfter(page, async () => tapAt(page, await screenCentre(page)));
    await tapAt(page, await keyCentre(page, 'end'));
    await tapAt(page, await keyCentre(page, 'end'));
    await page.waitForFunction(() => LeVorne.state === 'ended' && LeVorne.ready, null, { timeout: 20000 });
}

async function replays(browser, url, count) {
    const context = await browser.newContext(Phone);
    const page = await context.newPage();
    await page.addInitScript(watchInstances);
    await page.goto(url + '?seed=7');
    await gameReady(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await playToTheEnd(page);
    // After the first game, after count replays, and after count more.
    const samples = [await heap(cdp, page)];
    for (let sample = 0; sample < 2; ++sample) {
        for (let i = 0; i < count; ++i) {
            await playToTheEnd(page);
        }
        samples.push(await heap(cdp, page));
    }
    const runs = await page.evaluate(() => LeVorne.runs);
    await context.close();
    return { samples, runs };
}

async function lighthouseScores(url) {
    const { launch } = await import('chrome-launcher');
    const chrome = await launch({ chromePath: chromiumPath, chromeFlags: ['--headless=new', '--no-sandbox'] });
    try {
        const result = await lighthouse(url, {
            port: chrome.port, output: 'json', logLevel: 'error',
            onlyCategories: ['accessibility', 'best-practices', 'seo', 'performance'],
        });
        const { categories, audits } = result.lhr;
        return {
            accessibility: categories.accessibility.score * 100,
            bestPractices: categories['best-practices'].score * 100,
            seo: categories.seo.score * 100,
            performance: categories.performance.score === null ? null : categories.performance.score * 100,
            layoutShift: audits['cumulative-layout-shift'].numericValue,
            failing: Object.values(categories).flatMap((category) => category.auditRefs
                .filter((ref) => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1)
                .map((ref) => `${category.id}: ${ref.id}`)),
            version: result.lhr.lighthouseVersion,
        };
    } finally {
        await chrome.kill();
    }
}

// Wrong letters of the seed's first word, each beeping after a silence.
const SoundLetters = ['E', 'K', 'B', 'C'];

// The other engines as their test drivers open and click them (Firefox headless over
// WebDriver BiDi, WebKitGTK's MiniBrowser in an X server of its driver's), each in the
// sound server's environment.
const driverClick = async (page, point) => {
    const asked = performance.now();
    await page.click(...point);
    return asked;
};
const driven = (launch) => ({
    withX: false,
    async open(servers) {
        const browser = await launch(servers);
        try {
            const page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
            return { page, errors: page.errors, close: async () => { await page.close(); await browser.close(); } };
        } catch (error) {
            await browser.close();
            throw error;
        }
    },
    click: driverClick,
});
const SoundEngines = [
    ['windowed Chromium, clicked through X', windowedChromium((env) => chromium.launch({
        executablePath: chromiumPath, headless: false, env,
        args: ['--window-position=0,0', '--window-size=1000,800'],
    }))],
    ['Firefox ESR, clicked over WebDriver BiDi', driven(({ pulseServer }) =>
        launchFirefox({ env: { ...process.env, PULSE_SERVER: pulseServer } }))],
    ['WebKitGTK, clicked by its WebDriver', driven(({ soundEnv }) => launchWebKit({ env: soundEnv }))],
];

// One game's title and beeps heard through a sound server; an engine that cannot be driven
// reports why.
async function pageSoundThrough(engine, url) {
    try {
        const played = await playThroughServer(engine, url, SoundLetters);
        return { ...judgeRecording(played, SoundLetters), outputMs: played.outputMs, baseMs: played.baseMs };
    } catch (error) {
        return { failed: String(error.message).split('\n')[0] };
    }
}

// The beeps in the bench's headless Chromium, from each press's time stamp: to the moment the
// page meant the beep to start on the audio clock, and to its first sample as the context's
// output clock (getOutputTimestamp) puts it.
async function pageSoundHeadless(browser, url) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 800 } });
    const page = await context.newPage();
    await page.addInitScript(watchPresses);
    await page.goto(url + '?seed=7');
    await gameReady(page);
    await settleAfter(page, async () => page.mouse.click(...await clientPoint(page, 320, 300)));
    for (const letter of SoundLetters) {
        await page.waitForTimeout(700);
        await settleAfter(page, async () => page.mouse.click(...await clientPoint(page, ...cellCentre(letter))));
    }
    await page.waitForTimeout(600);
    const seen = await page.evaluate(() => ({
        stamps: window.pressStamps, tones: LeVorne.tones, output: LeVorne.audio.getOutputTimestamp(),
        outputMs: 1000 * LeVorne.audio.outputLatency, baseMs: 1000 * LeVorne.audio.baseLatency,
        rate: LeVorne.audio.sampleRate,
    }));
    await context.close();
    const beeps = seen.tones.filter((tone) => tone.hz === 300).slice(-SoundLetters.length);
    const stamps = seen.stamps.slice(-SoundLetters.length);
    return {
        pagePart: beeps.map((tone, k) => tone.placed + 1000 * (tone.at - tone.clock) - stamps[k]),
        toOutput: beeps.map((tone, k) =>
            seen.output.performanceTime + 1000 * (tone.at - seen.output.contextTime) - stamps[k]),
        lead: beeps.map((tone) => 1000 * (tone.at - tone.clock)),
        outputMs: seen.outputMs, baseMs: seen.baseMs, rate: seen.rate,
    };
}

function gzippedSizes(folder) {
    let play = 0;
    let icons = 0;
    const files = [];
    const walk = (path) => {
        for (const name of readdirSync(path)) {
            const file = join(path, name);
            if (statSync(file).isDirectory()) {
                walk(file);
                continue;
            }
            const size = gzipSync(readFileSync(file), { level: 9 }).length;
            files.push([file.slice(folder.length + 1), size]);
            if (name.endsWith('.png')) {
                icons += size;
            } else {
                play += size;
            }
        }
    };
    walk(folder);
    return { play, icons, files };
}

function printPageSound({ engines, headless }) {
    const show = (values, digits = 1, unit = ' ms') => (values.length === 0 ? '—' : spread(values, digits, unit));
    console.log(`\n8. the page's sound, ${headless.length} runs of the title and ${SoundLetters.length} beeps:`);
    for (const { name, runs: played } of engines) {
        const failures = played.filter((run) => run.failed !== undefined);
        const judged = played.filter((run) => run.failed === undefined && run.heard === run.wanted);
        const worst = judged.map((run) => Math.abs(run.largest.heardMs - run.largest.wantedMs));
        const over = judged.flatMap((run) => run.steps)
            .filter((step) => Math.abs(step.heardMs - step.wantedMs) > stepAllowanceMs(step.wantedMs)).length;
        const beeps = judged.flatMap((run) => run.beeps);
        const pick = (key, digits = 1, unit = ' ms') => show(beeps.map((beep) => beep[key]), digits, unit);
        console.log(`   ${name}, through a PulseAudio server: ${judged.length} of ${played.length} runs with every ` +
            `tone and silence heard (none lost or merged), ` +
            `${played.reduce((sum, run) => sum + (run.dropouts || 0), 0)} dropouts in all` +
            (failures.length > 0 ? ` (not driven: ${[...new Set(failures.map((run) => run.failed))].join('; ')})` : '') +
            `; largest step error ${show(worst, 2)} (target 1 ms + 0.3 %, steps over it: ${over}); worst: ` +
            (judged.length === 0 ? '—' : judged.map((run) =>
                `${run.largest.what} ${run.largest.heardMs.toFixed(2)} ms of ${run.largest.wantedMs}`).join(', ')));
        console.log(`     press to the beep's first sample, ${beeps.length} beeps: ${pick('fromPressMs')} from the ` +
            `page's event (target 40 ms), ${pick('fromAskedMs')} from the press asked of the driver; the page's ` +
            `part (the event to the game's change, and its lead of ${pick('leadMs', 2)}) ${pick('pagePartMs')}, ` +
            `the browser's ${pick('browserPartMs')}, where it reports outputLatency ` +
            `${show(judged.map((run) => run.outputMs))} and baseLatency ${show(judged.map((run) => run.baseMs), 2)}; ` +
            `level against the desktop ${pick('decibels', 2, ' dB')}`);
    }
    const all = (pick) => headless.flatMap(pick);
    console.log(`   headless Chromium (its fake audio device at ${headless[0].rate} Hz), press to the beep's ` +
        `place on the context's output clock: ${show(all((run) => run.toOutput))}; the page's part ` +
        `${show(all((run) => run.pagePart))} (lead ${show(all((run) => run.lead), 2)}); ` +
        `outputLatency ${show(headless.map((run) => run.outputMs))}, baseLatency ` +
        `${show(headless.map((run) => run.baseMs), 2)}`);
}

async function main() {
    // The floor page beside a copy of the build, from one server.
    const folder = mkdtempSync(join(tmpdir(), 'levorne-bench-web-'));
    cpSync(webFolder, folder, { recursive: true });
    cpSync(join(here, 'floor.html'), join(folder, 'floor.html'));
    const { server, url } = await startServer(folder);
    const browser = await chromium.launch({ executablePath: chromiumPath, headless: true });
    try {
        const sound = { engines: SoundEngines.map(([name]) => ({ name, runs: [] })), headless: [] };
        for (let run = 0; run < runs; ++run) {
            for (const [k, [, engine]] of SoundEngines.entries()) {
                sound.engines[k].runs.push(await pageSoundThrough(engine, url));
            }
            sound.headless.push(await pageSoundHeadless(browser, url));
        }
        if (soundOnly) {
            printPageSound(sound);
            return;
        }
        const paints = { floor: { fast: [], slow: [] }, game: { fast: [], slow: [] } };
        const offline = [];
        const taps = { floor: [], game: [] };
        const startTaps = [];
        const idle = { floor: [], game: [] };
        const idleScripts = [];
        for (let run = 0; run < runs; ++run) {
            for (const throttled of [false, true]) {
                for (const [name, address] of [['floor', url + 'floor.html'], ['game', url]]) {
                    paints[name][throttled ? 'slow' : 'fast'].push(await firstPaint(browser, address, throttled));
                }
            }
            offline.push(await repeatVisitOffline(browser, url));
            for (const name of ['floor', 'game']) {
                const measured = await tapsAndIdle(browser, url, name === 'floor');
                taps[name].push(...measured.next);
                idle[name].push(measured.idle.tasks);
                if (name === 'game') {
                    idleScripts.push(measured.idle.scripts);
                    startTaps.push(measured.startTap);
                }
            }
        }
        const memory = await replays(browser, url, 20);
        const scores = await lighthouseScores(url);
        const sizes = gzippedSizes(webFolder);

        const ratio = (kind) => paints.game[kind].map((ms, i) => ms / paints.floor[kind][i]);
        const rows = [
            ['1. first paint of the still screen, first visit', spread(paints.floor.fast),
                spread(paints.game.fast), `×${spread(ratio('fast'), 2, '')}`, 'within ×1.2 of the floor'],
            ['1. the same at 150 ms round trip and 1.6 Mbit/s', spread(paints.floor.slow),
                spread(paints.game.slow), `×${spread(ratio('slow'), 2, '')}`, 'within ×1.2 of the floor'],
            ['2. repeat visit offline, navigation to the game ready', '—', spread(offline), '—', 'under 150 ms'],
            [`3. tap to the next frame (${taps.game.length} taps on keys; the floor: on its screen)`,
                spread(taps.floor), spread(taps.game), '—', 'under 20 ms'],
            ['3. the start tap to the next frame (the audio is opened in it)', '—', spread(startTaps), '—', '—'],
            ['4. main thread while waiting for a tap, 10 s (the game\'s scripts among it: ' +
                `${spread(idleScripts, 2, ' ms')})`, spread(idle.floor, 2, ' ms'), spread(idle.game, 2, ' ms'), '—',
                'as today (0.7 ms)'],
        ];
        console.log(`| figure (median (min–max) of ${runs} runs) | floor | game | game / floor | target |`);
        console.log('|---|---|---|---|---|');
        for (const row of rows) {
            console.log(`| ${row.join(' | ')} |`);
        }
        const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
        const along = (show) => memory.samples.map(show).join(' -> ');
        console.log(`\n5. memory after the first game, after 20 replays and after 20 more (${memory.runs} runs ` +
            'in all), after garbage collection:');
        console.log(`   JS heap ${along((sample) => mib(sample.js))}; instances of the module alive (each with ` +
            `its memory) ${along(({ instances: [living, made] }) => `${living} of ${made}`)}; ` +
            `DOM nodes ${along((sample) => sample.nodes)}; listeners ${along((sample) => sample.listeners)}`);
        console.log(`\n6. Lighthouse ${scores.version}, mobile: accessibility ${scores.accessibility}, best practices ` +
            `${scores.bestPractices}, SEO ${scores.seo}, performance ${scores.performance ?? 'not scored'}; ` +
            `cumulative layout shift ${scores.layoutShift.toFixed(4)}` +
            (scores.failing.length > 0 ? `; below 1: ${scores.failing.join(', ')}` : ''));
        console.log(`\n7. gzipped: ${(sizes.play / 1024).toFixed(1)} KB to play (budget 150 KB), icons ` +
            `${(sizes.icons / 1024).toFixed(1)} KB (budget 40 KB): ` +
            sizes.files.map(([name, size]) => `${name} ${(size / 1024).toFixed(1)}`).join(', '));
        printPageSound(sound);
    } finally {
        await browser.close();
        server.close();
        rmSync(folder, { recursive: true, force: true });
    }
}

await main();
