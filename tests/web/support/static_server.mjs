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

// A script put first into every HTML page served: how a test watches a browser that runs no
// script of its own before the page's. Inline, so that a page kept by the service worker
// brings it along offline; as a file of the site where a policy forbids inline scripts.
const INJECTED_PATH = '/__watch.js';

function withScript(html, script, policy) {
    const tag = policy ? `<script src="${INJECTED_PATH}"></script>` : `<script>${script}</script>`;
    const charset = /<meta charset[^>]*>/i.exec(html);
    if (charset) return html.replace(charset[0], charset[0] + tag);
    return html.replace(/<head[^>]*>/i, (head) => head + tag);
}

// Starts serving `folder`. With gzip, compressible files go out gzip-encoded when the browser
// asks for it (as most web servers are set up). `headers` go with every answer (a school's
// policy); `answer(path)` may stand in for the folder, as a wrongly set up server would: it
// returns (or promises) {status, type, body} for that path, or nothing to serve the file.
// `routes` ([RegExp, handler] pairs, tried on the path in order) answer in place of the files:
// handler(request, response, serveFile). `inject` is the text of a script put into every page.
// Resolves to { url, close, requests, drop }: requests lists every path asked for, in order;
// drop, when set, which of them get no answer.
export async function startStaticServer(
    folder, {gzip = false, headers: always = {}, answer, routes = [], inject = null} = {}) {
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
        const path = request.url.split('?')[0];
        const route = routes.find(([pattern]) => pattern.test(path));
        if (route) {
            await route[1](request, response, () => serveFile(request, response));
            return;
        }
        await serveFile(request, response);
    });
    const serveFile = async (request, response) => {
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
        if (inject !== null && request.url.split('?')[0] === INJECTED_PATH) {
            response.writeHead(200, {...always, 'Content-Type': 'text/javascript; charset=utf-8'});
            response.end(inject);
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
        if (inject !== null && type.startsWith('text/html')) {
            const policy = 'Content-Security-Policy' in headers;
            const body = Buffer.from(withScript(await readFile(file, 'utf8'), inject, policy));
            headers['Content-Length'] = body.length;
            response.writeHead(200, headers);
            response.end(request.method === 'HEAD' ? undefined : body);
            return;
        }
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
    };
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
