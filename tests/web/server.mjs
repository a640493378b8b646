// The page's server, the one make serve-web runs and the one these tests start in-process:
// a request it cannot read gets its status and the server goes on serving.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { connect } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../scripts/serve-web.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const serverScript = join(here, '../../scripts/serve-web.mjs');

export const tests = [];
function test(name, body) {
    tests.push({ name, body });
}

// Request targets a browser never sends, and what the server answers each.
const BadRequests = [
    { target: '/%', status: 400 },
    { target: '/%E0%A4%A', status: 400 },
    { target: '/index.html%', status: 400 },
    { target: 'http://127.0.0.1:port/', status: 400 },
    { target: '/%00', status: 404 },
    { target: '/..%2F..%2Fetc%2Fpasswd', status: 403 },
];

// The status line's code of one request sent as it stands, or null when the connection ends
// without an answer (the server gone).
function statusOf(url, target) {
    const { hostname, port } = new URL(url);
    return new Promise((done, fail) => {
        const socket = connect(Number(port), hostname);
        let answer = '';
        socket.setTimeout(10000, () => socket.destroy(new Error(`no answer to ${target} in 10 s`)));
        socket.on('connect', () => {
            socket.write(`GET ${target} HTTP/1.1\r\nHost: ${hostname}\r\nConnection: close\r\n\r\n`);
        });
        socket.on('data', (bytes) => {
            answer += bytes.toString('latin1');
        });
        socket.on('error', (error) => (error.code === 'ECONNRESET' ? done(null) : fail(error)));
        socket.on('close', () => {
            const code = /^HTTP\/1\.1 (\d+)/.exec(answer);
            done(code ? Number(code[1]) : null);
        });
    });
}

async function assertAnswersAndGoesOn(url, stillRunning) {
    for (const { target, status } of BadRequests) {
        assert.equal(await statusOf(url, target), status, `GET ${target}`);
        assert.ok(stillRunning(), `the server ended after GET ${target}`);
    }
    assert.equal(await statusOf(url, '/'), 200, 'the page after the bad requests');
}

test('the tests\' server answers a request it cannot read and goes on', async ({ webFolder }) => {
    let ended = false;
    const { server, url } = await startServer(webFolder);
    server.on('close', () => {
        ended = true;
    });
    try {
        await assertAnswersAndGoesOn(url, () => !ended);
    } finally {
        server.close();
    }
});

test('make serve-web answers a request it cannot read and goes on', async ({ webFolder }) => {
    // A process group of its own, ended whole whatever happens.
    const child = spawn(process.execPath, [serverScript, webFolder, '0'], {
        detached: true, stdio: ['ignore', 'pipe', 'pipe'],
    });
    let output = '';
    child.stderr.on('data', (bytes) => {
        output += bytes;
    });
    try {
        const url = await new Promise((done, fail) => {
            child.stdout.on('data', (bytes) => {
                output += bytes;
                const address = / at (http:\S+)/.exec(output);
                if (address) {
                    done(address[1]);
                }
            });
            child.on('exit', (code) => fail(new Error(`the server ended with ${code}: ${output}`)));
            setTimeout(() => fail(new Error(`no address from the server in 20 s: ${output}`)), 20000);
        });
        await assertAnswersAndGoesOn(url, () => child.exitCode === null && child.signalCode === null);
    } finally {
        try {
            process.kill(-child.pid, 'SIGKILL');
        } catch {
            // already gone
        }
    }
});
