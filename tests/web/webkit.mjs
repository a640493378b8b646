// WebKitGTK for the browser tests: Debian's MiniBrowser driven by its WebDriver server,
// WebKitWebDriver, over the W3C WebDriver protocol, in an X server of the tests' own. The
// driver's touch actions arrive as mouse events, and WebKitGTK takes its pointer to be a fine
// one under an X server without a touch screen: the page is played with clicks and keys there,
// in its mouse layout.
import { spawn } from 'node:child_process';
import { accessSync, constants, existsSync } from 'node:fs';
import { createServer } from 'node:net';

const DriverBinary = process.env.WEBKIT_WEBDRIVER || '/usr/bin/WebKitWebDriver';
// Where Debian's libwebkit2gtk-4.1-0 puts it, or where WEBKIT_MINIBROWSER says.
const BrowserCandidates = process.env.WEBKIT_MINIBROWSER ? [process.env.WEBKIT_MINIBROWSER] : [
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
];
// Every call to the driver answers within this, or the test fails.
const CallTimeout = 60000;

function findBrowser() {
    for (const path of BrowserCandidates) {
        try {
            accessSync(path, constants.X_OK);
            return path;
        } catch {
            // not there
        }
    }
    throw new Error(`no MiniBrowser in ${BrowserCandidates.join(', ')} (set WEBKIT_MINIBROWSER)`);
}

function freePort() {
    return new Promise((done, fail) => {
        const probe = createServer();
        probe.once('error', fail);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => done(port));
        });
    });
}

// A program in a process group of its own, so that all it starts ends with it.
function startGroup(command, args, options) {
    const child = spawn(command, args, { ...options, detached: true });
    const output = [];
    for (const stream of [child.stdout, child.stderr]) {
        stream?.on('data', (chunk) => output.push(String(chunk)));
    }
    const end = () => {
        try {
            process.kill(-child.pid, 'SIGKILL');
        } catch {
            // already gone
        }
    };
    process.once('exit', end);
    return { child, output, end };
}

