// What the browser tests share: a headless Chromium on the served page, the game driven
// through real clicks and keys, and the native headless build run on the same picks.
import { spawnSync } from 'node:child_process';
import { accessSync, constants, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

export const ScreenWidth = 640;
export const ScreenHeight = 480;

// Chromium from the PATH (Debian's package), or the one CHROMIUM names.
export function findChromium() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const folder of (process.env.PATH || '').split(delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            try {
                accessSync(join(folder, name), constants.X_OK);
                return join(folder, name);
            } catch {
                // not in this folder
            }
        }
    }
    throw new Error('no chromium on the PATH (set CHROMIUM to its path)');
}

// No autoplay flag: sound must wait for a real click, as in any browser.
export function launchBrowser() {
    return chromium.launch({ executablePath: findChromium(), headless: true });
}

// A page of the game in a context of its own; every page error, console error and failed
// request is collected in errors. beforePage runs in the page before its own scripts;
// beforeGoto(page), when given, before the page is opened.
export async function openGame(browser, url, {
    viewport, deviceScaleFactor = 1, hasTouch = false, isMobile = false, query = '', beforePage = null,
    beforeGoto = null,
}) {
    const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch, isMobile });
    const { page, errors } = await watchPage(await context.newPage(), beforePage);
    if (beforeGoto !== null) {
        await beforeGoto(page);
    }
    await page.goto(url + query);
    await gameReady(page);
    return { page, errors, context, close: () => context.close() };
}

// Resolves once the page's scripts have run and the module waits for the start tap.
export async function gameReady(page) {
    await page.waitForFunction(() => typeof LeVorne !== 'undefined' && LeVorne.ready);
}

// Collects every page error, console error, failed request and HTTP error of the page.
export async function watchPage(page, beforePage = null) {
    if (beforePage !== null) {
        await page.addInitScript(beforePage);
    }
    const errors = [];
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(`console error: ${message.text()}`);
        }
    });
    page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
    page.on('response', (response) => {
        if (response.status() >= 400) {
            errors.push(`HTTP ${response.status()}: ${response.url()}`);
        }
    });
    return { page, errors };
}

// The phones the page is tried on, in Chromium's mobile emulation with touch.
export const Phones = [
    { name: '390 × 844 upright', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
    { name: '360 × 640 upright', viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 },
    { name: '844 × 390 turned', viewport: { width: 844, height: 390 }, deviceScaleFactor: 3 },
];
export function onPhone(phone, query = '', beforePage = null) {
    return {
        viewport: phone.viewport, deviceScaleFactor: phone.deviceScaleFactor, hasTouch: true,
        isMobile: true, query, beforePage,
    };
}

export async function canvasBox(page) {
    return page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        return { left: box.left, top: box.top, width: box.width, height: box.height };
    });
}

// The client point at the middle of screen pixel (x, y).
export async function clientPoint(page, x, y) {
    const box = await canvasBox(page);
    return [
        box.left + ((x + 0.5) * box.width) / ScreenWidth,
        box.top + ((y + 0.5) * box.height) / ScreenHeight,
    ];
}

// The cues as designed, from the cue table the native tests and the benchmark read too: for each
// of title, click, win and loss, [ms from the cue's start, Hz] of every speaker change, 0 Hz
// for silence. A hold changes nothing; a silence is a change even when the speaker is silent.
export function readCues(path) {
    const cues = { title: [], click: [], win: [], loss: [] };
    const clocks = { title: 0, click: 0, win: 0, loss: 0 };
    readFileSync(path, 'utf8').split('\n').forEach((line, index) => {
        const words = line.replace(/#.*/, '').trim().split(/\s+/).filter((word) => word !== '');
        if (words.length === 0) {
            return;
        }
        const [cue, action, ...numbers] = words;
        const wanted = action === 'tone' ? 2 : 1;
        if (!(cue in cues) || !['tone', 'off', 'hold'].includes(action) || numbers.length !== wanted
            || !numbers.every((number) => /^\d+$/.test(number))) {
            throw new Error(`${path} line ${index + 1}: not a step of a cue: ${line}`);
        }
        if (action !== 'hold') {
            cues[cue].push([clocks[cue], action === 'tone' ? Number(numbers[0]) : 0]);
        }
        clocks[cue] += Number(numbers[wanted - 1]);
    });
    for (const [cue, changes] of Object.entries(cues)) {
        if (changes.length === 0) {
            throw new Error(`${path} has no step of the cue ${cue}`);
        }
    }
    return cues;
}

// The centre of a letter's cell on the board, or of "Fin" for Escape.
export function cellCentre(letter) {
    if (letter === 'Escape') {
        return [325, 375];
    }
    const k = letter.charCodeAt(0) - 65;
    return k < 24 ? [265 + 30 * (k % 6), 255 + 30 * Math.floor(k / 6)] : [265 + 30 * (k - 24), 375];
}

// Runs act, then waits until the game sleeps for the next press again (or has ended).
export async function settleAfter(page, act) {
    const before = await page.evaluate(() => LeVorne.pressWaits);
    await act();
    await page.waitForFunction(
        (count) => (LeVorne.waitingForPress && LeVorne.pressWaits > count) || LeVorne.state === 'ended',
        before,
    );
}

// The gate's click (or tap), at screen point (x, y), then the title until the board waits.
export async function startGame(page, [x, y] = [320, 300], { touch = false } = {}) {
    const [clientX, clientY] = await clientPoint(page, x, y);
    await settleAfter(page, () =>
        touch ? page.touchscreen.tap(clientX, clientY) : page.mouse.click(clientX, clientY));
}

// The keyboard's keys by name: the letters, 'end' (Fin) and 'sound'.
export async function keyCentre(page, name) {
    return page.evaluate((key) => {
        const box = PageLayout.keys[key].getBoundingClientRect();
        return [box.left + box.width / 2, box.top + box.height / 2];
    }, name);
}

// A tap on the key at once, without waiting for the game.
export async function tapKey(page, name) {
    const [x, y] = await keyCentre(page, name);
    await page.touchscreen.tap(x, y);
}

// A tap on the letter's key, then the game until it waits for the next press.
export async function pickKey(page, letter) {
    const [x, y] = await keyCentre(page, letter);
    await settleAfter(page, () => page.touchscreen.tap(x, y));
}

// Where the screen, the theme and every key are, in CSS pixels, with the page's own extent.
export async function layoutOf(page) {
    return page.evaluate(() => {
        const rect = (element) => {
            const box = element.getBoundingClientRect();
            return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
        };
        return {
            screen: rect(document.getElementById('screen')),
            theme: rect(document.getElementById('theme')),
            keys: Object.entries(PageLayout.keys).map(([name, key]) => ({ name, ...rect(key) })),
            pageWidth: document.documentElement.scrollWidth,
            pageHeight: document.documentElement.scrollHeight,
            ratio: window.devicePixelRatio,
        };
    });
}

// Clicks at the letter's cell at once, without waiting for the game.
export async function clickAt(page, letter) {
    const [clientX, clientY] = await clientPoint(page, ...cellCentre(letter));
    await page.mouse.click(clientX, clientY);
}

// A click on the letter's cell, or a tap with touch.
export async function pickLetter(page, letter, { touch = false } = {}) {
    const [x, y] = cellCentre(letter);
    const [clientX, clientY] = await clientPoint(page, x, y);
    await settleAfter(page, () =>
        touch ? page.touchscreen.tap(clientX, clientY) : page.mouse.click(clientX, clientY));
}

export async function pressKey(page, key) {
    await settleAfter(page, () => page.keyboard.press(key));
}

// The canvas, RGBA, row by row.
export async function readScreen(page) {
    const bytes = await page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return Array.from(data);
    });
    return Uint8Array.from(bytes);
}

