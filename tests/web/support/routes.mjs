// What the server answers in place of a file, for the routes of startStaticServer: the same
// request spoilt or held the same way in every browser, service worker fetches included.

// A fixed answer.
export function answer({status = 200, type = 'text/plain', body = ''}) {
    return (request, response) => {
        response.writeHead(status, {'Content-Type': type, 'Cache-Control': 'no-cache'});
        response.end(request.method === 'HEAD' ? undefined : body);
    };
}

// The connection dropped without an answer: the browser sees a network error.
export function cutOff() { return (request) => request.socket.destroy(); }

// A route's file held back until `release()`: {route, release}.
export function heldBack() {
    let release;
    const released = new Promise((done) => {
        release = done;
    });
    return {route: heldUntil(released), release};
}

// The file served once `released` has resolved.
export function heldUntil(released) {
    return async (request, response, serveFile) => {
        await released;
        await serveFile();
    };
}
