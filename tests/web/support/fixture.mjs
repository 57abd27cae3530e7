// One server and one headless Chromium per test file; one fresh browser context per test.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launchChromium} from './chromium.mjs';
import {openGame, requireSite, SITE_DIR, tail} from './game.mjs';
import {startStaticServer} from './static_server.mjs';

export function siteAndBrowser(launchOptions) {
    const env = {};
    before(async () => {
        requireSite();
        env.server = await startStaticServer(SITE_DIR);
        env.browser = await launchChromium(launchOptions);
    });
    after(async () => {
        await env.browser?.close();
        await env.server?.close();
    });
    return env;
}

// Runs body on a session (openGame's) and closes its context. Whatever body does, no request may
// leave the site's origin and the page may throw nothing. On failure the end of the page's
// journal is shown.
export async function checked(session, body) {
    try {
        await body(session);
        assert.deepEqual(session.foreignRequests, [], 'requests outside the site');
        assert.deepEqual(session.errors, [], 'errors on the page');
    } catch (error) {
        error.message += `\n--- the page's journal, last lines:\n${tail(session)}`;
        throw error;
    } finally {
        await session.context.close();
    }
}

// A test on a fresh page of the game, checked as above.
export function gameTest(env, name, options, body) {
    test(
        name, {timeout: options.timeout ?? 60000},
        async () => checked(await openGame(env.browser, env.server.url, options), body));
}
