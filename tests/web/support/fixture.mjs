// One browser per test file, in the engine MIRUPOT_BROWSER names; one fresh profile and server
// per test.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {ENGINE, launchEngine} from './engine.mjs';
import {openGame, requireSite, tail} from './game.mjs';

export {ENGINE};

export function siteAndBrowser() {
    const env = {engine: ENGINE};
    before(async () => {
        requireSite();
        env.browser = await launchEngine();
    });
    after(async () => {
        await env.browser?.close();
    });
    return env;
}

// Runs body on a fresh page of the game and closes it. Whatever body does, no request may leave
// the site's origin and the page may throw nothing. On failure the end of the page's journal is
// shown. Where the engine itself lost the page (WebKitGTK's web process crashed or stopped
// answering, which its driver reports by ending the session, or its driver failed a press
// without a word), the test runs once more on a fresh page, and says so (a diagnostic of the
// test `context`).
export async function withGame(env, options, body, context = null) {
    try {
        await withGameOnce(env, options, body);
    } catch (error) {
        if (!error.engineLost) throw error;
        const note = `${ENGINE} lost the page (${error.engineLost}); the test runs again`;
        if (context)
            context.diagnostic(note);
        else
            console.log(`# ${note}`);
        await withGameOnce(env, options, body);
    }
}

async function withGameOnce(env, options, body) {
    const session = await openGame(env.browser, options);
    try {
        await body(session);
        await session.settle();
        assert.deepEqual(session.foreignRequests, [], 'requests outside the site');
        assert.deepEqual(session.errors, [], 'errors on the page');
    } catch (error) {
        await session.settle().catch(() => {});
        error.message += `\n--- the page's journal, last lines:\n${tail(session)}`;
        if (session.engineLost) error.engineLost = session.engineLost;
        throw error;
    } finally {
        // A session the engine lost cannot be ended cleanly.
        await session.close().catch((error) => {
            if (!session.engineLost) throw error;
        });
    }
}

// `beyond` names, per engine, what its driver cannot do at all that a test needs: there the test
// is reported skipped with that reason (node:test's skip option).
export function skipWhere(beyond = {}) {
    const what = beyond[ENGINE];
    return what ? `beyond ${ENGINE === 'webkit' ? 'WebDriver' : ENGINE}: ${what}` : false;
}

// A test on a fresh page of the game, checked as above, skipped where `options.beyond` says.
export function gameTest(env, name, options, body) {
    test(
        name, {timeout: options.timeout ?? 60000, skip: skipWhere(options.beyond)},
        (context) => withGame(env, options, body, context));
}
