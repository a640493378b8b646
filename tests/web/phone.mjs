// The browser build on phones, in Chromium's mobile emulation with touch: the screen and the
// keyboard on the glass, the keyboard's keys, Fin's question, the start tap's guard, what the
// screen says for screen readers, and replay without reload.
import assert from 'node:assert/strict';
import {
    Phones, cellCentre, clientPoint, gameReady, keyCentre, layoutOf, onPhone, pickKey, pickLetter,
    settleAfter, startGame, tapKey,
} from './harness.mjs';
import {
    ClickTones, EndLine, LossTones, SeedQuery, StartLine, TitleTones, assertCue, assertScreenIs,
} from './game_facts.mjs';

export const tests = [];
function test(name, body) {
    tests.push({ name, body });
}

// A finger's aim error, in CSS pixels, and the share of taps that may take another key.
const FingerSigma = 7;
const WrongKeyShare = 0.01;

// The standard normal distribution function (Abramowitz and Stegun 7.1.26, error < 1.5e-7).
function normal(z) {
    const x = Math.abs(z) / Math.SQRT2;
    const t = 1 / (1 + 0.3275911 * x);
    const erf = 1 - t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 +
        t * 1.061405429)))) * Math.exp(-x * x);
    return z >= 0 ? (1 + erf) / 2 : (1 - erf) / 2;
}

// The share of taps aimed at the centre of key `aimed` that land on key `other`.
function landingShare(aimed, other) {
    const x = (aimed.left + aimed.right) / 2;
    const y = (aimed.top + aimed.bottom) / 2;
    const across = normal((other.right - x) / FingerSigma) - normal((other.left - x) / FingerSigma);
    const down = normal((other.bottom - y) / FingerSigma) - normal((other.top - y) / FingerSigma);
    return across * down;
}

function inside(box, width, height) {
    const slack = 0.01;
    return box.left >= -slack && box.top >= -slack && box.right <= width + slack &&
        box.bottom <= height + slack;
}

