// WebKitGTK (the engine of every iPad browser) through its W3C WebDriver: WebKitWebDriver drives
// MiniBrowser on a private Xvfb display with a window manager. Actions arrive as trusted input
// at viewport coordinates. WebDriver hears no console and no requests: the page's journal waits
// in a buffer (the server puts the journal script first into the page) and is collected every
// few milliseconds.
import {spawn, spawnSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import webdriver from 'selenium-webdriver';
import input from 'selenium-webdriver/lib/input.js';

import {Page, pathOf} from './page.mjs';

const {Builder, Key} = webdriver;

export const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
export const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Large enough for a 4K display at scale 1 and a tall phone at scale 3.
const SCREEN = '4000x3000x24';

async function startXvfb() {
    const xvfb = spawn(
        'Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp', '-noreset'],
        {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
    const display = await new Promise((done, fail) => {
        let text = '';
        xvfb.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) done(`:${text.trim()}`);
        });
        xvfb.once('exit', (code) => fail(new Error(`Xvfb exited (${code})`)));
    });
    // A window manager, without which MiniBrowser's window cannot go full screen.
    const manager = spawn('openbox', ['--sm-disable'], {
        env: {...process.env, DISPLAY: display},
        stdio: 'ignore',
    });
    const stopManager = stopOnExit(manager);
    const stopXvfb = stopOnExit(xvfb);
    return {
        display,
        stop: () => {
            stopManager();
            stopXvfb();
        }
    };
}

// A helper process ends with the test file, however that ends; MiniBrowser goes with its display.
function stopOnExit(child) {
    const stop = () => child.kill();
    process.once('exit', stop);
    return () => {
        process.off('exit', stop);
        stop();
    };
}

async function freePort() {
    const probe = createServer();
    await new Promise((done) => probe.listen(0, '127.0.0.1', done));
    const {port} = probe.address();
    await new Promise((done) => probe.close(done));
    return port;
}

// MiniBrowser's bars as small as they go: its tool bar would keep the window wider than a phone.
const GTK_CSS = `window > box > *:not(overlay), headerbar, toolbar, toolbar *, entry, button, label,
image {
    min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px;
    -gtk-icon-transform: scale(0.1);
}
`;

// A home of its own for the browser: its settings, and nothing it keeps left behind.
function privateHome() {
    const home = mkdtempSync(join(tmpdir(), 'mirupot-webkit-'));
    mkdirSync(join(home, 'config', 'gtk-3.0'), {recursive: true});
    writeFileSync(join(home, 'config', 'gtk-3.0', 'gtk.css'), GTK_CSS);
    return home;
}

// Where the machine has a desktop portal, GTK starts it for the browser (on a session bus of the
// display's), and its document portal mounts a FUSE file system in the private cache folder,
// busy until unmounted: unmounted first (lazily, the portal may still be running), then removed.
function removeHome(home) {
    for (const line of readFileSync('/proc/mounts', 'utf8').split('\n')) {
        const mountPoint = line.split(' ')[1];
        if (!mountPoint?.startsWith(`${home}/`)) continue;
        if (spawnSync('fusermount3', ['-u', '-z', mountPoint]).status !== 0)
            spawnSync('fusermount', ['-u', '-z', mountPoint]);
    }
    rmSync(home, {recursive: true, force: true});
}

// One WebKitWebDriver holds one session at a time; each device scale has its own (GTK takes
// the scale from its environment, in whole steps).
async function startDriver(display, scale, home) {
    const port = await freePort();
    const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`, '--host=127.0.0.1'], {
        env: {
            ...process.env,
            DISPLAY: display,
            GDK_SCALE: String(scale),
            XDG_CONFIG_HOME: join(home, 'config'),
            XDG_DATA_HOME: join(home, 'data'),
            XDG_CACHE_HOME: join(home, 'cache'),
        },
        stdio: 'ignore',
    });
    const url = `http://127.0.0.1:${port}`;
    const end = Date.now() + 10000;
    for (;;) {
        try {
            if ((await fetch(`${url}/status`)).ok) break;
        } catch {
            // not listening yet
        }
        if (Date.now() > end) throw new Error('WebKitWebDriver did not start');
        await sleep(50);
    }
    return {url, stop: stopOnExit(driver)};
}

