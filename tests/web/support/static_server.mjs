// A static file server on 127.0.0.1 for the browser tests and the benchmark: serves one folder
// as any school's web server would, on a port the system picks.
import {createReadStream} from 'node:fs';
import {readFile, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = new Map([
    ['.html', 'text/html; charset=utf-8'],
    ['.css', 'text/css; charset=utf-8'],
    ['.js', 'text/javascript; charset=utf-8'],
    ['.mjs', 'text/javascript; charset=utf-8'],
    ['.wasm', 'application/wasm'],
    ['.json', 'application/json'],
    ['.webmanifest', 'application/manifest+json'],
    ['.svg', 'image/svg+xml'],
    ['.png', 'image/png'],
    ['.wav', 'audio/wav'],
]);

function typeOf(path) {
    return TYPES.get(extname(path).toLowerCase()) ?? 'application/octet-stream';
}

// The file a request path names, or null when it would leave the root.
function fileFor(root, urlPath) {
    let path;
    try {
        path = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
        return null;
    }
    if (path.includes('\0')) return null;
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(root, '.' + path);
    return file === root || file.startsWith(root + sep) ? file : null;
}

// Starts serving `folder`. With gzip, compressible files go out gzip-encoded when the browser
// asks for it (as most web servers are set up). `headers` go with every answer (a school's
// policy); `answer(path)` may stand in for the folder, as a wrongly set up server would: it
// returns (or promises) {status, type, body} for that path, or nothing to serve the file. Resolves
// to { url, close, requests, drop }: requests lists every path asked for, in order; drop, when
// set, which of them get no answer.
export async function startStaticServer(folder, {gzip = false, headers: always = {}, answer} = {}) {
    const root = resolve(folder);
    const requests = [];
    const gzipped = new Map();
    const control = {drop: () => false};
    const server = createServer(async (request, response) => {
        requests.push(request.url);
        // The network gone: the connection drops without an answer.
        if (control.drop(request.url)) {
            request.socket.destroy();
            return;
        }
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405).end();
            return;
        }
        const special = answer && (await answer(request.url.split('?')[0]));
        if (special) {
            response.writeHead(special.status ?? 200, {...always, 'Content-Type': special.type});
            response.end(request.method === 'HEAD' ? undefined : special.body);
            return;
        }
        const file = fileFor(root, request.url);
        const info = file && (await stat(file).catch(() => null));
        if (!info || !info.isFile()) {
            response.writeHead(404, {...always, 'Content-Type': 'text/plain'}).end('not found');
            return;
        }
        const type = typeOf(file);
        const headers = {...always, 'Content-Type': type, 'Cache-Control': 'no-cache'};
        const compressible = !type.startsWith('image/png') && !type.startsWith('application/octet');
        if (gzip && compressible && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            let body = gzipped.get(file);
            if (!body) {
                body = gzipSync(await readFile(file), {level: 9});
                gzipped.set(file, body);
            }
            headers['Content-Encoding'] = 'gzip';
            headers['Content-Length'] = body.length;
            headers.Vary = 'Accept-Encoding';
            response.writeHead(200, headers);
            response.end(request.method === 'HEAD' ? undefined : body);
            return;
        }
        headers['Content-Length'] = info.size;
        response.writeHead(200, headers);
        if (request.method === 'HEAD')
            response.end();
        else
            createReadStream(file).pipe(response);
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(0, '127.0.0.1', done);
    });
    const {port} = server.address();
    return {
        url: `http://127.0.0.1:${port}/`,
        requests,
        // Set to a function of the request's path that says which requests meet no network.
        set drop(which) { control.drop = which; },
        close: () => new Promise((done) => {
            server.closeAllConnections();
            server.close(() => done());
        }),
    };
}
