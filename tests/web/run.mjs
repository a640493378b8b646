// End-to-end tests of the browser build in a real headless Chromium, against the native
// headless build on the same seed and picks.
//   node tests/web/run.mjs WEB_FOLDER NATIVE_BINARY
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../scripts/serve-web.mjs';
import {
    canvasBox, cellCentre, clickAt, launchBrowser, openGame, paletteIndices,
    pickLetter, pressKey, readCues, readScreen, runNative, screenDifferences, startGame,
} from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const webFolder = resolve(process.argv[2] || join(here, '../../build/web'));
const nativeBinary = resolve(process.argv[3] || join(here, '../../build/levorne'));
const dataFolder = join(here, '../../data');

// With this seed the first word is IRAN: E and K are wrong, R, A and N win it.
const Seed = 7;
const SeedQuery = `?seed=${Seed}`;

// The cues as designed, as [ms from the cue's start, Hz] of each speaker change.
const { title: TitleTones, click: ClickTones, win: WinTones, loss: LossTones } =
    readCues(join(here, '../cues.txt'));

const nativeRuns = new Map();
function native(picks) {
    const key = JSON.stringify(picks);
    if (!nativeRuns.has(key)) {
        nativeRuns.set(key, runNative(nativeBinary, dataFolder, Seed, picks));
    }
    return nativeRuns.get(key);
}

async function assertScreenIs(page, expected) {
    const actual = paletteIndices(await readScreen(page), expected.palette);
    const { count, points } = screenDifferences(expected.screen, actual);
    assert.equal(count, 0, `${count} pixels differ from the native shot, first ${points.join('; ')}`);
}

// The page's tone changes from index start match the cue: the same frequencies, each placed
// on the audio clock within 1 ms of its time in the cue.
function assertCue(tones, start, cue, name) {
    const placed = tones.slice(start, start + cue.length);
    assert.deepEqual(placed.map((tone) => tone.hz), cue.map(([, hz]) => hz), `${name}: frequencies`);
    for (let i = 0; i < cue.length; ++i) {
        const ms = (placed[i].at - placed[0].at) * 1000;
        assert.ok(Math.abs(ms - cue[i][0]) <= 1,
            `${name}: change ${i} placed at ${ms.toFixed(3)} ms, the cue says ${cue[i][0]} ms`);
    }
}

const tests = [];
function test(name, body) {
    tests.push({ name, body });
}

test('the page loads without an error and waits on a still screen for a click', async ({ open }) => {
    const { page } = await open({
        viewport: { width: 900, height: 700 }, query: SeedQuery,
        // Sound made before any click stays suspended here, as in a player's browser.
        beforePage: () => { window.audioBeforeClick = new AudioContext(); },
    });
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.audioBeforeClick.state), 'suspended');
    const gate = await page.evaluate(() => ({
        state: LeVorne.state, audio: LeVorne.audio, tones: LeVorne.tones.length,
    }));
    assert.deepEqual(gate, { state: 'gate', audio: null, tones: 0 });
    assert.equal(await page.evaluate(() => LeVorne.line), 'Cliquez ou touchez pour jouer');
    const screen = await readScreen(page);
    let lit = 0;
    for (let i = 0; i < screen.length; i += 4) {
        lit += screen[i] > 128 ? 1 : 0;
    }
    assert.ok(lit > 200 && lit < 20000, `the still screen's line lights ${lit} pixels`);
});

test('the first click starts the game with the audio running, and is no press', async ({ open }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
    // On R's cell: were it a press, R would be found in IRAN.
    await startGame(page, cellCentre('R'));
    const state = await page.evaluate(() => ({
        audio: LeVorne.audio.state, tones: LeVorne.tones.map((tone) => tone.hz),
    }));
    assert.equal(state.audio, 'running');
    assert.deepEqual(state.tones, TitleTones.map(([, hz]) => hz), 'the title jingle and no click beep');
    await assertScreenIs(page, native([]));
});

