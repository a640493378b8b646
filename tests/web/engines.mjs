// The core of the browser tests in the other engines, Firefox ESR (firefox.mjs) and WebKitGTK
// (webkit.mjs): the seeded game's screens equal to the native headless build's, the game's
// region and the keys, replay without reload, an offline reload, and in Firefox, which can
// play a phone, the phone's layout and taps on its keys. WebKitGTK's driver cannot touch: there
// the keys are reached by Tab and clicked, and the board by clicks, as with a mouse.
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { startServer } from '../../scripts/serve-web.mjs';
import { ScreenHeight, ScreenWidth, cellCentre, paletteIndices, screenDifferences } from './harness.mjs';
import { EndLine, SeedQuery } from './game_facts.mjs';

export const tests = [];
function test(name, body, { phone = false } = {}) {
    tests.push({ name, body, phone });
}

const Desktop = { viewport: { width: 900, height: 700 } };
const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, phone: true };

export async function gameReady(page) {
    await page.waitForFunction(() => typeof LeVorne !== 'undefined' && LeVorne.ready);
}

async function settleAfter(page, act) {
    const before = await page.evaluate(() => LeVorne.pressWaits);
    await act();
    await page.waitForFunction(
        (count) => (LeVorne.waitingForPress && LeVorne.pressWaits > count) || LeVorne.state === 'ended',
        before);
}

async function clientPoint(page, [x, y]) {
    const box = await page.evaluate(() => {
        const rect = document.getElementById('screen').getBoundingClientRect();
        return [rect.left, rect.top, rect.width, rect.height];
    });
    return [box[0] + ((x + 0.5) * box[2]) / ScreenWidth, box[1] + ((y + 0.5) * box[3]) / ScreenHeight];
}

async function keyCentre(page, name) {
    return page.evaluate((key) => {
        const box = PageLayout.keys[key].getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    }, name);
}

const clickCell = async (page, letter) => page.click(...await clientPoint(page, cellCentre(letter)));
const tapKey = async (page, name) => page.tap(...await keyCentre(page, name));

// The canvas as the page holds it, in palette indices of the native shot.
async function assertScreenIs(page, expected) {
    const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
    const png = PNG.sync.read(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
    assert.equal(`${png.width} × ${png.height}`, `${ScreenWidth} × ${ScreenHeight}`);
    const { count, points } = screenDifferences(expected.screen, paletteIndices(png.data, expected.palette));
    assert.equal(count, 0, `${count} pixels differ from the native shot, first ${points.join('; ')}`);
}

function usedKeys(page) {
    return page.evaluate(() => Object.values(PageLayout.keys).filter((key) => key.hasAttribute('aria-label'))
        .map((key) => `${key.getAttribute('aria-label')} ${key.className}`));
}

// The focused element, and whether it shows its ring.
function focused(page) {
    return page.evaluate(() => `${document.activeElement.id || document.activeElement.textContent} ` +
        getComputedStyle(document.activeElement).outlineStyle);
}

// The keys a click at their centre would reach.
function keysInSight(page) {
    return page.evaluate(() => Object.values(PageLayout.keys).filter((key) => {
        const box = key.getBoundingClientRect();
        return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) === key;
    }).length);
}

test('a seeded game by clicks on the board and typed letters shows the native screens, with the game\'s region focused and no ring',
    async ({ open, native }) => {
        const page = await open(Desktop);
        await settleAfter(page, async () => page.click(...await clientPoint(page, [320, 300])));
        assert.equal(await focused(page), 'screen none', 'a click start shows no ring');
        await settleAfter(page, () => clickCell(page, 'E'));
        await settleAfter(page, () => page.press('k'));
        await settleAfter(page, () => page.press('r'));
        await assertScreenIs(page, native(['E', 'K', 'R']));
        assert.equal(await page.evaluate(() => document.getElementById('said').textContent),
            'R : oui. I, R, tiret, tiret.');
    });

test('started from the keyboard, the region shows its ring, Tab brings the keys into sight, a click on a key picks, and the keys tell found from missed',
    async ({ open, native }) => {
        const page = await open(Desktop);
        assert.equal(await keysInSight(page), 0);
        await settleAfter(page, () => page.press('Enter'));
        assert.equal(await focused(page), 'screen solid');
        await settleAfter(page, () => page.press('e'));
        await page.press('Tab');
        assert.equal(await focused(page), 'A solid');
        assert.equal(await keysInSight(page), 29);
        await settleAfter(page, () => tapKey(page, 'R'));
        await assertScreenIs(page, native(['E', 'R']));
        assert.deepEqual((await usedKeys(page)).sort(), ['E, absente missed', 'R, trouvée found']);
    });

