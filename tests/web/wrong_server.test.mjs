// A server set up wrongly for the site: what the page shows instead of a menu that ignores every
// press, and the one wrong setting under which the game still plays.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {digitsOf, pressDigits, readBoard, SITE_DIR, startMatch, waitIdle} from './support/game.mjs';

const env = siteAndBrowser();

const LOGIN_PAGE = '<!doctype html><html><body><form>ログイン</form></body></html>';
const wasm = readFileSync(`${SITE_DIR}mirupot.wasm`);

// A page on a server that answers `answer(path)` where it is set, with `headers`.
const served = ({answer, headers}) => ({wait: false, server: {answer, headers}, timeout: 30000});

async function failure(page) {
    await page.waitFor('#failed', {state: 'visible', timeout: 5000});
    return {
        heading: await page.text('#failed h1'),
        why: await page.text('#failed .why'),
        advice: await page.text('#failed p:not(.why)'),
        menuShown: await page.visible('section[data-window="Form1"]'),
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
        // The page's own code: without it the program must not start either.
        name: 'page.js missing',
        answer: (path) =>
            path === '/page.js' && {status: 404, type: 'text/plain', body: 'not found'},
        why: 'page.js を サーバーから 読み込めませんでした。',
    },
    {
        name: 'a policy without \'wasm-unsafe-eval\'',
        headers: {'Content-Security-Policy': 'default-src \'self\'; script-src \'self\''},
        why: /^mirupot\.wasm を 実行できませんでした（.*(eval|WebAssembly).*）。$/,
    },
];

for (const {name, answer, headers, why} of CASES) {
    gameTest(
        env, `${name}: the page says what failed and what to do, and no menu is left`,
        served({answer, headers}), async ({page, url}) => {
            await page.goto(url);
            const shown = await failure(page);
            assert.equal(shown.heading, 'ミルポットを はじめられません');
            if (typeof why === 'string')
                assert.equal(shown.why, why);
            else
                assert.match(shown.why, why);
            assert.match(
                shown.advice, /\.wasm の ファイルは application\/wasm として 送る/);
            assert.equal(shown.menuShown, false, 'the menu is hidden');
        });
}

gameTest(
    env, 'mirupot.wasm sent as application/octet-stream: the game starts and plays all the same',
    served({
        answer: (path) =>
            path === '/mirupot.wasm' && { type: 'application/octet-stream', body: wasm }
    }),
    async ({page, url}) => {
        await page.goto(url);
        await page.waitFor('html[data-ready="1"]', {state: 'attached'});
        const board = await startMatch(page, 'Form5');
        await pressDigits(page, 'Form5', digitsOf(board.multiplicand * board.multiplier));
        await waitIdle(page);
        assert.equal((await readBoard(page, 'Form5')).counter, '2');
        assert.equal(await page.visible('#failed'), false);
    });
