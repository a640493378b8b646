// The browser build played as on a desktop: mouse and keys, against the native headless
// build on the same seed and picks.
import assert from 'node:assert/strict';
import {
    canvasBox, cellCentre, clickAt, pickLetter, pressKey, readScreen, settleAfter, startGame,
} from './harness.mjs';
import {
    ClickTones, EndLine, LossTones, SeedQuery, StartLine, TitleTones, WinTones, assertCue, assertScreenIs,
} from './game_facts.mjs';

export const tests = [];

// The keys a click at their centre would reach.
async function keysInSight(page) {
    return page.evaluate(() => Object.entries(PageLayout.keys).filter(([, key]) => {
        const box = key.getBoundingClientRect();
        return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) === key;
    }).map(([name]) => name));
}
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
    assert.equal(await page.evaluate(() => LeVorne.line), StartLine);
    // With a mouse, the board on the screen is the only keyboard in sight.
    assert.deepEqual(await keysInSight(page), []);
    const screen = await readScreen(page);
    let lit = 0;
    for (let i = 0; i < screen.length; i += 4) {
        lit += screen[i] > 128 ? 1 : 0;
    }
    assert.ok(lit > 200 && lit < 20000, `the still screen's line lights ${lit} pixels`);
});

test('the first click starts the game with the audio running, and is no press', async ({ open, native }) => {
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
// CSS pixels, and where the window is too small for any whole scale. (Touch screens have
// their own layout: phone.mjs.)
const Scales = [
    { name: 'mouse at 1.5 device pixels per CSS pixel, 2 device pixels per screen pixel',
        viewport: { width: 900, height: 700 }, deviceScaleFactor: 1.5, scale: 2 },
    { name: 'mouse at 1.25 device pixels per CSS pixel, 1 device pixel per screen pixel',
        viewport: { width: 700, height: 560 }, deviceScaleFactor: 1.25, scale: 1 },
    { name: 'mouse on a window smaller than the screen, which shrinks to fit',
        viewport: { width: 400, height: 600 }, deviceScaleFactor: 1, scale: 0.625 },
];
for (const scale of Scales) {
    test(`picks reach the game at the letters clicked: ${scale.name}`, async ({ open, native }) => {
        const { page } = await open({
            viewport: scale.viewport, deviceScaleFactor: scale.deviceScaleFactor,
            query: SeedQuery,
        });
        const box = await canvasBox(page);
        assert.ok(Math.abs((box.width * scale.deviceScaleFactor) / 640 - scale.scale) < 0.01,
            `the screen is ${box.width} CSS pixels wide`);
        await startGame(page);
        for (const letter of ['E', 'K', 'R']) {
            await pickLetter(page, letter);
        }
        await assertScreenIs(page, native(['E', 'K', 'R']));
    });
}

// With a mouse too, at every window from 320 × 320 up the whole screen is inside it, and the
// page never wider or taller.
test('at every window from 320 × 320 up the whole screen is in the window', async ({ open }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
    for (const [width, height] of [[320, 320], [320, 900], [900, 320], [639, 479], [641, 481], [1280, 400],
        [2560, 1440]]) {
        await page.setViewportSize({ width, height });
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
        const shown = await page.evaluate(() => ({
            box: document.getElementById('screen').getBoundingClientRect().toJSON(),
            page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        }));
        assert.ok(shown.box.left >= 0 && shown.box.top >= 0 && shown.box.right <= width + 0.01 &&
            shown.box.bottom <= height + 0.01, `${width} × ${height}: the screen at ${JSON.stringify(shown.box)}`);
        assert.ok(shown.page[0] <= width && shown.page[1] <= height, `${width} × ${height}: the page is ${shown.page}`);
    }
});

test('presses during a cue are counted as the mouse driver counts them', async ({ open, native }) => {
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

test('typed letters pick as clicked ones do', async ({ open, native }) => {
    const { page } = await open({ viewport: { width: 1300, height: 1000 }, query: SeedQuery });
    await startGame(page);
    for (const key of ['e', 'k', 'R']) {
        await pressKey(page, key);
    }
    await assertScreenIs(page, native(['E', 'K', 'R']));
});

test('Escape ends the game as Fin does, with the loss jingle', async ({ open, native }) => {
    const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
    await startGame(page);
    await pressKey(page, 'Escape');
    await page.waitForFunction(() => LeVorne.state === 'ended');
    assert.equal(await page.evaluate(() => LeVorne.line), EndLine);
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

test('a won game sounds its cues on the audio clock and shows the native screens', async ({ open, native }) => {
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

// As with a desktop screen reader: the game's region has the focus once the game starts, so
// that typed letters go to the game; Tab reaches the keys, which come into sight.
test('the game\'s region takes the focus at the start, with a ring when started from the keyboard; Tab brings the keys',
    async ({ open, native }) => {
        const focus = (page) => page.evaluate(() => ({
            id: document.activeElement.id || document.activeElement.textContent,
            ring: getComputedStyle(document.activeElement).outlineStyle,
        }));
        const clicked = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
        await startGame(clicked.page);
        assert.deepEqual(await focus(clicked.page), { id: 'screen', ring: 'none' }, 'a mouse player sees no ring');

        const { page } = await open({ viewport: { width: 900, height: 700 }, query: SeedQuery });
        await settleAfter(page, () => page.keyboard.press('Enter'));
        assert.deepEqual(await focus(page), { id: 'screen', ring: 'solid' });
        await pressKey(page, 'e');
        await page.keyboard.press('Tab');
        assert.deepEqual(await focus(page), { id: 'A', ring: 'solid' });
        assert.equal((await keysInSight(page)).length, 29, 'the keys come into sight');
        for (let i = 0; i < 3; ++i) {
            await page.keyboard.press('Tab');
        }
        assert.equal((await focus(page)).id, 'R');
        await settleAfter(page, () => page.keyboard.press('Enter'));
        for (let i = 0; i < 4; ++i) {
            await page.keyboard.press('Shift+Tab');
        }
        assert.equal((await focus(page)).id, 'screen');
        assert.deepEqual(await keysInSight(page), [], 'the keys go out of sight again');
        await pressKey(page, 'k');
        await assertScreenIs(page, native(['E', 'R', 'K']));
    });
