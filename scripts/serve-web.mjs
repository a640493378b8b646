// A small static server for the browser build, on 127.0.0.1 only, compressing with gzip as
// web servers do for a browser that takes it.
//   node scripts/serve-web.mjs [FOLDER] [PORT]   (defaults: build/web, a free port)
// It prints the page's address. The tests start it in-process with startServer.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// Pictures are compressed already.
const Compressed = new Set(['.png']);

// Resolves with { server, url } once listening; port 0 takes a free one.
export function startServer(folder, port = 0) {
    const root = resolve(folder);
    // Each file compressed once for as long as it stays the same.
    const gzipped = new Map();
    const compress = async (file, body) => {
        const { mtimeMs, size } = await stat(file);
        const key = `${file} ${mtimeMs} ${size}`;
        if (!gzipped.has(key)) {
            gzipped.set(key, gzipSync(body, { level: 9 }));
        }
        return gzipped.get(key);
    };
    const server = createServer(async (request, response) => {
        // A path that is no URL, or whose escapes make no UTF-8 (GET /%), is the client's
        // fault: it gets 400 and the server goes on.
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        } catch {
            response.writeHead(400).end();
            return;
        }
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            let body = await readFile(file);
            const headers = {
                'Content-Type': Types[extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-store',
                Vary: 'Accept-Encoding',
            };
            if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && !Compressed.has(extname(file))) {
                body = await compress(file, body);
                headers['Content-Encoding'] = 'gzip';
            }
            headers['Content-Length'] = body.length;
            response.writeHead(200, headers);
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => {
            done({ server, url: `http://127.0.0.1:${server.address().port}/` });
        });
    });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const folder = process.argv[2] || 'build/web';
    const port = Number(process.argv[3] || 0);
    const { url } = await startServer(folder, port);
    console.log(`serving ${folder} at ${url}`);
}
