// Chromium over a plain DevTools connection (its debugging pipe), with no playwright attached.
// Playwright emulates focus on every page it drives, so such a page stays 'visible' whatever
// comes to the front; a page driven this way is hidden when another tab opens in its window,
// as a pupil's is.
import {spawn} from 'node:child_process';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {CHROMIUM_ARGS, findChromium} from './chromium.mjs';
import {evaluate as evaluateIn} from './devtools.mjs';
import {JOURNAL_SCRIPT} from './journal.mjs';

// Starts the browser; resolves to { send(method, params, sessionId), on(method, listener),
// close() }.
export async function launchPlainChromium() {
    const profile = await mkdtemp(join(tmpdir(), 'mirupot-plain-'));
    const browser = spawn(
        findChromium(),
        [
            ...CHROMIUM_ARGS, '--no-sandbox', `--user-data-dir=${profile}`,
            '--remote-debugging-pipe', 'about:blank'
        ],
        {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
    const [, , , toBrowser, fromBrowser] = browser.stdio;
    let next = 0;
    const waiting = new Map();
    const listeners = new Map();
    let buffered = '';
    fromBrowser.on('data', (chunk) => {
        buffered += chunk.toString('utf8');
        let end;
        while ((end = buffered.indexOf('\0')) >= 0) {
            const message = JSON.parse(buffered.slice(0, end));
            buffered = buffered.slice(end + 1);
            if (message.id !== undefined && waiting.has(message.id)) {
                const {done, fail, method} = waiting.get(message.id);
                waiting.delete(message.id);
                if (message.error)
                    fail(new Error(`${method}: ${message.error.message}`));
                else
                    done(message.result);
            } else if (message.method) {
                for (const listener of listeners.get(message.method) ?? [])
                    listener(message.params, message.sessionId);
            }
        }
    });
    const send = (method, params = {}, sessionId = undefined) => new Promise((done, fail) => {
        const id = ++next;
        waiting.set(id, {done, fail, method});
        toBrowser.write(JSON.stringify({id, method, params, sessionId}) + '\0');
    });
    const on = (method, listener) => {
        if (!listeners.has(method)) listeners.set(method, []);
        listeners.get(method).push(listener);
    };
    const close = async () => {
        await send('Browser.close').catch(() => {});
        await new Promise((done) => {
            if (browser.exitCode !== null) return done();
            browser.once('exit', done);
            setTimeout(() => browser.kill(), 5000);
        });
        await rm(profile, {recursive: true, force: true});
    };
    return {send, on, close};
}

// A tab of the game at url: { targetId, cdp (send for devtools.mjs), journal, evaluate(expression)
// }. The journal holds the page's console lines, as the playwright tests' sessions do.
export async function openPlainTab(browser, url) {
    const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await browser.send('Target.attachToTarget', {targetId, flatten: true});
    const cdp = {send: (method, params) => browser.send(method, params, sessionId)};
    const journal = [];
    browser.on('Runtime.consoleAPICalled', (params, from) => {
        if (from !== sessionId) return;
        journal.push(params.args.map((arg) => arg.value ?? arg.description ?? '').join(' '));
    });
    await cdp.send('Runtime.enable');
    await cdp.send('Page.enable');
    await cdp.send('Page.addScriptToEvaluateOnNewDocument', {source: JOURNAL_SCRIPT});
    await cdp.send('Page.navigate', {url});
    const evaluate = (expression) => evaluateIn(cdp, expression);
    return {targetId, cdp, journal, evaluate};
}
