// The browser build on phones, in Chromium's mobile emulation with touch: the screen and the
// keyboard on the glass, no gesture left to the browser, the keyboard's keys and how found and
// missed letters look, Fin's question, the start tap's guard, what the screen says for screen
// readers, and replay without reload.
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
    assert.equal(keys.length, 29);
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
    // The room the keyboard and the theme's line leave, beside them or above them, less the
    // keyboard's margin.
    const left = Math.min(...keys.map((key) => key.left));
    const top = Math.min(...keys.map((key) => key.top)) - (theme.bottom - theme.top);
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
    // Fin picks nothing: the end is said without a verdict, and stays before the closing line.
    assert.equal(await page.evaluate(() => document.getElementById('said').textContent),
        `Perdu. Le mot était IRAN. Moins 2 points. Pointage : moins 2. ${EndLine}`);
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
// scripts come after the document was parsed), each with the keys used as it was said.
function recordSaid() {
    window.saidTexts = [];
    window.saidKeys = [];
    document.addEventListener('DOMContentLoaded', () => {
        const said = document.getElementById('said');
        new MutationObserver(() => {
            window.saidTexts.push(said.textContent);
            window.saidKeys.push(Object.entries(PageLayout.keys)
                .filter(([, key]) => key.getAttribute('aria-disabled') === 'true').map(([name]) => name).join(''));
        }).observe(said, { childList: true, characterData: true, subtree: true });
    });
}

async function saidSince(page, start = 0) {
    return (await page.evaluate(() => window.saidTexts)).slice(start).filter((text) => text !== StartLine);
}

test('the live region tells each pick by its letter and verdict first, and the end of a won and a lost game with the score\'s change',
    async ({ open }) => {
        const won = await open(onPhone(Phones[0], SeedQuery, recordSaid));
        await startGame(won.page, [320, 300], { touch: true });
        for (const letter of ['E', 'K', 'R', 'A', 'N']) {
            await pickKey(won.page, letter);
        }
        const saidWon = await saidSince(won.page);
        const wonEnd = 'Gagné ! Le mot était IRAN. Plus 5 points. Pointage : 5.';
        assert.deepEqual(saidWon.slice(0, 6), [
            'Nouveau mot, thème Pays. I, tiret, tiret, tiret. Aucune lettre. Aucune erreur. Pointage : 0.',
            'E : non. Une erreur sur six.',
            'K : non. Deux erreurs sur six.',
            'R : oui. I, R, tiret, tiret.',
            'A : oui. I, R, A, tiret.',
            `N : oui. ${wonEnd}`,
        ]);
        // The end stays said before the next word, with the score the panel now shows.
        assert.ok(saidWon[6].startsWith(`${wonEnd} Nouveau mot, thème `), saidWon[6]);
        assert.match(saidWon[6].slice(wonEnd.length),
            /^ Nouveau mot, thème [^.]+\. [A-Z](, tiret)+\. Aucune lettre\. Aucune erreur\. Pointage : 5\.$/);
        // Until the next pick.
        const next = await won.page.evaluate(() => {
            const word = document.getElementById('said').textContent.match(/thème [^.]+\. ([A-Z])/)[1];
            return 'AZERTYUIOPQSDFGHJKLMWXCVBN'.split('').find((letter) => letter !== word);
        });
        await pickKey(won.page, next);
        assert.match((await saidSince(won.page)).at(-1), new RegExp(`^${next} : (oui|non)\\. [^G]*$`));

        const lost = await open(onPhone(Phones[2], SeedQuery, recordSaid));
        await startGame(lost.page, [320, 300], { touch: true });
        assert.equal(await lost.page.evaluate(() => document.getElementById('theme').textContent), 'Thème : Pays');
        for (const letter of ['E', 'K', 'B', 'C', 'D', 'F']) {
            await pickKey(lost.page, letter);
        }
        const saidLost = await saidSince(lost.page);
        const lostEnd = 'Perdu. Le mot était IRAN. Moins 2 points. Pointage : moins 2.';
        assert.deepEqual(saidLost.slice(5, 7), ['D : non. Cinq erreurs sur six.', `F : non. ${lostEnd}`]);
        assert.match(saidLost[7], new RegExp(`^${lostEnd} Nouveau mot, .*Pointage : moins 2\\.$`));
        // The six letters stay on the keys, missed, while the lost screen shows; the next
        // word clears them.
        const keys = await lost.page.evaluate(() => window.saidKeys);
        const texts = await lost.page.evaluate(() => window.saidTexts);
        assert.equal(keys[texts.indexOf(`F : non. ${lostEnd}`)], 'EDFKCB');
        assert.equal(keys[texts.indexOf(saidLost[7])], '');
    });

