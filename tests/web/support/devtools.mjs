// Finding elements, pressing them and running an expression through the DevTools protocol
// alone. Every script that playwright runs in a page counts as a user gesture, which would defeat
// a test of the autoplay rules, and its helper script listens to every press; reading the DOM
// tree this way runs no script.
async function nodeOf(cdp, selector) {
    const {root} = await cdp.send('DOM.getDocument', {depth: 0});
    const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector});
    return nodeId;
}

export async function waitForElement(cdp, selector, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
        if (await nodeOf(cdp, selector)) return;
        if (Date.now() > end) throw new Error(`no ${selector} after ${timeout} ms`);
        await new Promise((done) => setTimeout(done, 50));
    }
}

// The centre of an element's border box, in the viewport's CSS pixels.
export async function centreOf(cdp, selector) {
    const nodeId = await nodeOf(cdp, selector);
    if (!nodeId) throw new Error(`no ${selector}`);
    const {model} = await cdp.send('DOM.getBoxModel', {nodeId});
    const quad = model.border;
    return {
        x: (quad[0] + quad[2] + quad[4] + quad[6]) / 4,
        y: (quad[1] + quad[3] + quad[5] + quad[7]) / 4
    };
}

// A trusted click at the centre of a point, as centreOf gives it.
export async function clickAt(cdp, {x, y}) {
    const mouse = {x, y, button: 'left', clickCount: 1};
    await cdp.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x, y});
    await cdp.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...mouse});
    await cdp.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...mouse});
}

// The value of an expression in the page, a promise's awaited.
export async function evaluate(cdp, expression) {
    const {result, exceptionDetails} =
        await cdp.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
}
