// A static file server for trying the site on this machine: node serve.mjs DIR [PORT].
// Serves DIR at http://127.0.0.1:PORT/ (PORT 0: any free port), gzip where the browser takes
// it, and nothing outside DIR. Prints the address once it listens. Like the usual web servers it
// sends Last-Modified and answers a revalidation with 304, so the browser keeps what it has.
import {createReadStream, promises as fs} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {createGzip} from 'node:zlib';

const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] ?? 8000);

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.wav': 'audio/wav',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
};
const compressible =
    new Set(['.html', '.css', '.js', '.mjs', '.wasm', '.svg', '.webmanifest', '.json']);

async function fileOf(urlPath) {
    let path;
    try {
        path = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    const full = normalize(join(root, path));
    if (full !== root && !full.startsWith(root + sep)) return null;
    const stat = await fs.stat(full).catch(() => null);
    if (stat && stat.isDirectory()) return fileOf(urlPath.replace(/\/?$/, '/index.html'));
    return stat && stat.isFile() ? {full, stat} : null;
}

const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const file =
        request.method === 'GET' || request.method === 'HEAD' ? await fileOf(url.pathname) : null;
    if (!file) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
        return;
    }
    const ext = extname(file.full).toLowerCase();
    const modified = new Date(Math.floor(file.stat.mtimeMs / 1000) * 1000);
    const headers = {
        'Content-Type': types[ext] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Last-Modified': modified.toUTCString()
    };
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (since >= modified.getTime()) {
        response.writeHead(304, headers).end();
        return;
    }
    const gzip = compressible.has(ext) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    if (request.method === 'HEAD') return response.end();
    const stream = createReadStream(file.full);
    (gzip ? stream.pipe(createGzip()) : stream).pipe(response);
});

server.listen(port, '127.0.0.1', () => {
    console.log(`MIRUPOT: http://127.0.0.1:${server.address().port}/`);
});
