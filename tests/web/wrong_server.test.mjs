// A server set up wrongly for the site: what the page shows instead of a menu that ignores every
// press, and the one wrong setting under which the game still plays.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

import {checked, siteAndBrowser} from './support/fixture.mjs';
import {digitsOf, openGame, pressDigits, readBoard, SITE_DIR, startMatch, waitIdle} from './support/game.mjs';
import {startStaticServer} from './support/static_server.mjs';

const env = siteAndBrowser();

const LOGIN_PAGE = '<!doctype html><html><body><form>ログイン</form></body></html>';
const wasm = readFileSync(`${SITE_DIR}mirupot.wasm`);

// A page on a server that answers `answer(path)` where it is set; what it shows after at most
// five seconds.
async function withServer(options, body) {
    const server = await startStaticServer(SITE_DIR, options);
    try {
        await checked(await openGame(env.browser, server.url, {wait: false}), async (session) => {
            await session.page.goto(server.url);
            await body(session);
        });
    } finally {
        await server.close();
    }
}

async function failure(page) {
    const box = page.locator('#failed');
    await box.waitFor({state: 'visible', timeout: 5000});
    return {
        heading: await box.locator('h1').textContent(),
        why: await box.locator('.why').textContent(),
        advice: await box.locator('p:not(.why)').textContent(),
        menuShown: await page.locator('section[data-window="Form1"]').isVisible(),
    };
}

const CASES = [
    {
        name: 'mirupot.wasm missing (IIS answers 404 for a type it does not know)',
        answer: (path) =>
            path === '/mirupot.wasm' && {status: 404, type: 'text/html', body: 'Not Found'},
        why: 'mirupot.wasm が サーバーに ありません（HTTP 404）。',
    },
    {
        name: 'a page in place of mirupot.wasm (a learning platform\'s log-in page)',
        answer: (path) =>
            path === '/mirupot.wasm' && {type: 'text/html; charset=utf-8', body: LOGIN_PAGE},
        why: 'サーバーが mirupot.wasm を application/wasm ではなく text/html として 送りました。',
    },
    {
        name: 'mirupot.wasm cut off with the right type',
        answer: (path) => path === '/mirupot.wasm' &&
            {type: 'application/wasm', body: wasm.subarray(0, wasm.length >> 1)},
        why: /^mirupot\.wasm を 実行できませんでした（.+）。$/,
    },
    {
        name: 'mirupot.js missing',
        answer: (path) =>
            path === '/mirupot.js' && {status: 404, type: 'text/plain', body: 'not found'},
        why: 'mirupot.js を サーバーから 読み込めませんでした。',
    },
    {
        name: 'a policy without \'wasm-unsafe-eval\'',
        headers: {'Content-Security-Policy': 'default-src \'self\'; script-src \'self\''},
        why: /^mirupot\.wasm を 実行できませんでした（.*(eval|WebAssembly).*）。$/,
    },
];

for (const {name, answer, headers, why} of CASES) {
    test(
        `${name}: the page says what failed and what to do, and no menu is left`, {timeout: 30000},
        () => withServer({answer, headers}, async ({page}) => {
            const shown = await failure(page);
            assert.equal(shown.heading, 'ミルポットを はじめられません');
            if (typeof why === 'string')
                assert.equal(shown.why, why);
            else
                assert.match(shown.why, why);
            assert.match(
                shown.advice, /\.wasm の ファイルは application\/wasm として 送る/);
            assert.equal(shown.menuShown, false, 'the menu is hidden');
        }));
}

test(
    'mirupot.wasm sent as application/octet-stream: the game starts and plays all the same',
    {timeout: 30000},
    () => withServer(
        {
            answer: (path) =>
                path === '/mirupot.wasm' && { type: 'application/octet-stream', body: wasm }
        },
        async (session) => {
            const {page} = session;
            await page.locator('html[data-ready="1"]').waitFor({state: 'attached'});
            const board = await startMatch(page, 'Form5');
            await pressDigits(page, 'Form5', digitsOf(board.multiplicand * board.multiplier));
            await waitIdle(page);
            assert.equal((await readBoard(page, 'Form5')).counter, '2');
            assert.equal(await page.locator('#failed').isVisible(), false);
        }));