function overlap(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The whole screen and the whole keyboard on the glass, the keys large and apart enough for
// a finger, and the screen as large as the keyboard leaves room for: whole device pixels per
// screen pixel where it loses little, else the largest fit.
async function assertOnGlass(page, { width, height }, when, { finger = true } = {}) {
    const layout = await layoutOf(page);
    const { screen, theme, keys } = layout;
    const at = `${width} × ${height}, ${when}`;
    assert.ok(layout.pageWidth <= width && layout.pageHeight <= height,
        `${at}: the page is ${layout.pageWidth} × ${layout.pageHeight}`);
    assert.ok(inside(screen, width, height), `${at}: the screen at ${JSON.stringify(screen)}`);
    const screenWidth = screen.right - screen.left;
    assert.ok(Math.abs(screenWidth / (screen.bottom - screen.top) - 640 / 480) < 0.001,
        `${at}: the screen is not 4:3`);
    assert.equal(keys.length, 28);
    for (const key of keys) {
        assert.ok(inside(key, width, height), `${at}: key ${key.name} at ${JSON.stringify(key)}`);
        assert.ok(!overlap(key, screen), `${at}: key ${key.name} covers the screen`);
        assert.ok(key.right - key.left >= 30 - 0.01 && key.bottom - key.top >= 44 - 0.01,
            `${at}: key ${key.name} is ${key.right - key.left} × ${key.bottom - key.top}`);
        const wrong = keys.filter((other) => other !== key)
            .reduce((sum, other) => sum + landingShare(key, other), 0);
        assert.ok(!finger || wrong < WrongKeyShare,
            `${at}: ${(wrong * 100).toFixed(2)} % of taps aimed at ${key.name} take another key`);
    }
    assert.ok(inside(theme, width, height) && !overlap(theme, screen), `${at}: the theme's line`);
    // The room the keyboard and the theme leave, beside them or above them, less the
    // keyboard's margin.
    const left = Math.min(...keys.map((key) => key.left));
    const top = Math.min(theme.top, ...keys.map((key) => key.top));
    const room = left >= screen.right - 0.01 ? [left - 10, height] : [width, top - 10];
    const fit = Math.min(room[0] / 640, room[1] / 480);
    const scale = screenWidth / 640;
    const deviceScale = scale * layout.ratio;
    const whole = Math.abs(deviceScale - Math.round(deviceScale)) < 0.01;
    // Layout rounds to 1/64 of a CSS pixel.
    assert.ok(whole ? scale >= 0.85 * fit : scale >= fit - 1 / 64 / 640,
        `${at}: the screen is ${screenWidth} wide where ${640 * fit} would fit`);
}

// The page lays itself out again at the resize event, which comes before the next frame.
async function turn(page, viewport) {
    await page.setViewportSize(viewport);
    await page.waitForFunction(({ width, height }) =>
        document.documentElement.clientWidth === width && document.documentElement.clientHeight === height,
    viewport);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
}

for (const phone of Phones) {
    test(`on a phone ${phone.name}: the whole screen and keyboard on the glass, before the first tap, during a game and after turning twice`,
        async ({ open, native }) => {
            const { page } = await open(onPhone(phone, SeedQuery));
            const upright = phone.viewport;
            const turned = { width: upright.height, height: upright.width };
            await assertOnGlass(page, upright, 'before the first tap');
            await startGame(page, [320, 300], { touch: true });
            await pickKey(page, 'E');
            // The board on the screen still answers taps.
            await pickLetter(page, 'K', { touch: true });
            await assertOnGlass(page, upright, 'during a game');
            await turn(page, turned);
            await assertOnGlass(page, turned, 'turned during a game');
            await pickKey(page, 'R');
            await turn(page, upright);
            await assertOnGlass(page, upright, 'turned back');
            await assertScreenIs(page, native(['E', 'K', 'R']));
        });
}

// Glass of every shape from the smallest the page is made for, turned both ways.
const Glasses = [[320, 320], [320, 480], [375, 667], [412, 915], [600, 960], [768, 1024], [1024, 1366],
    [400, 1800], [360, 2000]].flatMap(([a, b]) => [{ width: a, height: b }, { width: b, height: a }]);

test('at every viewport from 320 × 320 up, either way round, the screen and the keyboard are on the glass',
    async ({ open }) => {
        const { page } = await open(onPhone(Phones[0], SeedQuery));
        for (const glass of Glasses) {
            await turn(page, glass);
            // The finger's share of wrong keys is promised on the phones above, not on every glass.
            await assertOnGlass(page, glass, 'at the still screen', { finger: false });
        }
    });

async function usedKeys(page) {
    return page.evaluate(() => Object.entries(PageLayout.keys)
        .filter(([, key]) => key.getAttribute('aria-disabled') === 'true').map(([name]) => name).sort());
}

test('a game on the keyboard\'s keys shows the native screens; the keys picked show as used and are refused',
    async ({ open, native }) => {
        const { page } = await open(onPhone(Phones[0], SeedQuery));
        await startGame(page, [320, 300], { touch: true });
        for (const letter of ['E', 'K', 'R']) {
            await pickKey(page, letter);
        }
        await assertScreenIs(page, native(['E', 'K', 'R']));
        assert.deepEqual(await usedKeys(page), ['E', 'K', 'R']);
        const before = await page.evaluate(() => ({ tones: LeVorne.tones.length, waits: LeVorne.pressWaits }));
        await tapKey(page, 'E');
        await page.waitForTimeout(500);
        const after = await page.evaluate(() => ({ tones: LeVorne.tones.length, waits: LeVorne.pressWaits }));
        assert.deepEqual(after, before, 'the used key E beeped or woke the game');
        for (const letter of ['A', 'N']) {
            await pickKey(page, letter);
        }
        // The next game: no key is used yet.
        await assertScreenIs(page, native(['E', 'K', 'R', 'A', 'N']));
        assert.deepEqual(await usedKeys(page), []);
    });

test('Fin asks "Fin ?" and ends the game only at a second tap within 3 s', async ({ open, native }) => {
    const { page } = await open(onPhone(Phones[1], SeedQuery));
    await startGame(page, [320, 300], { touch: true });
    const label = () => page.evaluate(() => PageLayout.keys.end.textContent);
    const tones = await page.evaluate(() => LeVorne.tones.length);
    await tapKey(page, 'end');
    assert.equal(await label(), 'Fin ?');
    // Past the 3 s, Fin asks again.
    await page.waitForFunction(() => PageLayout.keys.end.textContent === 'Fin', null, { timeout: 10000 });
    await tapKey(page, 'end');
    assert.equal(await label(), 'Fin ?');
    assert.equal(await page.evaluate(() => LeVorne.state), 'running');
    assert.equal(await page.evaluate(() => LeVorne.tones.length), tones, 'a question beeped');
    await tapKey(page, 'end');
    await page.waitForFunction(() => LeVorne.state === 'ended');
    assert.equal(await page.evaluate(() => LeVorne.line), EndLine);
    const placed = await page.evaluate(() => LeVorne.tones);
    assert.deepEqual(placed.map((tone) => tone.hz), native(['Escape']).tones.map((tone) => tone.hz));
    assertCue(placed, TitleTones.length + ClickTones.length, LossTones, 'the loss jingle');
});

// A double tap on the still screen starts the game and picks nothing, on the screen's board
// as on the keys; R would be found in IRAN.
const DoubleTaps = [
    { name: 'on the screen\'s R', phone: Phones[0], point: (page) => clientPoint(page, ...cellCentre('R')) },
    { name: 'on the key R', phone: Phones[2], point: (page) => keyCentre(page, 'R') },
];
for (const double of DoubleTaps) {
    test(`a double tap ${double.name} on the still screen starts the game and picks nothing`,
        async ({ open, native }) => {
            const { page } = await open(onPhone(double.phone, SeedQuery));
            const [x, y] = await double.point(page);
            await settleAfter(page, async () => {
                await page.touchscreen.tap(x, y);
                await page.touchscreen.tap(x, y);
            });
            const tones = await page.evaluate(() => LeVorne.tones.map((tone) => tone.hz));
            assert.deepEqual(tones, TitleTones.map(([, hz]) => hz), 'the title jingle and no click beep');
            await assertScreenIs(page, native([]));
        });
}

// Every text the live region said, in order (the start line among them, when the page's
// scripts come after the document was parsed).
function recordSaid() {
    window.saidTexts = [];
    document.addEventListener('DOMContentLoaded', () => {
        const said = document.getElementById('said');
        new MutationObserver(() => window.saidTexts.push(said.textContent))
            .observe(said, { childList: true, characterData: true, subtree: true });
    });
}

test('the live region says in French what the screen shows after each pick, and the end of a won and a lost game',
    async ({ open }) => {
        const won = await open(onPhone(Phones[0], SeedQuery, recordSaid));
        await startGame(won.page, [320, 300], { touch: true });
        for (const letter of ['E', 'K', 'R', 'A', 'N']) {
            await pickKey(won.page, letter);
        }
        const saidWon = (await won.page.evaluate(() => window.saidTexts)).filter((text) => text !== StartLine);
        assert.deepEqual(saidWon.slice(0, 6), [
            'Nouveau mot, thème Pays. I, tiret, tiret, tiret. Aucune lettre. Aucune erreur. Pointage : 0.',
            'I, tiret, tiret, tiret. Lettres : E. Une erreur sur six. Pointage : 0.',
            'I, tiret, tiret, tiret. Lettres : E, K. Deux erreurs sur six. Pointage : 0.',
            'I, R, tiret, tiret. Lettres : E, K, R. Deux erreurs sur six. Pointage : 0.',
            'I, R, A, tiret. Lettres : E, K, R, A. Deux erreurs sur six. Pointage : 0.',
            'Gagné ! Le mot était IRAN.',
        ]);
        // The next game, with the score the panel now shows.
        assert.match(saidWon[6], /^Nouveau mot, thème [^.]+\. [A-Z](, tiret)+\. Aucune lettre\. Aucune erreur\. Pointage : 5\.$/);

        const lost = await open(onPhone(Phones[2], SeedQuery, recordSaid));
        await startGame(lost.page, [320, 300], { touch: true });
        assert.equal(await lost.page.evaluate(() => document.getElementById('theme').textContent), 'Thème : Pays');
        for (const letter of ['E', 'K', 'B', 'C', 'D', 'F']) {
            await pickKey(lost.page, letter);
        }
        const saidLost = (await lost.page.evaluate(() => window.saidTexts)).filter((text) => text !== StartLine);
        assert.equal(saidLost[5], 'I, tiret, tiret, tiret. Lettres : E, K, B, C, D. Cinq erreurs sur six. Pointage : 0.');
        assert.equal(saidLost[6], 'Perdu. Le mot était IRAN.');
        assert.match(saidLost[7], /Pointage : moins 2\.$/);
    });

test('after the end, one tap plays again at once without reload, from the title jingle, with the same running audio',
    async ({ open, native }) => {
        const { page } = await open(onPhone(Phones[0], SeedQuery));
        await startGame(page, [320, 300], { touch: true });
        await tapKey(page, 'end');
        await tapKey(page, 'end');
        await page.waitForFunction(() => LeVorne.state === 'ended' && LeVorne.ready);
        await page.evaluate(() => {
            window.firstAudio = LeVorne.audio;
            window.notReloaded = true;
        });
        await startGame(page, [320, 300], { touch: true });
        const again = await page.evaluate(() => ({
            sameAudio: LeVorne.audio === window.firstAudio,
            audio: LeVorne.audio.state,
            notReloaded: window.notReloaded === true,
            navigations: performance.getEntriesByType('navigation').length,
            runs: LeVorne.runs,
            state: LeVorne.state,
        }));
        assert.deepEqual(again, {
            sameAudio: true, audio: 'running', notReloaded: true, navigations: 1, runs: 2, state: 'running',
        });
        const tones = await page.evaluate(() => LeVorne.tones);
        assert.equal(tones.length, TitleTones.length, 'the new run\'s tones');
        assertCue(tones, 0, TitleTones, 'the title jingle again');
        await pickKey(page, 'E');
        await assertScreenIs(page, native(['E']));
    });

test('the sound key switches the speaker off and on, and the device remembers it', async ({ open }) => {
    const { page, context } = await open(onPhone(Phones[0], SeedQuery));
    const sound = () => page.evaluate(() => ({
        pressed: PageLayout.keys.sound.getAttribute('aria-pressed'), muted: PageSpeaker.muted,
    }));
    assert.deepEqual(await sound(), { pressed: 'true', muted: false });
    await startGame(page, [320, 300], { touch: true });
    await tapKey(page, 'sound');
    assert.deepEqual(await sound(), { pressed: 'false', muted: true });
    // The game goes on placing its tones, silenced, and the audio keeps running.
    await pickKey(page, 'E');
    assert.equal(await page.evaluate(() => LeVorne.audio.state), 'running');
    const next = await context.newPage();
    await next.goto(page.url());
    await gameReady(next);
    assert.equal(await next.evaluate(() => PageLayout.keys.sound.getAttribute('aria-pressed')), 'false');
    await next.close();
    await tapKey(page, 'sound');
    assert.deepEqual(await sound(), { pressed: 'true', muted: false });
});

// As with a screen reader: a key is focused and activated by Enter, which starts the game at
// the still screen and presses the key once it runs.
test('the game starts and plays from focused keys activated without a pointer', async ({ open, native }) => {
    const { page } = await open(onPhone(Phones[0], SeedQuery));
    await page.evaluate(() => PageLayout.keys.E.focus());
    await settleAfter(page, () => page.keyboard.press('Enter'));
    assert.equal(await page.evaluate(() => LeVorne.audio.state), 'running');
    for (const letter of ['E', 'K']) {
        await page.evaluate((key) => PageLayout.keys[key].focus(), letter);
        await settleAfter(page, () => page.keyboard.press('Enter'));
    }
    assert.deepEqual(await usedKeys(page), ['E', 'K']);
    await assertScreenIs(page, native(['E', 'K']));
});

test('the keys are named buttons, the used ones marked, and the screen has a French label', async ({ open }) => {
    const { page } = await open(onPhone(Phones[1], SeedQuery));
    const tree = await page.evaluate(() => ({
        canvas: [document.getElementById('screen').getAttribute('role'),
            document.getElementById('screen').getAttribute('aria-label')],
        keys: Object.values(PageLayout.keys).map((key) => [key.tagName, key.textContent]),
        live: document.getElementById('said').getAttribute('aria-live'),
    }));
    assert.deepEqual(tree.canvas, ['img', 'Écran du jeu du pendu']);
    assert.equal(tree.live, 'polite');
    assert.deepEqual(tree.keys.map(([tag]) => tag), Array(28).fill('BUTTON'));
    assert.deepEqual(tree.keys.map(([, name]) => name).join(' '),
        'A Z E R T Y U I O P Q S D F G H J K L M W X C V B N Son Fin');
});
