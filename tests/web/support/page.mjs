// What a test does on a page, the same in every browser. An engine's page gives the primitives
// (evaluate, mouseClick, tap, press, goto, reload, setViewport, screenshot, byRole, quietBox);
// everything else is built here on them, so that both engines wait and click alike.
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Where an element stands and whether a pupil could see it, read in the page.
function stateOf(selector) {
    const element = document.querySelector(selector);
    if (!element) return {state: 'detached'};
    const r = element.getBoundingClientRect();
    // A hidden window may keep its layout undrawn (content-visibility): its boxes keep their size.
    const shown = r.width > 0 && r.height > 0 &&
        getComputedStyle(element).visibility !== 'hidden' && !element.closest('[hidden]') &&
        (!element.checkVisibility || element.checkVisibility());
    return {
        state: shown ? 'visible' : 'hidden',
        box: {x: r.x, y: r.y, width: r.width, height: r.height},
    };
}

// A selector for this one element, from the document's root down (run in the page).
export function pathOf(element) {
    const steps = [];
    for (let e = element; e.parentElement; e = e.parentElement)
        steps.unshift(`${e.localName}:nth-child(${[...e.parentElement.children].indexOf(e) + 1})`);
    return [':root', ...steps].join(' > ');
}

const REACHED = {
    attached: (state) => state !== 'detached',
    visible: (state) => state === 'visible',
    hidden: (state) => state !== 'visible',
};

export class Page {
    // How often the test has resized the viewport: what was measured before may have moved.
    resizes = 0;

    async waitForFunction(fn, arg, {timeout = 15000, polling = 10} = {}) {
        const end = Date.now() + timeout;
        let failure = null;
        for (;;) {
            // A read between two documents fails; the next one finds the new document.
            const value = await this.evaluate(fn, arg).then(
                (value) => {
                    failure = null;
                    return value;
                },
                (error) => {
                    failure = error;
                    return false;
                });
            if (value) return value;
            if (Date.now() > end)
                throw new Error(
                    `not so after ${timeout} ms: ${fn}` +
                    (failure ? ` (the page could not be read: ${failure.message})` : ''));
            await sleep(polling);
        }
    }

    async waitFor(selector, {state = 'visible', timeout = 15000} = {}) {
        const end = Date.now() + timeout;
        for (;;) {
            const now = await this.evaluate(stateOf, selector).catch(() => ({state: 'unknown'}));
            if (now.state !== 'unknown' && REACHED[state](now.state)) return now.box ?? null;
            if (Date.now() > end) throw new Error(`${selector} not ${state} after ${timeout} ms`);
            await sleep(20);
        }
    }

    // The element's border box in the viewport's CSS pixels, or null when there is none.
    async box(selector) { return (await this.evaluate(stateOf, selector)).box ?? null; }

    async visible(selector) { return (await this.evaluate(stateOf, selector)).state === 'visible'; }

    // A trusted click in the middle of the element, once it shows.
    async click(selector) {
        const box = await this.waitFor(selector, {state: 'visible'});
        await this.mouseClick(box.x + box.width / 2, box.y + box.height / 2);
    }

    // A click that loads a new document: returns once that document is there.
    async clickAway(selector) {
        await this.evaluate(() => {
            window.__mirupotLeaving = true;
        });
        await this.click(selector);
        await this.waitForFunction(
            () => !window.__mirupotLeaving && document.readyState !== 'loading', null,
            {timeout: 15000, polling: 20});
    }

    // The data-control names of the elements under `scope` with this role and accessible name.
    async byRole(scope, role, name) {
        const found = [];
        for (const path of await this.roles(scope, role, name))
            found.push(await this.attribute(path, 'data-control'));
        return found;
    }

    async text(selector) {
        return this.evaluate(
            (selector) => document.querySelector(selector)?.textContent ?? null, selector);
    }

    async attribute(selector, name) {
        return this.evaluate(
            ([selector, name]) => document.querySelector(selector)?.getAttribute(name) ?? null,
            [selector, name]);
    }

    async count(selector) {
        return this.evaluate((selector) => document.querySelectorAll(selector).length, selector);
    }

    async sleep(ms) { await sleep(ms); }

    // Waits for the page to have drawn what it has been given: two animation frames.
    async frames() {
        await this.evaluate(
            () => new Promise(
                (done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
    }
}
