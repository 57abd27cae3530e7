// Finding elements through the DevTools DOM domain alone. Every script that playwright runs in
// a page counts as a user gesture, which would defeat a test of the autoplay rules; reading the
// DOM tree this way runs no script.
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