const CAPABILITIES = {
    browserName: 'MiniBrowser',
    // The test waits for what it needs itself: a page whose code is held still has its menu.
    pageLoadStrategy: 'none',
    'webkitgtk:browserOptions': {binary: MINIBROWSER, args: ['--automation']},
};

// Playwright's key names, which the test files use, as WebDriver's keys.
const KEYS = {
    Alt: Key.ALT,
    Control: Key.CONTROL,
    Shift: Key.SHIFT,
    Meta: Key.META,
    Escape: Key.ESCAPE,
    Enter: Key.ENTER,
    Tab: Key.TAB,
    Space: Key.SPACE,
    Backspace: Key.BACK_SPACE,
    Delete: Key.DELETE,
    Home: Key.HOME,
    End: Key.END,
    PageUp: Key.PAGE_UP,
    PageDown: Key.PAGE_DOWN,
    ArrowUp: Key.ARROW_UP,
    ArrowDown: Key.ARROW_DOWN,
    ArrowLeft: Key.ARROW_LEFT,
    ArrowRight: Key.ARROW_RIGHT,
    F11: Key.F11,
};

function keyOf(name) {
    if (KEYS[name]) return KEYS[name];
    const code = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(name);
    if (code) return code[1] ? code[1].toLowerCase() : code[2];
    return name;
}

// One page (a tab) of a WebDriver session. The session does one command at a time, on the tab
// it has switched to: every command goes through the session's queue.
class WebKitPage extends Page {
    constructor(session, driver, handle) {
        super();
        this.session = session;
        this.driver = driver;
        this.handle = handle;
        this.polling = this.poll();
    }

    run(command) {
        const {wd} = this.session;
        const result = wd.queue.then(async () => {
            if (wd.current !== this.handle) {
                await this.driver.switchTo().window(this.handle);
                wd.current = this.handle;
            }
            return command(this.driver);
        });
        wd.queue = result.catch(() => {});
        return result.catch((error) => {
            // WebKitWebDriver ends the session when the engine's page has crashed or hung; now
            // and then, while a sound plays, it fails a press with an error that says nothing.
            if (error.name === 'NoSuchSessionError')
                this.session.engineLost ||= error.message || 'its driver ended the session';
            else if (error.name === 'WebDriverError' && !error.message)
                this.session.engineLost ||= 'its driver failed a command without a word';
            throw error;
        });
    }

    // Collects the journal the page has buffered, with the page's own times on this clock.
    async collect() {
        try {
            this.take(await this.run(
                (driver) => driver.executeScript(
                    'const b = window.__mirupotJournal; return b ? b.splice(0) : [];')));
        } catch {
            // between two documents
        }
    }

    take(entries) {
        for (const entry of entries) {
            if (entry.error !== undefined) {
                this.session.errors.push(entry.error);
                continue;
            }
            this.session.journal.push(entry.text);
            this.session.times.push(entry.at - performance.timeOrigin);
        }
    }

    async poll() {
        while (!this.closed) {
            await this.collect();
            await sleep(15);
        }
    }

    // Every read of the page brings the journal up to it: what the page wrote before the value
    // was read is in the journal when the value is back.
    async evaluate(fn, arg) {
        const {value, journal} = await this.run(
            (driver) => driver.executeScript(
                `return Promise.resolve((${fn}).apply(null, arguments)).then((value) => {
                const b = window.__mirupotJournal;
                return {value, journal: b ? b.splice(0) : []};
            });`,
                arg ?? null));
        this.take(journal);
        return value;
    }