// Palette indices of an RGBA screen, through the palette of a native shot's pixels; -1 for a
// colour the palette lacks.
export function paletteIndices(rgba, palette) {
    const index = new Map(palette.map((colour, i) => [colour, i]));
    const out = new Int8Array(ScreenWidth * ScreenHeight);
    for (let i = 0; i < out.length; ++i) {
        const colour = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
        out[i] = index.has(colour) ? index.get(colour) : -1;
    }
    return out;
}

// The colours of a PNG's PLTE chunk, as 0xRRGGBB in index order.
function pngPalette(file) {
    for (let at = 8; at + 8 <= file.length; ) {
        const length = file.readUInt32BE(at);
        if (file.toString('latin1', at + 4, at + 8) === 'PLTE') {
            const palette = [];
            for (let i = 0; i < length; i += 3) {
                const rgb = at + 8 + i;
                palette.push((file[rgb] << 16) | (file[rgb + 1] << 8) | file[rgb + 2]);
            }
            return palette;
        }
        at += 12 + length;
    }
    throw new Error('the shot has no palette');
}

// The native headless build on the same seed and picks: its last screen as palette indices
// (read from its own PNG palette) and its tone log. A pick is a letter, or a list of letters
// clicked at the same moment.
export function runNative(binary, dataFolder, seed, picks) {
    const folder = mkdtempSync(join(tmpdir(), 'levorne-web-'));
    try {
        const lines = ['wait 3000'];
        for (const pick of picks) {
            for (const letter of [].concat(pick)) {
                const [x, y] = cellCentre(letter);
                lines.push(`click ${x} ${y}`);
            }
            lines.push('wait 400');
        }
        lines.push('wait 4000', `shot ${join(folder, 'shot.png')}`);
        writeFileSync(join(folder, 'script.txt'), lines.join('\n') + '\n');
        const run = spawnSync(binary, [
            '--headless', '--data', dataFolder, '--seed', String(seed),
            '--script', join(folder, 'script.txt'), '--tone-log', join(folder, 'tones.log'),
        ], { encoding: 'utf8', timeout: 120000, killSignal: 'SIGKILL' });
        if (run.status !== 0) {
            throw new Error(`${binary} ended with ${run.status}: ${run.stderr}${run.stdout}`);
        }
        const tones = readFileSync(join(folder, 'tones.log'), 'utf8').trim().split('\n')
            .map((line) => line.split(' ').map(Number))
            .map(([ms, hz]) => ({ ms, hz }));
        if (!existsSync(join(folder, 'shot.png'))) {
            // The picks ended the game before the shot.
            return { screen: null, palette: null, tones };
        }
        const file = readFileSync(join(folder, 'shot.png'));
        const palette = pngPalette(file);
        const png = PNG.sync.read(file);
        return { screen: paletteIndices(png.data, palette), palette, tones };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// Where two screens of palette indices differ: a count and the first few points.
export function screenDifferences(expected, actual) {
    const points = [];
    let count = 0;
    for (let i = 0; i < expected.length; ++i) {
        if (expected[i] !== actual[i]) {
            if (points.length < 5) {
                points.push(`(${i % ScreenWidth}, ${Math.floor(i / ScreenWidth)}): ${expected[i]} != ${actual[i]}`);
            }
            ++count;
        }
    }
    return { count, points };
}
