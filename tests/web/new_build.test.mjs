// A second build copied over the first on the school's server: the next start of the game runs
// it, moving onto it while only the menu shows, and never cutting off a match to do so.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {siteAndBrowser, withGame} from './support/fixture.mjs';
import {clickMenu, digitsOf, pressDigits, readBoard, readWindow, showMenu, SITE_DIR, startMatch, waitIdle} from './support/game.mjs';

const env = siteAndBrowser();
const SOURCE = fileURLToPath(new URL('../../platform/web/', import.meta.url));
const FIRST = '   VER1.0';
const SECOND = '   VER2.0';

// The first build in a folder of its own, served as a school's server would, on its first
// visit: body(session, dir) once its service worker has the site and controls the page.
async function deployed(serverOptions, body) {
    const dir = await mkdtemp(join(tmpdir(), 'mirupot-site-'));
    try {
        await cp(SITE_DIR, dir, {recursive: true});
        await withGame(env, {site: dir, server: serverOptions}, async (session) => {
            await session.page.waitForFunction(
                () => navigator.serviceWorker.controller !== null, null, {timeout: 15000});
            assert.equal(await caption(session.page), FIRST);
            await body(session, dir);
        });
    } finally {
        await rm(dir, {recursive: true, force: true});
    }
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

test(
    'the next start after a deploy runs the new build, and plays', {timeout: 60000},
    () => deployed({}, async (session, dir) => {
        const {page} = session;
        await deploySecond(dir);
        await showMenu(page, session.url);
        await page.waitForFunction(
            (second) =>
                document.querySelector('[data-window="Form1"] .caption')?.textContent === second &&
                document.documentElement.dataset.ready === '1',
            SECOND, {timeout: 15000});
        const board = await startMatch(page, 'Form5');
        await pressDigits(page, 'Form5', digitsOf(board.multiplicand * board.multiplier));
        await waitIdle(page);
        assert.equal((await readBoard(page, 'Form5')).counter, '2');
        // The first build's cache is gone.
        assert.equal((await page.evaluate(() => caches.keys())).length, 1);
    }));

test(
    'a new build found during a match leaves the match alone; the start after it has the build',
    {timeout: 60000}, async () => {
        // The server holds back the new service worker until the match is under way.
        let release = () => {};
        let holding = false;
        const gate = new Promise((done) => {
            release = done;
        });
        const holdNewWorker = {
            answer: async (path) => {
                if (path === '/sw.js' && holding) await gate;
                return null;
            }
        };
        try {
            await deployed(holdNewWorker, async (session, dir) => {
                const {page} = session;
                await deploySecond(dir);
                holding = true;
                await showMenu(page, session.url);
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
                await page.sleep(500);
                assert.equal(await page.evaluate(() => window.__sameStart), true, 'not reloaded');
                assert.deepEqual(await readWindow(page, 'Form5'), during);
                await clickMenu(page, 'Form5', 'MENU_END');
                await waitIdle(page);
                await page.sleep(500);
                assert.equal(await page.evaluate(() => window.__sameStart), true, 'not reloaded');
                assert.equal(await caption(page), FIRST);

                await showMenu(page, session.url);
                assert.equal(await caption(page), SECOND);
            });
        } finally {
            release();
        }
    });