test('Répéter and Space say the whole state again, each time, without a beep or a press', async ({ open }) => {
    const { page } = await open(onPhone(Phones[0], SeedQuery, recordSaid));
    await startGame(page, [320, 300], { touch: true });
    await pickKey(page, 'E');
    const before = await page.evaluate(() => ({
        tones: LeVorne.tones.length, waits: LeVorne.pressWaits, said: window.saidTexts.length,
    }));
    const whole = 'Mot, thème Pays. I, tiret, tiret, tiret. Lettres : E. Une erreur sur six. Pointage : 0.';
    const saidAgain = async (count) => {
        await page.waitForFunction((n) => window.saidTexts.filter((text) => text !== '').length >= n,
            before.said + count);
        return (await saidSince(page, before.said)).filter((text) => text !== '');
    };
    await tapKey(page, 'repeat');
    assert.deepEqual(await saidAgain(1), [whole]);
    await tapKey(page, 'repeat');
    // The same words again: the region empties first, so that a reader reads them.
    assert.deepEqual(await saidAgain(2), [whole, whole]);
    await page.evaluate(() => PageLayout.canvas.focus());
    await page.keyboard.press(' ');
    assert.deepEqual(await saidAgain(3), [whole, whole, whole]);
    const after = await page.evaluate(() => ({ tones: LeVorne.tones.length, waits: LeVorne.pressWaits }));
    assert.deepEqual(after, { tones: before.tones, waits: before.waits });
    await pickKey(page, 'R');
    assert.equal((await saidSince(page)).at(-1), 'R : oui. I, R, tiret, tiret.');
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

test('the keys are named buttons, the used ones marked, and the game is a region with a French label', async ({ open }) => {
    const { page } = await open(onPhone(Phones[1], SeedQuery));
    const tree = await page.evaluate(() => ({
        region: ['role', 'aria-label', 'tabindex'].map((name) => document.getElementById('screen').getAttribute(name)),
        keys: Object.values(PageLayout.keys).map((key) => [key.tagName, key.textContent]),
        live: document.getElementById('said').getAttribute('aria-live'),
    }));
    assert.deepEqual(tree.region, ['application', 'Le Vorne, jeu du pendu', '0']);
    assert.equal(tree.live, 'polite');
    assert.deepEqual(tree.keys.map(([tag]) => tag), Array(29).fill('BUTTON'));
    assert.deepEqual(tree.keys.map(([, name]) => name).join(' '),
        'A Z E R T Y U I O P Q S D F G H J K L M W X C V B N Son Répéter Fin');
});

// Points of the glass, every 7 CSS pixels, where the browser would take a touch for itself,
// or flash its tap highlight.
async function gesturePoints(page) {
    return page.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const height = document.documentElement.clientHeight;
        const loose = [];
        for (let y = 0.5; y < height; y += 7) {
            for (let x = 0.5; x < width; x += 7) {
                const element = document.elementFromPoint(x, y);
                const style = element === null ? null : getComputedStyle(element);
                if (style === null || style.touchAction !== 'none' ||
                    style.webkitTapHighlightColor !== 'rgba(0, 0, 0, 0)') {
                    loose.push(`${x},${y} ${element === null ? 'nothing' : element.tagName + '#' + element.id}`);
                }
            }
        }
        const overscroll = [document.documentElement, document.body].map((element) =>
            getComputedStyle(element).overscrollBehaviorX + ' ' + getComputedStyle(element).overscrollBehaviorY);
        return { loose, overscroll };
    });
}

for (const phone of [Phones[0], Phones[2]]) {
    test(`on a phone ${phone.name}, no point of the glass leaves a touch to the browser, before and during a game`,
        async ({ open }) => {
            const { page } = await open(onPhone(phone, SeedQuery));
            for (const when of ['before the first tap', 'during a game']) {
                const { loose, overscroll } = await gesturePoints(page);
                assert.deepEqual(loose.slice(0, 5), [], `${when}: ${loose.length} points pan or zoom`);
                assert.deepEqual(overscroll, ['none none', 'none none'], `${when}: pull to refresh`);
                if (when === 'before the first tap') {
                    await startGame(page, [320, 300], { touch: true });
                    await pickKey(page, 'E');
                }
            }
            // A swipe down from the top band moves nothing.
            const cdp = await page.context().newCDPSession(page);
            await cdp.send('Input.synthesizeScrollGesture', { x: 100, y: 5, yDistance: 300, speed: 2000 });
            assert.deepEqual(await page.evaluate(() => [window.scrollY, LeVorne.state, performance.getEntriesByType('navigation').length]),
                [0, 'running', 1]);
        });
}

async function keyLooks(page, names) {
    return page.evaluate((keys) => keys.map((name) => {
        const style = getComputedStyle(PageLayout.keys[name]);
        return { background: style.backgroundColor, colour: style.color, line: style.textDecorationLine };
    }), names);
}