    // Runs a script file in the page, as a script element would.
    async addScript(path) {
        const text = await readFile(path, 'utf8');
        await this.run(
            (driver) => driver.executeScript(
                `const script = document.createElement('script');
            script.textContent = arguments[0];
            document.head.append(script);`,
                text));
    }

    // Navigation returns at once (no load strategy); the new document is there when the mark
    // left on the old one has gone.
    async navigate(go) {
        await this.collect();
        await this.run((driver) => driver.executeScript('window.__mirupotLeaving = true;'));
        await this.run(go);
        await this.waitForFunction(
            () => !window.__mirupotLeaving && document.readyState !== 'loading', null,
            {timeout: 15000, polling: 20});
    }

    goto(url) { return this.navigate((driver) => driver.get(url)); }
    reload() { return this.navigate((driver) => driver.navigate().refresh()); }

    mouseClick(x, y) { return this.mouseClicks([{x, y}]); }

    // Clicks one after another in one action sequence, as quick as a pupil's: the pointer jumps
    // (selenium's moves last 100 ms), and no round trip to the driver comes between them.
    mouseClicks(points) {
        return this.run((driver) => {
            let actions = driver.actions();
            for (const {x, y} of points) {
                actions =
                    actions
                        .move({x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0})
                        .press()
                        .release();
            }
            return actions.perform();
        });
    }

    // WebKitGTK's WebDriver delivers a touch pointer as mouse events.
    tap(x, y) {
        return this.run((driver) => {
            const finger = new input.Pointer('finger', input.Pointer.Type.TOUCH);
            return driver.actions()
                .insert(
                    finger, finger.move({
                        x: Math.round(x),
                        y: Math.round(y),
                        origin: input.Origin.VIEWPORT,
                        duration: 0
                    }),
                    finger.press(), finger.release())
                .perform();
        });
    }

    // A key as playwright names it: "3", "Alt+h", "Escape".
    press(key) {
        const parts = key.split('+').map(keyOf);
        return this.run((driver) => {
            let actions = driver.actions();
            for (const part of parts) actions = actions.keyDown(part);
            for (const part of parts.reverse()) actions = actions.keyUp(part);
            return actions.perform();
        });
    }

    // The window is the viewport plus MiniBrowser's bars: sized, measured, sized again.
    async setViewport(width, height) {
        this.resizes += 1;
        let rect = {width, height};
        for (let attempt = 0; attempt < 3; attempt += 1) {
            await this.run((driver) => driver.manage().window().setRect(rect));
            const [w, h] = await this.waitForViewport(width, height);
            if (w === width && h === height) return;
            rect = {width: rect.width + width - w, height: rect.height + height - h};
        }
        throw new Error(`no viewport of ${width}×${height}`);
    }

    async waitForViewport(width, height) {
        let size;
        for (let i = 0; i < 20; i += 1) {
            size = await this.evaluate(() => [innerWidth, innerHeight]);
            if (size[0] === width && size[1] === height) break;
            await sleep(25);
        }
        return size;
    }

    // WebKit's snapshot is of the last frame drawn: the page draws what it has first.
    async screenshot() {
        await this.frames();
        return Buffer.from(await this.run((driver) => driver.takeScreenshot()), 'base64');
    }

    bringToFront() { return this.run(async () => {}); }

    async close() {
        this.closed = true;
        await this.polling;
        await this.run((driver) => driver.close());
        this.session.wd.current = null;
    }

    // WebDriver's accessibility read-out: each candidate's computed role and label.
    async roles(scope, role, name) {
        const kinds = [
            '[data-control]', '[role]', 'button', 'ul', 'ol', 'li', 'h1', 'h2', 'h3', 'dialog',
            'input', 'nav', 'a'
        ];
        return this.run(async (driver) => {
            const found = [];
            const candidates = await driver.findElements(
                webdriver.By.css(kinds.map((kind) => `${scope} ${kind}`).join(', ')));
            for (const element of candidates) {
                try {
                    if ((await element.getAriaRole()) !== role) continue;
                    if (name !== undefined && (await element.getAccessibleName()) !== name)
                        continue;
                } catch {
                    continue;  // not in the accessibility tree (hidden)
                }
                found.push(
                    await driver.executeScript(`return (${pathOf})(arguments[0]);`, element));
            }
            return [...new Set(found)];
        });
    }