test('Escape ends the game; one click plays it again without reload, from the title', async ({ open, native }) => {
    const page = await open(Desktop);
    await settleAfter(page, async () => page.click(...await clientPoint(page, [320, 300])));
    await page.press('Escape');
    await page.waitForFunction(() => LeVorne.state === 'ended' && LeVorne.ready);
    assert.equal(await page.evaluate(() => LeVorne.line), EndLine);
    await page.evaluate(() => {
        window.notReloaded = true;
    });
    await settleAfter(page, async () => page.click(...await clientPoint(page, [320, 300])));
    await settleAfter(page, () => clickCell(page, 'E'));
    assert.deepEqual(await page.evaluate(() => [window.notReloaded, LeVorne.runs, LeVorne.state]), [true, 2, 'running']);
    await assertScreenIs(page, native(['E']));
});

test('after one visit the page loads with its server gone and plays a game', async ({ open, native, webFolder }) => {
    const { server, url } = await startServer(webFolder);
    let serving = true;
    try {
        const page = await open(Desktop, url);
        await page.evaluate(() => Promise.race([
            navigator.serviceWorker.ready,
            new Promise((done, fail) => setTimeout(() => fail(new Error('no service worker after 20 s')), 20000)),
        ]));
        await page.waitForFunction(async () => (await caches.keys()).some((name) => name.startsWith('levorne-')));
        server.closeAllConnections();
        await new Promise((done) => server.close(done));
        serving = false;
        await page.reload();
        await gameReady(page);
        assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'not served by the worker');
        await settleAfter(page, () => page.press('Enter'));
        for (const key of ['e', 'k', 'r']) {
            await settleAfter(page, () => page.press(key));
        }
        await assertScreenIs(page, native(['E', 'K', 'R']));
    } finally {
        if (serving) {
            server.closeAllConnections();
            server.close();
        }
    }
});

test('on a phone 390 × 844: the screen and the keys on the glass, no gesture left to the browser, a game by taps on the keys',
    async ({ open, native }) => {
        const page = await open(Phone);
        const layout = await page.evaluate(() => {
            const rect = (element) => element.getBoundingClientRect().toJSON();
            return {
                touch: document.documentElement.classList.contains('touch'),
                screen: rect(document.getElementById('screen')),
                keys: Object.values(PageLayout.keys).map(rect),
                glass: [document.documentElement.clientWidth, document.documentElement.clientHeight],
                ratio: window.devicePixelRatio,
            };
        });
        assert.deepEqual([layout.touch, layout.glass, layout.ratio], [true, [390, 844], 3]);
        assert.ok(layout.screen.left >= 0 && layout.screen.right <= 390.01 && layout.screen.top >= 0,
            `the screen at ${JSON.stringify(layout.screen)}`);
        for (const key of layout.keys) {
            assert.ok(key.left >= 0 && key.right <= 390.01 && key.bottom <= 844.01 && key.top >= layout.screen.bottom,
                `a key at ${JSON.stringify(key)}`);
            assert.ok(key.width >= 30 && key.height >= 44, `a key of ${key.width} × ${key.height}`);
        }
        const loose = await page.evaluate(() => {
            const points = [];
            for (let y = 0.5; y < 844; y += 7) {
                for (let x = 0.5; x < 390; x += 7) {
                    const element = document.elementFromPoint(x, y);
                    if (element === null || getComputedStyle(element).touchAction !== 'none') {
                        points.push(`${x},${y}`);
                    }
                }
            }
            return points.length + [document.documentElement, document.body]
                .map((element) => ' ' + getComputedStyle(element).overscrollBehaviorY).join('');
        });
        assert.equal(loose, '0 none none', 'points that pan or zoom, and the overscroll');
        await settleAfter(page, async () => page.tap(...await clientPoint(page, [320, 300])));
        for (const letter of ['E', 'K', 'R']) {
            await settleAfter(page, () => tapKey(page, letter));
        }
        await assertScreenIs(page, native(['E', 'K', 'R']));
        assert.deepEqual((await usedKeys(page)).sort(), ['E, absente missed', 'K, absente missed', 'R, trouvée found']);
    }, { phone: true });
