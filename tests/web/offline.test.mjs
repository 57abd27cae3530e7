// After one visit the game starts with no network, from the service worker's cache; it is
// installable; it stores nothing but that cache; two tabs each run their own program.
import assert from 'node:assert/strict';
import {readdir} from 'node:fs/promises';
import {relative} from 'node:path';
import {test} from 'node:test';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {digitsOf, openGame, pressDigit, pressDigits, readBoard, showMenu, SITE_DIR, startMatch, tail, waitIdle, wrongFirstDigit,} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';

const env = siteAndBrowser();

async function siteFiles() {
    const entries = await readdir(SITE_DIR, {recursive: true, withFileTypes: true});
    return entries.filter((entry) => entry.isFile())
        .map((entry) => relative(SITE_DIR, `${entry.parentPath ?? entry.path}/${entry.name}`))
        .sort();
}

test(
    'after one visit a reload with the network off starts the game from the cache',
    {timeout: 60000}, async () => {
        const session = await openGame(env.browser);
        const {page, journal, server} = session;
        try {
            const cached = await page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                const names = await caches.keys();
                const cache = await caches.open(names[0]);
                return {names, urls: (await cache.keys()).map((request) => request.url)};
            });
            assert.equal(cached.names.length, 1, `one cache: ${cached.names}`);
            const paths =
                cached.urls.map((url) => new URL(url).pathname.slice(1)).filter(Boolean).sort();
            assert.deepEqual(paths, (await siteFiles()).filter((file) => file !== 'sw.js'));

            // Nothing else stored: no cookies, no local storage, no databases.
            assert.deepEqual(
                await page.evaluate(async () => ({
                                        cookies: document.cookie,
                                        localStorage: localStorage.length,
                                        sessionStorage: sessionStorage.length,
                                        databases: await indexedDB.databases(),
                                    })),
                {cookies: '', localStorage: 0, sessionStorage: 0, databases: []});

            // The server goes away; where the driver can (not WebDriver), the network as well.
            await server.close();
            await session.setOffline?.(true);
            const served = server.requests.length;
            await page.reload();
            await page.waitFor('html[data-ready="1"]', {state: 'attached', timeout: 15000});
            const from = journal.length;
            const board = await startMatch(page, 'Form5');
            const product = board.multiplicand * board.multiplier;
            await pressDigit(page, 'Form5', wrongFirstDigit(product));
            await pressDigits(page, 'Form5', digitsOf(product));
            await waitIdle(page);
            assert.equal((await readBoard(page, 'Form5')).counter, '2');
            const sounds = soundLines(journal.slice(from));
            assert.ok(
                sounds.includes('end BUU.WAV') && sounds.includes('end CLKANS.WAV'),
                sounds.join('\n'));
            assert.ok(!sounds.some((line) => line.startsWith('silent')), sounds.join('\n'));
            assert.equal(server.requests.length, served, 'nothing reached the server');
            await session.settle();
            assert.deepEqual(session.foreignRequests, []);
            assert.deepEqual(session.errors, []);
        } catch (error) {
            error.message += `\n--- the page's journal, last lines:\n${tail(session)}`;
            throw error;
        } finally {
            await session.close();
        }
    });

gameTest(
    env, 'the manifest makes it installable: name, start address, standalone, icons that exist', {},
    async (session) => {
        const {page} = session;
        const href = await page.attribute('link[rel="manifest"]', 'href');
        const base = new URL(href, session.url);
        const manifest = await (await fetch(base.href)).json();
        assert.equal(manifest.name, 'ミルポット');
        assert.ok(['standalone', 'fullscreen'].includes(manifest.display), manifest.display);
        assert.equal(new URL(manifest.start_url, base).href, session.url);
        const sizes = manifest.icons.map((icon) => icon.sizes);
        assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), sizes.join());
        // A launcher that cuts its icons to a shape takes the one drawn for that.
        assert.ok(
            manifest.icons.some((icon) => (icon.purpose ?? '').split(' ').includes('maskable')),
            'no maskable icon');
        // The iPad's home screen takes its own icon.
        const touchIcon = await page.attribute('link[rel="apple-touch-icon"]', 'href');
        for (const src of [...manifest.icons.map((icon) => icon.src), touchIcon]) {
            const response = await fetch(new URL(src, base).href);
            assert.equal(response.status, 200, src);
        }
    });

gameTest(env, 'two tabs of the game each keep their own match', {}, async (session) => {
    const {page} = session;
    const other = await session.newPage();
    await showMenu(other, session.url);

    const here = await startMatch(page, 'Form5');
    const there = await startMatch(other, 'Form5');
    // A right answer in one tab, a wrong digit in the other.
    await pressDigits(page, 'Form5', digitsOf(here.multiplicand * here.multiplier));
    await pressDigit(other, 'Form5', wrongFirstDigit(there.multiplicand * there.multiplier));
    await waitIdle(page);
    await waitIdle(other);
    const hereNow = await readBoard(page, 'Form5');
    const thereNow = await readBoard(other, 'Form5');
    assert.equal(hereNow.counter, '2');
    assert.deepEqual(
        [thereNow.counter, thereNow.multiplicand, thereNow.multiplier],
        ['1', there.multiplicand, there.multiplier]);
    assert.deepEqual(
        hereNow.cells.map((cell) => cell.number), here.cells.map((cell) => cell.number));
    assert.deepEqual(
        thereNow.cells.map((cell) => cell.number), there.cells.map((cell) => cell.number));
});

// The network gone just as the first visit's service worker starts to install: the menu shows,
// nothing is kept. Once the network is back the page tries again, and from then on the game
// starts offline.
gameTest(
    env,
    'a first visit cut short by the network keeps the game for offline use once the network is back',
    {wait: false, beyond: {webkit: 'WebDriver cannot take the network away (navigator.onLine)'}},
    async (session) => {
        const {page, server} = session;
        let cut = false;
        server.drop = (path) => {
            if (path === '/sw.js') {
                cut = true;
                return false;
            }
            return cut;
        };
        await showMenu(page, session.url);
        // Until the page says so, for 15 s at most.
        const until = async (what, pageFunction) => {
            for (const end = Date.now() + 15000; !(await page.evaluate(pageFunction));) {
                if (Date.now() > end) assert.fail(what);
                await new Promise((done) => setTimeout(done, 100));
            }
        };
        // The page asks for its service worker a moment after the menu is ready; from then on
        // the server answers nothing, and the browser is told it is offline.
        for (const end = Date.now() + 15000; !cut;) {
            if (Date.now() > end) assert.fail('the service worker was never asked for');
            await new Promise((done) => setTimeout(done, 50));
        }
        await session.setOffline(true);
        // Time for its install to fail.
        await new Promise((done) => setTimeout(done, 1000));
        await until('the cut-short install left a service worker', async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            return !registration && !navigator.serviceWorker.controller;
        });

        server.drop = () => false;
        await session.setOffline(false);
        await until(
            'no service worker installed once the network was back',
            async () =>
                (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated');

        await server.close();
        await session.setOffline(true);
        await page.reload();
        await page.waitFor('html[data-ready="1"]', {state: 'attached', timeout: 15000});
        const board = await startMatch(page, 'Form5');
        assert.equal(board.counter, '1');
    });