test('found and missed letters each look their own, in the system\'s colours too, and say so to a screen reader',
    async ({ open }) => {
        const { page } = await open(onPhone(Phones[0], SeedQuery));
        await startGame(page, [320, 300], { touch: true });
        for (const letter of ['E', 'K', 'R']) {
            await pickKey(page, letter);
        }
        const snapshot = await page.locator('#keys').ariaSnapshot();
        for (const key of ['"E, absente" [disabled]', '"K, absente" [disabled]', '"R, trouvée" [disabled]', '"A"']) {
            assert.ok(snapshot.includes(`button ${key}`), `no button ${key} in\n${snapshot}`);
        }
        for (const colours of ['none', 'active']) {
            await page.emulateMedia({ forcedColors: colours });
            const [missed, otherMissed, found, unused] = await keyLooks(page, ['E', 'K', 'R', 'A']);
            assert.deepEqual(missed, otherMissed);
            assert.notEqual(found.background, missed.background, `${colours}: found and missed alike`);
            assert.notEqual(found.background, unused.background, `${colours}: found and unused alike`);
            assert.notEqual(missed.colour, unused.colour, `${colours}: missed and unused alike`);
            assert.equal(missed.line, 'line-through', `${colours}: missed not struck through`);
            assert.equal(found.line, 'none');
        }
    });

test('a key shows pressed from the moment the finger is down until it lifts', async ({ open }) => {
    const { page } = await open(onPhone(Phones[0], SeedQuery));
    await startGame(page, [320, 300], { touch: true });
    const [x, y] = await keyCentre(page, 'T');
    const cdp = await page.context().newCDPSession(page);
    const look = () => page.evaluate(() => getComputedStyle(PageLayout.keys.T).borderTopColor);
    const raised = await look();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.waitForFunction(() => PageLayout.keys.T.classList.contains('pressed'));
    assert.notEqual(await look(), raised);
    await settleAfter(page, () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }));
    assert.equal(await page.evaluate(() => PageLayout.keys.T.classList.contains('pressed')), false);
    assert.equal(await page.evaluate(() => PageLayout.keys.T.getAttribute('aria-disabled')), 'true', 'T was picked');
});

// The still screen's line on the glass: the height of its lit rows, in CSS pixels.
async function stillLineHeight(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let top = canvas.height;
        let bottom = -1;
        for (let y = 0; y < canvas.height; ++y) {
            for (let x = 0; x < canvas.width; ++x) {
                if (data[4 * (y * canvas.width + x)] > 128) {
                    top = Math.min(top, y);
                    bottom = Math.max(bottom, y);
                    break;
                }
            }
        }
        return ((bottom - top + 1) * canvas.getBoundingClientRect().width) / canvas.width;
    });
}

test('the still screen\'s line is at least 16 CSS pixels tall on phones, either way round', async ({ open }) => {
    const { page } = await open(onPhone(Phones[1], SeedQuery));
    for (const glass of [{ width: 360, height: 640 }, { width: 320, height: 480 }, { width: 640, height: 360 }]) {
        await turn(page, glass);
        // From the top of C to the foot of q: the face's height less a little.
        const height = await stillLineHeight(page);
        assert.ok(height >= 0.85 * 16, `${glass.width} × ${glass.height}: the line is ${height} CSS pixels tall`);
    }
});

// Safari's standalone mode reports the notch and the home indicator as the safe area's insets.
for (const glass of [{ name: 'upright', viewport: Phones[0].viewport, insets: { top: 47, bottom: 34, left: 0, right: 0 } },
    { name: 'turned', viewport: Phones[2].viewport, insets: { top: 0, bottom: 21, left: 47, right: 47 } }]) {
    test(`${glass.name}, the screen and the keys keep clear of the notch and the home indicator`, async ({ open }) => {
        const { page } = await open({
            ...onPhone({ ...Phones[0], viewport: glass.viewport }, SeedQuery),
            beforeGoto: async (target) => {
                const cdp = await target.context().newCDPSession(target);
                await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: glass.insets });
            },
        });
        const { width, height } = glass.viewport;
        const { top, bottom, left, right } = glass.insets;
        const clear = { width: width - left - right, height: height - top - bottom };
        const layout = await layoutOf(page);
        const shift = (box) => ({ name: box.name, left: box.left - left, right: box.right - left,
            top: box.top - top, bottom: box.bottom - top });
        for (const box of [layout.screen, layout.theme, ...layout.keys]) {
            assert.ok(inside(shift(box), clear.width, clear.height),
                `${box.name || 'the screen or the theme'} at ${JSON.stringify(box)} reaches into the insets`);
        }
        await startGame(page, [320, 300], { touch: true });
        await pickKey(page, 'N');
        assert.equal(await page.evaluate(() => PageLayout.keys.N.getAttribute('aria-disabled')), 'true');
    });
}
