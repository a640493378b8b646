// A WebDriver client of WebKitGTK's driver over its HTTP protocol, for the page's tests in
// WebKit: WebKitWebDriver started on a free port in a process group of its own, MiniBrowser
// behind it.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { performance } from 'node:perf_hooks';

const ElementKey = 'element-6066-11e4-a52e-4f735466cecf';

function freePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

// { call, script, tap, close }; browserArgs go to MiniBrowser, env to both.
export async function startWebKit(binary, browser, browserArgs, env) {
    const port = await freePort();
    const driver = spawn(binary, [`--port=${port}`, '--host=127.0.0.1'], {
        env, detached: true, stdio: ['ignore', 'ignore', 'ignore'],
    });
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, path, body) => {
        const response = await fetch(base + path, {
            method, headers: { 'content-type': 'application/json' },
            body: body === undefined ? undefined : JSON.stringify(body),
            signal: AbortSignal.timeout(60000),
        });
        const answer = await response.json();
        if (answer.value && answer.value.error) {
            throw new Error(`WebDriver ${path}: ${answer.value.error}: ${answer.value.message}`);
        }
        return answer.value;
    };
    const end = () => {
        try {
            process.kill(-driver.pid, 'SIGKILL');
        } catch {
            // already gone
        }
    };
    let opened = null;
    try {
        const deadline = performance.now() + 20000;
        for (;;) {
            try {
                opened = await call('POST', '/session', {
                    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: browser, args: browserArgs } } },
                });
                break;
            } catch (error) {
                if (performance.now() > deadline) {
                    throw error;
                }
                await new Promise((resolve) => setTimeout(resolve, 200));
            }
        }
    } catch (error) {
        end();
        throw error;
    }
    const id = opened.sessionId;
    const script = (body, ...args) => call('POST', `/session/${id}/execute/sync`, { script: body, args });
    return {
        call: (method, path, body) => call(method, `/session/${id}${path}`, body),
        script,
        // A mouse's press and release at the element's point (x, y) from its middle: real
        // input, which carries the user's activation.
        async tap(selector, x = 0, y = 0) {
            const element = await call('POST', `/session/${id}/element`, { using: 'css selector', value: selector });
            await call('POST', `/session/${id}/actions`, {
                actions: [{
                    type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                        { type: 'pointerMove', duration: 0, origin: { [ElementKey]: element[ElementKey] }, x, y },
                        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 },
                    ],
                }],
            });
        },
        async close() {
            try {
                await call('DELETE', `/session/${id}`);
            } finally {
                end();
            }
        },
    };
}