// Pick points reach the game exactly at scales that are whole in device pixels but not in
// CSS pixels, by mouse and by touch, and where the window is too small for any whole scale.
const Scales = [
    { name: 'mouse at 1.5 device pixels per CSS pixel, 2 device pixels per screen pixel',
        viewport: { width: 900, height: 700 }, deviceScaleFactor: 1.5, scale: 2, touch: false },
    { name: 'mouse at 1.25 device pixels per CSS pixel, 1 device pixel per screen pixel',
        viewport: { width: 700, height: 560 }, deviceScaleFactor: 1.25, scale: 1, touch: false },
    { name: 'touch on a phone at 2.625 device pixels per CSS pixel',
        viewport: { width: 412, height: 800 }, deviceScaleFactor: 2.625, scale: 1, touch: true },
    { name: 'touch on a window smaller than the screen, which shrinks to fit',
        viewport: { width: 400, height: 600 }, deviceScaleFactor: 1, scale: 0.625, touch: true },
];
for (const scale of Scales) {
    test(`picks reach the game at the letters clicked: ${scale.name}`, async ({ open }) => {
        const { page } = await open({
            viewport: scale.viewport, deviceScaleFactor: scale.deviceScaleFactor, hasTouch: scale.touch,
            query: SeedQuery,
        });
        const box = await canvasBox(page);
        assert.ok(Math.abs((box.width * scale.deviceScaleFactor) / 640 - scale.scale) < 0.01,
            `the screen is ${box.width} CSS pixels wide`);
        await startGame(page);
        for (const letter of ['E', 'K', 'R']) {
            await pickLetter(page, letter, { touch: scale.touch });
        }
        await assertScreenIs(page, native(['E', 'K', 'R']));
    });
}

test('presses during a cue are counted as the mouse driver counts them', async ({ open }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
    await startGame(page);
    await clickAt(page, 'E');
    await page.waitForFunction(() => LeVorne.tones.length > 7);
    // K and R during E's beep: the next poll finds two presses, and R's point picks.
    const before = await page.evaluate(() => LeVorne.pressWaits);
    await clickAt(page, 'K');
    await clickAt(page, 'R');
    assert.equal(await page.evaluate(() => LeVorne.pressWaits), before, 'K and R came during the beep');
    await page.waitForFunction((count) => LeVorne.waitingForPress && LeVorne.pressWaits > count, before);
    await assertScreenIs(page, native(['E', ['K', 'R']]));
});

test('typed letters pick as clicked ones do', async ({ open }) => {
    const { page } = await open({ viewport: { width: 1300, height: 1000 }, query: SeedQuery });
    await startGame(page);
    for (const key of ['e', 'k', 'R']) {
        await pressKey(page, key);
    }
    await assertScreenIs(page, native(['E', 'K', 'R']));
});

test('Escape ends the game as Fin does, with the loss jingle', async ({ open }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
    await startGame(page);
    await pressKey(page, 'Escape');
    await page.waitForFunction(() => LeVorne.state === 'ended');
    assert.equal(await page.evaluate(() => LeVorne.line), 'Fin de la partie. Cliquez ou touchez pour rejouer.');
    const tones = await page.evaluate(() => LeVorne.tones);
    assert.deepEqual(tones.map((tone) => tone.hz), native(['Escape']).tones.map((tone) => tone.hz));
    assertCue(tones, TitleTones.length, ClickTones, 'the click beep of Escape');
    assertCue(tones, TitleTones.length + 2, LossTones, 'the loss jingle');
});

test('a bad seed in the address ends the game with its reason on the screen', async ({ open }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: '?seed=abc' });
    await page.mouse.click(450, 350);
    await page.waitForFunction(() => LeVorne.state === 'ended');
    assert.equal(await page.evaluate(() => LeVorne.line),
        'levorne: --seed takes a number from 0 to 4294967295');
});

test('a won game sounds its cues on the audio clock and shows the native screens', async ({ open }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
    await startGame(page);
    for (const letter of ['R', 'A', 'N']) {
        await pickLetter(page, letter);
    }
    const won = native(['R', 'A', 'N']);
    const tones = await page.evaluate(() => LeVorne.tones);
    assert.deepEqual(tones.map((tone) => tone.hz), won.tones.map((tone) => tone.hz));
    assertCue(tones, 0, TitleTones, 'the title jingle');
    for (let pick = 0; pick < 3; ++pick) {
        assertCue(tones, TitleTones.length + 2 * pick, ClickTones, `click beep ${pick + 1}`);
    }
    assertCue(tones, TitleTones.length + 6, WinTones, 'the win jingle');
    await assertScreenIs(page, won);
});

async function main() {
    const { server, url } = await startServer(webFolder);
    const browser = await launchBrowser();
    let passed = 0;
    let failed = 0;
    try {
        for (const { name, body } of tests) {
            const pages = [];
            const open = async (options) => {
                const game = await openGame(browser, url, options);
                pages.push(game);
                return game;
            };
            try {
                await body({ open });
                const errors = pages.flatMap((game) => game.errors);
                assert.deepEqual(errors, [], 'the page reported errors');
                console.log(`ok - ${name}`);
                ++passed;
            } catch (error) {
                console.log(`FAILED - ${name}\n    ${String(error.message).split('\n').join('\n    ')}`);
                ++failed;
            } finally {
                await Promise.all(pages.map((game) => game.close()));
            }
        }
    } finally {
        await browser.close();
        server.close();
    }
    console.log(`${passed} passed, ${failed} failed`);
    process.exitCode = failed === 0 ? 0 : 1;
}

await main();
