// The page as an installed app: its manifest and icons, its service worker (offline play, and
// a new build that replaces the old one only outside a game), and what it weighs.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { PNG } from 'pngjs';
import { startServer } from '../../scripts/serve-web.mjs';
import { Phones, gameReady, onPhone, pickKey, startGame } from './harness.mjs';
import { SeedQuery, assertScreenIs } from './game_facts.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const serviceWorkerScript = join(here, '../../platform/browser/service_worker.cmake');

export const tests = [];
function test(name, body) {
    tests.push({ name, body });
}

// Resolves once the page's service worker is active and has kept the build; fails after 20 s.
async function offlineReady(page) {
    await page.evaluate(() => Promise.race([
        navigator.serviceWorker.ready,
        new Promise((done, fail) => setTimeout(() => fail(new Error('no service worker after 20 s')), 20000)),
    ]));
    assert.ok(await page.evaluate(async () => (await caches.keys()).some((name) => name.startsWith('levorne-'))),
        'the service worker kept nothing');
}

test('after one visit the page loads offline and plays a game', async ({ open, native }) => {
    const { page, context } = await open(onPhone(Phones[0], SeedQuery));
    await offlineReady(page);
    await context.setOffline(true);
    await page.reload();
    await gameReady(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    await startGame(page, [320, 300], { touch: true });
    for (const letter of ['E', 'K', 'R']) {
        await pickKey(page, letter);
    }
    await assertScreenIs(page, native(['E', 'K', 'R']));
});

// A copy of the web folder rebuilt as the build does after a change: one file changed, the
// service worker written again from the folder.
function rebuild(folder, build) {
    const index = join(folder, 'index.html');
    const page = readFileSync(index, 'utf8').replace(/<meta name="build"[^>]*>\n|(?=<\/head>)/,
        `<meta name="build" content="${build}">\n`);
    writeFileSync(index, page);
    const run = spawnSync('cmake', [`-DWEB_DIR=${folder}`, '-P', serviceWorkerScript], {
        encoding: 'utf8', timeout: 60000, killSignal: 'SIGKILL',
    });
    assert.equal(run.status, 0, `the service worker's script failed: ${run.stderr}`);
}

async function buildShown(page) {
    return page.evaluate(() => document.querySelector('meta[name="build"]')?.content || 'first');
}

test('a new build waits while a game runs and replaces the old one at the next visit, or at once on the still screen',
    async ({ browser, watch, webFolder }) => {
        const folder = mkdtempSync(join(tmpdir(), 'levorne-web-build-'));
        cpSync(webFolder, folder, { recursive: true });
        const { server, url } = await startServer(folder);
        const context = await browser.newContext(onPhone(Phones[0]));
        try {
            const { page: playing } = await watch(await context.newPage());
            await playing.goto(url + SeedQuery);
            await gameReady(playing);
            await offlineReady(playing);
            // The second visit is the first one the service worker serves.
            await playing.reload();
            await gameReady(playing);
            assert.ok(await playing.evaluate(() => navigator.serviceWorker.controller !== null));
            await startGame(playing, [320, 300], { touch: true });
            await playing.evaluate(() => {
                window.notReloaded = true;
            });

            rebuild(folder, 'second');
            await playing.evaluate(async () => {
                const registration = await navigator.serviceWorker.getRegistration();
                await registration.update();
                for (let tries = 0; registration.waiting === null; ++tries) {
                    if (tries === 200) {
                        throw new Error('the new build never came to wait');
                    }
                    await new Promise((done) => setTimeout(done, 50));
                }
            });
            // The game goes on in the old build.
            await pickKey(playing, 'E');
            assert.deepEqual(await playing.evaluate(() => [window.notReloaded, LeVorne.state]), [true, 'running']);
            assert.equal(await buildShown(playing), 'first');
            await playing.close();

            const { page: next } = await watch(await context.newPage());
            await next.goto(url + SeedQuery);
            await next.waitForSelector('meta[name="build"][content="second"]', { state: 'attached' });
            await gameReady(next);

            // Found while the still screen waits, a new build takes over at once.
            rebuild(folder, 'third');
            await next.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
            await next.waitForSelector('meta[name="build"][content="third"]', { state: 'attached' });
            await gameReady(next);
            assert.equal(await next.evaluate(async () => (await caches.keys()).length), 1, 'old builds are dropped');
        } finally {
            await context.close();
            server.close();
            rmSync(folder, { recursive: true, force: true });
        }
    });

test('the page is installable: Chromium reports no installability error; the manifest and its icons are right',
    async ({ persistent }) => {
        const { page, context } = await persistent(onPhone(Phones[0]));
        await offlineReady(page);
        const cdp = await context.newCDPSession(page);
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        const data = JSON.parse(manifest.data);
        assert.deepEqual(
            [data.lang, data.display, data.start_url, data.scope, data.background_color, data.theme_color],
            ['fr', 'standalone', './', './', '#000000', '#000000']);
        assert.ok(data.name.startsWith('Le Vorne') && data.short_name === 'Le Vorne');
        const base = new URL(manifest.url);
        const icons = data.icons.concat([{ src: 'icons/levorne-32.png', sizes: '32x32', purpose: 'favicon' }]);
        assert.deepEqual(data.icons.map((icon) => `${icon.sizes} ${icon.purpose}`),
            ['192x192 any', '512x512 any', '512x512 maskable']);
        for (const icon of icons) {
            const response = await page.request.get(new URL(icon.src, base).href);
            assert.equal(response.status(), 200, icon.src);
            const png = PNG.sync.read(await response.body());
            assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
        }
        const favicon = await page.evaluate(() => document.querySelector('link[rel="icon"]').getAttribute('href'));
        assert.equal(favicon, 'icons/levorne-32.png');
        // What iOS reads instead of the manifest: its own icon, drawn to the edges (the icon
        // tool's test), the status bar over the page's black, and the page under the notch.
        const apple = await page.evaluate(() => [
            document.querySelector('link[rel="apple-touch-icon"]').getAttribute('href'),
            document.querySelector('meta[name="apple-mobile-web-app-status-bar-style"]').content,
            document.querySelector('meta[name="viewport"]').content,
        ]);
        assert.deepEqual(apple.slice(0, 2), ['icons/levorne-apple-180.png', 'black-translucent']);
        assert.match(apple[2], /viewport-fit=cover/);
        const appleIcon = PNG.sync.read(await (await page.request.get(new URL(apple[0], page.url()).href)).body());
        assert.equal(`${appleIcon.width}x${appleIcon.height}`, '180x180');
    });

// What a player downloads to play, and the icons, compressed as a server would send them.
test('what is needed to play weighs under 150 KB gzipped, the icons under 40 KB', async ({ webFolder }) => {
    let play = 0;
    let icons = 0;
    const sizes = [];
    const walk = (folder) => {
        for (const name of readdirSync(folder)) {
            const path = join(folder, name);
            if (statSync(path).isDirectory()) {
                walk(path);
                continue;
            }
            const size = gzipSync(readFileSync(path), { level: 9 }).length;
            sizes.push(`${name} ${size}`);
            if (name.endsWith('.png')) {
                icons += size;
            } else {
                play += size;
            }
        }
    };
    walk(webFolder);
    assert.ok(play < 150 * 1024, `${play} bytes to play: ${sizes.join(', ')}`);
    assert.ok(icons <= 40 * 1024, `${icons} bytes of icons`);
});
