// A static file server for trying the site: node serve.mjs DIR [PORT [HOST]].
// Serves DIR at http://HOST:PORT/ (PORT 0: any free port; HOST 127.0.0.1 unless given, so only
// this machine reaches it; 0.0.0.0 for the tablets on the same network), gzip where the browser
// takes it, and nothing outside DIR. Prints the addresses once it listens. Like the usual web
// servers it sends Last-Modified and answers a revalidation with 304, so the browser keeps what
// it has.
import {createReadStream, promises as fs} from 'node:fs';
import {createServer} from 'node:http';
import {hostname, networkInterfaces} from 'node:os';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {createGzip} from 'node:zlib';

const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] ?? 8000);
const host = process.argv[4] || '127.0.0.1';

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

// The addresses other machines reach it at, where it listens on all of this machine's (a
// link-local IPv6 address would need its interface named: left out).
function addressesOf(listening) {
    if (listening !== '0.0.0.0' && listening !== '::') return [listening];
    const addresses =
        Object.values(networkInterfaces())
            .flat()
            .filter(
                (address) => !address.internal &&
                    (address.family === 'IPv4' || (listening === '::' && !address.scopeid)))
            .map((address) => address.address);
    return addresses.length ? addresses : [hostname()];
}

const urlOf = (address, at) => `http://${address.includes(':') ? `[${address}]` : address}:${at}/`;

server.listen(port, host, () => {
    const {address, port: at} = server.address();
    for (const reached of addressesOf(address)) console.log(`MIRUPOT: ${urlOf(reached, at)}`);
    // A browser keeps a site for offline use only in a secure context: over HTTPS, or from its
    // own machine.
    if (!/^(127\.|::1$|::ffff:127\.)/.test(address))
        console.log(
            'On another machine the game runs over this plain HTTP online only: ' +
            'to keep it for offline use a tablet needs the site over HTTPS.');
});
