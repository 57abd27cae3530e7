// A second build copied over the first on the school's server: the next start of the game runs
// it, moving onto it while only the menu shows, and never cutting off a match to do so.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {checked, siteAndBrowser} from './support/fixture.mjs';
import {digitsOf, openGame, pressDigits, readBoard, readWindow, showMenu, SITE_DIR, startMatch, waitIdle} from './support/game.mjs';
import {startStaticServer} from './support/static_server.mjs';

const env = siteAndBrowser();
const SOURCE = fileURLToPath(new URL('../../platform/web/', import.meta.url));
const FIRST = '   VER1.0';
const SECOND = '   VER2.0';

// The first build in a folder of its own, served as a school's server would.
async function deployedSite(options = {}) {
    const dir = await mkdtemp(join(tmpdir(), 'mirupot-site-'));
    await cp(SITE_DIR, dir, {recursive: true});
    const server = await startStaticServer(dir, options);
    return {dir, server};
}

// The second build: the menu's caption changed, and its service worker written by the build's
// own step, with the cache name that the changed files give it.
async function deploySecond(dir) {
    const page = join(dir, 'index.html');
    const html = await readFile(page, 'utf8');
    assert.ok(html.includes(`>${FIRST}<`), 'the first build shows its caption');
    await writeFile(page, html.replace(`>${FIRST}<`, `>${SECOND}<`));
    execFileSync(
        'cmake',
        [`-DSITE=${dir}`, `-DTEMPLATE=${SOURCE}sw.js.in`, '-P', `${SOURCE}service_worker.cmake`]);
}

const caption = async (page) => (await readWindow(page, 'Form1')).caption;

// The first visit, until its service worker has the site and controls the page.
async function firstVisit(server) {
    const session = await openGame(env.browser, server.url);
    await session.page.waitForFunction(
        () => navigator.serviceWorker.controller !== null, null, {timeout: 15000});
    assert.equal(await caption(session.page), FIRST);
    return session;
}

test('the next start after a deploy runs the new build, and plays', {timeout: 60000}, async () => {
    const {dir, server} = await deployedSite();
    try {
        await checked(await firstVisit(server), async (session) => {
            const {page} = session;
            await deploySecond(dir);
            await showMenu(page, server.url);
            await page.waitForFunction(
                (second) =>
                    document.querySelector('[data-window="Form1"] .caption')?.textContent ===
                        second &&
                    document.documentElement.dataset.ready === '1',
                SECOND, {timeout: 15000});
            const board = await startMatch(page, 'Form5');
            await pressDigits(page, 'Form5', digitsOf(board.multiplicand * board.multiplier));
            await waitIdle(page);
            assert.equal((await readBoard(page, 'Form5')).counter, '2');
            // The first build's cache is gone.
            assert.equal((await page.evaluate(() => caches.keys())).length, 1);
        });
    } finally {
        await server.close();
        await rm(dir, {recursive: true, force: true});
    }
});

test(
    'a new build found during a match leaves the match alone; the start after it has the build',
    {timeout: 60000}, async () => {
        // The server holds back the new service worker until the match is under way.
        let release = () => {};
        let holding = false;
        const gate = new Promise((done) => {
            release = done;
        });
        const {dir, server} = await deployedSite({
            answer: async (path) => {
                if (path === '/sw.js' && holding) await gate;
                return null;
            }
        });
        try {
            await checked(await firstVisit(server), async (session) => {
                const {page} = session;
                await deploySecond(dir);
                holding = true;
                await showMenu(page, server.url);
                await page.evaluate(() => {
                    window.__sameStart = true;
                    window.__takenOver = new Promise(
                        (done) => navigator.serviceWorker.addEventListener(
                            'controllerchange', () => done(true)));
                });
                const board = await startMatch(page, 'Form5');
                await pressDigits(page, 'Form5', digitsOf(board.multiplicand * board.multiplier));
                await waitIdle(page);
                const during = await readWindow(page, 'Form5');

                release();
                assert.equal(await page.evaluate(() => window.__takenOver), true);
                // A moment for a move that must not come; then back to the menu, the match kept.
                await page.waitForTimeout(500);
                assert.equal(await page.evaluate(() => window.__sameStart), true, 'not reloaded');
                assert.deepEqual(await readWindow(page, 'Form5'), during);
                await page.locator('section[data-window="Form5"] nav [data-menu="MENU_END"]')
                    .click();
                await waitIdle(page);
                await page.waitForTimeout(500);
                assert.equal(await page.evaluate(() => window.__sameStart), true, 'not reloaded');
                assert.equal(await caption(page), FIRST);

                await showMenu(page, server.url);
                assert.equal(await caption(page), SECOND);
            });
        } finally {
            release();
            await server.close();
            await rm(dir, {recursive: true, force: true});
        }
    });
