// The system's Chromium (Debian's package), headless, driven by playwright-core: no browser is
// downloaded. Each launch gets a fresh temporary profile (user-data-dir) from playwright.
import {accessSync, constants} from 'node:fs';
import {delimiter, join} from 'node:path';
import {chromium} from 'playwright-core';

import {centreOf, waitForElement} from './devtools.mjs';
import {JOURNAL_SCRIPT} from './journal.mjs';
import {Page, pathOf} from './page.mjs';

export function findChromium() {
    for (const dir of (process.env.PATH ?? '').split(delimiter)) {
        if (!dir) continue;
        const candidate = join(dir, 'chromium');
        try {
            accessSync(candidate, constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    return '/usr/bin/chromium';
}

// Quiet and offline but for the page's own origin: no sync, no component or field-trial fetches.
export const CHROMIUM_ARGS = [
    '--headless',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export function launchChromium(options = {}) {
    return chromium.launch({
        executablePath: findChromium(),
        headless: true,
        args: CHROMIUM_ARGS,
        ...options,
    });
}

// A test's page in Chromium: playwright's trusted CDP input, and the page's console as it comes.
class ChromiumPage extends Page {
    constructor(session, page) {
        super();
        this.session = session;
        this.page = page;
        page.on('console', (message) => {
            session.journal.push(message.text());
            session.times.push(performance.now());
        });
        page.on('pageerror', (error) => session.errors.push(String(error)));
    }

    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }

    // Runs a script file in the page, as a script element would.
    async addScript(path) { await this.page.addScriptTag({path}); }

    async waitForFunction(fn, arg, {timeout = 15000, polling = 10} = {}) {
        return (await this.page.waitForFunction(fn, arg, {timeout, polling})).jsonValue();
    }

    async goto(url) { await this.page.goto(url, {waitUntil: 'domcontentloaded'}); }
    async reload() { await this.page.reload({waitUntil: 'domcontentloaded'}); }
    mouseClick(x, y) { return this.page.mouse.click(x, y); }

    async mouseClicks(points) {
        for (const {x, y} of points) await this.page.mouse.click(x, y);
    }
    tap(x, y) { return this.page.touchscreen.tap(x, y); }
    press(key) { return this.page.keyboard.press(key); }
    setViewport(width, height) {
        this.resizes += 1;
        return this.page.setViewportSize({width, height});
    }
    screenshot() { return this.page.screenshot({scale: 'device'}); }

    // A picture of the element alone.
    shotOf(selector) { return this.page.locator(selector).screenshot(); }
    bringToFront() { return this.page.bringToFront(); }
    close() { return this.page.close(); }

    // A selector for each element the selector finds, in document order.
    async all(selector) {
        const paths = [];
        for (const handle of await this.page.locator(selector).elementHandles())
            paths.push(await handle.evaluate(pathOf));
        return paths;
    }

    // A selector for each element under `scope` that the accessibility tree gives this role
    // (and, unless undefined, this accessible name), in document order.
    async roles(scope, role, name) {
        const found =
            this.page.locator(scope).getByRole(role, name === undefined ? {} : {name, exact: true});
        const paths = [];
        for (const handle of await found.elementHandles())
            paths.push(await handle.evaluate(pathOf));
        return paths;
    }

    // The page as under a Windows contrast theme.
    forceColours(on) { return this.page.emulateMedia({forcedColors: on ? 'active' : 'none'}); }

    // The element's node in the accessibility tree: role, name, description, live setting, mark.
    async accessible(selector) {
        const cdp = await this.page.context().newCDPSession(this.page);
        try {
            const {root} = await cdp.send('DOM.getDocument', {depth: 0});
            const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector});
            if (!nodeId) throw new Error(`no ${selector}`);
            const {nodes} =
                await cdp.send('Accessibility.getPartialAXTree', {nodeId, fetchRelatives: false});
            const node = nodes[0];
            const property = (name) => node.properties?.find((p) => p.name === name)?.value.value;
            return {
                role: node.role?.value ?? null,
                name: node.name?.value ?? '',
                description: node.description?.value ?? '',
                live: property('live') ?? 'off',
                checked: property('checked') ?? null,
                ignored: node.ignored,
            };
        } finally {
            await cdp.detach();
        }
    }

    // Reading the DOM without running any script in the page, which would count as a gesture.
    async quietBox(selector, {timeout = 15000} = {}) {
        this.cdp ??= await this.page.context().newCDPSession(this.page);
        await waitForElement(this.cdp, selector, timeout);
        return centreOf(this.cdp, selector);
    }
}

export class ChromiumBrowser {
    static async launch() { return new ChromiumBrowser(await launchChromium()); }

    constructor(browser) { this.browser = browser; }

    // A fresh context (no cache, no service worker) with one page; every request is watched for
    // its origin.
    async open(session, {viewport, device = {}, initScripts = []}) {
        const context = await this.browser.newContext({viewport, ...device});
        context.on('request', (request) => {
            const url = request.url();
            if (url.startsWith('data:')) return;
            if (new URL(url).origin !== session.origin) session.foreignRequests.push(url);
        });
        for (const script of [JOURNAL_SCRIPT, ...initScripts]) await context.addInitScript(script);
        session.chromium = {context};
        session.newPage = async () => new ChromiumPage(session, await context.newPage());
        session.setOffline = (offline) => context.setOffline(offline);
        session.settle = async () => {};
        session.end = () => context.close();
        const page = await context.newPage();
        session.chromium.page = page;
        return new ChromiumPage(session, page);
    }

    close() { return this.browser.close(); }
}
