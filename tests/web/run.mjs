// End-to-end tests of the browser build in a real headless Chromium, against the native
// headless build on the same seed and picks: as on a desktop (desktop.mjs), on phones
// (phone.mjs), installed and offline (offline.mjs), the page's server (server.mjs), and heard
// through a sound server (sound.mjs); then their core in Firefox ESR and WebKitGTK (engines.mjs).
//   node tests/web/run.mjs WEB_FOLDER NATIVE_BINARY
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/serve-web.mjs';
import { tests as desktopTests } from './desktop.mjs';
import { tests as engineTests, gameReady as engineGameReady } from './engines.mjs';
import { launchFirefox } from './firefox.mjs';
import { SeedQuery, nativeGames } from './game_facts.mjs';
import { findChromium, gameReady, launchBrowser, openGame, watchPage } from './harness.mjs';
import { tests as offlineTests } from './offline.mjs';
import { tests as phoneTests } from './phone.mjs';
import { tests as serverTests } from './server.mjs';
import { launchWebKit } from './webkit.mjs';
import { tests as soundTests } from './sound.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const webFolder = resolve(process.argv[2] || join(here, '../../build/web'));
const nativeBinary = resolve(process.argv[3] || join(here, '../../build/levorne'));
const native = nativeGames(nativeBinary, join(here, '../../data'));
// A test's name may be given to run only the tests whose names hold it.
const only = process.env.LEVORNE_WEB_TEST || '';
// A test of another engine that takes longer than this has hung.
const EngineTestTimeout = 180000;

function report(name, error) {
    if (error === null) {
        console.log(`ok - ${name}`);
    } else {
        console.log(`FAILED - ${name}\n    ${String(error.message).split('\n').join('\n    ')}`);
    }
}

// The other engines, and whether each can play a phone.
const Engines = [
    { name: 'Firefox ESR', launch: launchFirefox, phone: true },
    { name: 'WebKitGTK', launch: launchWebKit, phone: false },
];

// The core tests in one other engine; returns [passed, failed].
async function runEngine({ name: engineName, launch, phone: canPlayPhone }, url) {
    const chosen = engineTests.map((entry) => ({ ...entry, name: `${engineName}: ${entry.name}` }))
        .filter(({ name, phone }) => name.includes(only) && (!phone || canPlayPhone));
    if (chosen.length === 0) {
        return [0, 0];
    }
    let engine;
    try {
        engine = await launch();
    } catch (error) {
        chosen.forEach(({ name }) => report(name, error));
        return [0, chosen.length];
    }
    let passed = 0;
    let failed = 0;
    try {
        for (const { name, body } of chosen) {
            const pages = [];
            const open = async (options, at = url) => {
                const page = await engine.newPage(options);
                pages.push(page);
                await page.goto(at + SeedQuery);
                await engineGameReady(page);
                return page;
            };
            let timer;
            try {
                await Promise.race([
                    body({ open, native, webFolder }),
                    new Promise((done, fail) => {
                        timer = setTimeout(() => fail(new Error(`no end after ${EngineTestTimeout} ms`)), EngineTestTimeout);
                    }),
                ]);
                assert.deepEqual(pages.flatMap((page) => page.errors), [], 'the page reported errors');
                report(name, null);
                ++passed;
            } catch (error) {
                report(name, error);
                ++failed;
            } finally {
                clearTimeout(timer);
                await Promise.all(pages.map((page) => page.close().catch(() => {})));
            }
        }
    } finally {
        await engine.close();
    }
    return [passed, failed];
}

async function main() {
    const { server, url } = await startServer(webFolder);
    const browser = await launchBrowser();
    let passed = 0;
    let failed = 0;
    try {
        for (const { name, body } of [
            ...desktopTests,
            ...phoneTests,
            ...offlineTests,
            ...serverTests,
            ...soundTests,
        ]) {
            if (!name.includes(only)) {
                continue;
            }
            const errorLists = [];
            const closers = [];
            const watch = async (page) => {
                const watched = await watchPage(page);
                errorLists.push(watched.errors);
                return watched;
            };
            const open = async (options) => {
                const game = await openGame(browser, url, options);
                errorLists.push(game.errors);
                closers.push(game.close);
                return game;
            };
            // A context with a profile on disk, as an installed browser has: Chromium lets
            // no page of a private one be installed.
            const persistent = async ({ query = '', ...options }) => {
                const profile = mkdtempSync(join(tmpdir(), 'levorne-profile-'));
                const context = await chromium.launchPersistentContext(profile, {
                    executablePath: findChromium(), headless: true, ...options,
                });
                closers.push(async () => {
                    await context.close();
                    rmSync(profile, { recursive: true, force: true });
                });
                const { page, errors } = await watchPage(context.pages()[0] || await context.newPage());
                errorLists.push(errors);
                await page.goto(url + query);
                await gameReady(page);
                return { page, context };
            };
            try {
                await body({ open, persistent, watch, native, browser, webFolder, url });
                assert.deepEqual(errorLists.flat(), [], 'the page reported errors');
                report(name, null);
                ++passed;
            } catch (error) {
                report(name, error);
                ++failed;
            } finally {
                await Promise.all(closers.map((close) => close()));
            }
        }
        await browser.close();
        for (const engine of Engines) {
            const [enginePassed, engineFailed] = await runEngine(engine, url);
            passed += enginePassed;
            failed += engineFailed;
        }
    } finally {
        await browser.close();
        server.close();
    }
    console.log(`${passed} passed, ${failed} failed`);
    process.exitCode = failed === 0 ? 0 : 1;
}

await main();