// Xvfb on a display it picks itself, which it writes on the given descriptor once ready.
async function startXvfb() {
    const xvfb = startGroup('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'pipe', 'pipe', 'pipe'] });
    const display = await new Promise((done, fail) => {
        const timer = setTimeout(() => fail(new Error(`Xvfb gave no display: ${xvfb.output.join('')}`)), 20000);
        xvfb.child.stdio[3].once('data', (data) => {
            clearTimeout(timer);
            done(`:${String(data).trim()}`);
        });
        xvfb.child.once('exit', (code) => fail(new Error(`Xvfb ended with ${code}: ${xvfb.output.join('')}`)));
    });
    return { display, end: xvfb.end };
}

const Keys = { Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Shift: '\uE008', ' ': ' ' };

// One page in one MiniBrowser window, as the core checks use a page.
class WebKitPage {
    constructor(call, session) {
        this.call = call;
        this.session = session;
        // Classic WebDriver reports no console: what went wrong shows in the page's own state.
        this.errors = [];
    }

    command(method, path, body) {
        return this.call(method, `/session/${this.session}${path}`, body);
    }

    // The window's outer size set so that the page gets the given inner size.
    async setViewport({ width, height }) {
        for (let tries = 0; tries < 3; ++tries) {
            const inner = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
            if (inner[0] === width && inner[1] === height) {
                return;
            }
            const outer = await this.command('GET', '/window/rect');
            await this.command('POST', '/window/rect', {
                width: outer.width + width - inner[0], height: outer.height + height - inner[1],
            });
        }
        const inner = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
        throw new Error(`the window's page is ${inner.join(' × ')}, not ${width} × ${height}`);
    }

    async goto(url) {
        await this.command('POST', '/url', { url });
    }

    async reload() {
        await this.command('POST', '/refresh', {});
    }

    // fn(arg) run in the page, awaited there when it returns a promise.
    async evaluate(fn, arg) {
        const script = `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${fn})(arguments[0]))
                .then((value) => done({ value: value === undefined ? null : value }),
                    (error) => done({ error: String(error && error.stack || error) }));`;
        const answer = await this.command('POST', '/execute/async', { script, args: [arg === undefined ? null : arg] });
        if (answer.error !== undefined) {
            throw new Error(`in the page: ${answer.error}`);
        }
        return answer.value;
    }

    // A script's body run in the page as it stands, with its arguments.
    script(body, ...args) {
        return this.command('POST', '/execute/sync', { script: body, args });
    }

    async waitForFunction(fn, arg, timeout = 30000) {
        const until = Date.now() + timeout;
        for (;;) {
            if (await this.evaluate(fn, arg)) {
                return;
            }
            if (Date.now() > until) {
                throw new Error(`waited ${timeout} ms for ${String(fn).slice(0, 200)}`);
            }
            await new Promise((done) => setTimeout(done, 50));
        }
    }

    async click(x, y) {
        await this.command('POST', '/actions', {
            actions: [{
                type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                    { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                    { type: 'pointerDown', button: 0 },
                    { type: 'pointerUp', button: 0 },
                ],
            }],
        });
        await this.command('DELETE', '/actions');
    }

    // A touch here is a click.
    tap(x, y) {
        return this.click(x, y);
    }

    // A key by its name, as Playwright names them: a character, Enter, Escape, Tab, Shift+Tab.
    async press(name) {
        const parts = name.split('+').map((part) => Keys[part] || part);
        const actions = [...parts.map((value) => ({ type: 'keyDown', value })),
            ...parts.reverse().map((value) => ({ type: 'keyUp', value }))];
        await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
        await this.command('DELETE', '/actions');
    }

    // A mouse's press and release at the middle of the element: real input, which carries
    // the user's activation.
    async clickElement(selector) {
        const box = await this.evaluate((selector) => {
            const { left, top, width, height } = document.querySelector(selector).getBoundingClientRect();
            return { x: left + width / 2, y: top + height / 2 };
        }, selector);
        await this.click(box.x, box.y);
    }

    async close() {
        await this.command('DELETE', '');
    }
}

// Starts the X server and the driver; newPage() opens a MiniBrowser window in a session of its
// own, with a fresh store, so that each page starts as a first visit. browserArgs go to
// MiniBrowser, env to the driver and the browsers it starts.
export async function launchWebKit({ browserArgs = [], env = {} } = {}) {
    const browser = findBrowser();
    if (!existsSync(DriverBinary)) {
        throw new Error(`no ${DriverBinary} (Debian's webkit2gtk-driver)`);
    }
    const xvfb = await startXvfb();
    const port = await freePort();
    const driver = startGroup(DriverBinary, [`--port=${port}`, '--host=local'], {
        env: { ...process.env, ...env, DISPLAY: xvfb.display }, stdio: ['ignore', 'pipe', 'pipe'],
    });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, path, body) => {
        const response = await fetch(base + path, {
            method,
            headers: { 'Content-Type': 'application/json' },
            body: body === undefined ? undefined : JSON.stringify(body),
            signal: AbortSignal.timeout(CallTimeout),
        });
        const answer = await response.json();
        if (answer.value && answer.value.error) {
            throw new Error(`WebKitWebDriver ${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
        }
        return answer.value;
    };
    const end = () => {
        driver.end();
        xvfb.end();
    };
    try {
        // The driver listens a moment after it starts.
        for (let tries = 0; ; ++tries) {
            try {
                await call('GET', '/status');
                break;
            } catch (error) {
                if (tries === 100) {
                    throw new Error(`WebKitWebDriver never answered: ${error.message} ${driver.output.join('')}`);
                }
                await new Promise((done) => setTimeout(done, 100));
            }
        }
    } catch (error) {
        end();
        throw error;
    }
    return {
        async newPage({ viewport }) {
            const session = await call('POST', '/session', {
                capabilities: {
                    alwaysMatch: {
                        browserName: 'MiniBrowser',
                        'webkitgtk:browserOptions': { binary: browser, args: ['--automation', ...browserArgs] },
                    },
                },
            });
            const page = new WebKitPage(call, session.sessionId);
            page.version = session.capabilities.browserVersion;
            await page.setViewport(viewport);
            return page;
        },
        async close() {
            end();
        },
    };
}