    // A selector for each element the selector finds, in document order.
    all(selector) {
        return this.evaluate(
            `(selector) => [...document.querySelectorAll(selector)].map(${pathOf})`, selector);
    }

    // What WebDriver reads of the accessibility tree: the element's computed role and label;
    // an element the tree leaves out has none to read.
    async accessible(selector) {
        return this.run(async (driver) => {
            const element = await driver.findElement(webdriver.By.css(selector));
            try {
                return {role: await element.getAriaRole(), name: await element.getAccessibleName()};
            } catch {
                return {role: null, name: '', ignored: true};
            }
        });
    }

    // WebDriver's scripts do not count as a gesture in WebKit: reading through one is quiet.
    async quietBox(selector, {timeout = 15000} = {}) {
        const box = await this.waitFor(selector, {state: 'attached', timeout});
        return {x: box.x + box.width / 2, y: box.y + box.height / 2};
    }
}

export class WebKitBrowser {
    static async launch() { return new WebKitBrowser(await startXvfb()); }

    constructor(xvfb) {
        this.hearsNoConsole = true;
        this.xvfb = xvfb;
        this.home = privateHome();
        this.drivers = new Map();
        this.sessions = new Set();
    }

    async driverFor(scale) {
        if (!this.drivers.has(scale))
            this.drivers.set(scale, startDriver(this.xvfb.display, scale, this.home));
        return this.drivers.get(scale);
    }

    async open(session, {viewport, device = {}}) {
        const scale = device.deviceScaleFactor ?? 1;
        if (!Number.isInteger(scale))
            throw new Error(`WebKitGTK takes no device scale of ${scale}`);
        const server = await this.driverFor(scale);
        const driver =
            await new Builder().usingServer(server.url).withCapabilities(CAPABILITIES).build();
        session.wd = {queue: Promise.resolve(), current: await driver.getWindowHandle()};
        const pages = [];
        const pageOn = (handle) => {
            const page = new WebKitPage(session, driver, handle);
            pages.push(page);
            return page;
        };
        // A second window rather than a tab: a tab behind another takes no input in MiniBrowser.
        session.newPage = async () => {
            const handle = await session.wd.queue.then(async () => {
                await driver.switchTo().newWindow('window');
                return driver.getWindowHandle();
            });
            session.wd.current = handle;
            return pageOn(handle);
        };
        session.setOffline = null;
        // Every page's journal in, and the requests each document made (Resource Timing: what
        // WebDriver has in place of a request log; a request that failed or that CORS refused, or
        // one the service worker made, leaves no entry there).
        session.settle = async () => {
            for (const page of pages.filter((page) => !page.closed)) {
                await page.collect();
                const urls = await page.evaluate(
                    () => performance.getEntriesByType('resource').map((entry) => entry.name));
                for (const url of urls ?? []) {
                    if (!url.startsWith('data:') && !url.startsWith('blob:') &&
                        new URL(url).origin !== session.origin)
                        session.foreignRequests.push(url);
                }
            }
        };
        session.end = async () => {
            this.sessions.delete(session);
            for (const page of pages) page.closed = true;
            await Promise.all(pages.map((page) => page.polling));
            await driver.quit();
        };
        this.sessions.add(session);
        const page = pageOn(session.wd.current);
        try {
            await page.setViewport(viewport.width, viewport.height);
        } catch (error) {
            await session.end();
            throw error;
        }
        return page;
    }

    // Ends what a test left open, timed out or not.
    async close() {
        await Promise.all([...this.sessions].map((session) => session.end().catch(() => {})));
        for (const driver of this.drivers.values()) (await driver).stop();
        this.xvfb.stop();
        removeHome(this.home);
    }
}
