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

// A route's file held back until `release()`: {route, release}. Each fresh page of the game holds
// it back again (openGame), so that a test run once more after the engine lost the page finds the
// file held as the first run did, not released by it.
export function heldBack() {
    let released;
    let release;
    const route = async (request, response, serveFile) => {
        await released;
        await serveFile();
    };
    route.holdAgain = () => {
        released = new Promise((done) => {
            release = done;
        });
    };
    route.holdAgain();
    return {route, release: () => release()};
}
