// The site under a school's strict Content-Security-Policy: no inline script, no inline style, the
// program compiled as 'wasm-unsafe-eval' allows. A whole match plays and the policy never has to
// step in; every window looks as it does without the policy.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {checked, siteAndBrowser} from './support/fixture.mjs';
import {BINGO_TEXT, clickMenu, MENU_BUTTON, openGame, openWindow, playToEnd, readWindow, SITE_DIR, startMatch, waitIdle, win} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';
import {startStaticServer} from './support/static_server.mjs';

export const STRICT_POLICY =
    'default-src \'self\'; script-src \'self\' \'wasm-unsafe-eval\'; style-src \'self\'; ' +
    'img-src \'self\' data:; media-src \'self\' blob: data:; connect-src \'self\'; worker-src \'self\'; ' +
    'manifest-src \'self\'; object-src \'none\'; base-uri \'none\'; frame-ancestors \'self\'';

const env = siteAndBrowser();
const strict = {};
before(async () => {
    strict.server =
        await startStaticServer(SITE_DIR, {headers: {'Content-Security-Policy': STRICT_POLICY}});
});
after(async () => strict.server?.close());

// Every securitypolicyviolation event of the page, from before its first script.
const RECORD_VIOLATIONS = `window.__violations = [];
document.addEventListener('securitypolicyviolation', (e) =>
    window.__violations.push(e.violatedDirective + ' ' + e.blockedURI + ' ' + e.sourceFile + ':' + e.lineNumber));`;

async function session(server, body) {
    const s = await openGame(
        env.browser, server.url, {before: (context) => context.addInitScript(RECORD_VIOLATIONS)});
    await checked(s, async () => {
        await body(s);
        assert.deepEqual(await s.page.evaluate(() => window.__violations), [], 'policy violations');
    });
}

test(
    'under the strict policy a whole match plays to a win, sounds and all, unhindered',
    {timeout: 90000},
    () => session(strict.server, async (s) => {
        await startMatch(s.page, 'Form5');
        const from = s.journal.length;
        const {board, winner} = await playToEnd(s.page, 'Form5');
        assert.notEqual(winner, null);
        assert.equal(board.message, BINGO_TEXT);
        const sounds = soundLines(s.journal.slice(from));
        assert.ok(sounds.includes('play CLKANS.WAV sync'), sounds.join('\n'));
        assert.ok(!sounds.some((line) => line.startsWith('silent')), sounds.join('\n'));

        // ふりかえり over the board: a panel in its place, not spread over the window's corner.
        await clickMenu(s.page, 'Form5', 'FURIKAERI');
        const dialog = win(s.page, 'Form5').getByRole('dialog', {name: 'ふりかえり'});
        await dialog.waitFor({state: 'visible'});
        const panel = await dialog.boundingBox();
        const client = await win(s.page, 'Form5').locator('.client').boundingBox();
        assert.ok(panel.x > client.x && panel.y > client.y, JSON.stringify({panel, client}));
        assert.ok(panel.x + panel.width < client.x + client.width, JSON.stringify({panel, client}));
        assert.notEqual(
            await dialog.evaluate((element) => getComputedStyle(element).backgroundColor),
            'rgba(0, 0, 0, 0)');
    }));

// Where each control of every window is, its colours and what it shows.
async function everyWindow(page) {
    const seen = {Form1: await looks(page, 'Form1')};
    for (const form of Object.keys(MENU_BUTTON)) {
        await openWindow(page, form);
        await waitIdle(page);
        seen[form] = await looks(page, form);
        await page.locator(`section[data-window="${form}"] nav [data-menu="MENU_END"]`).click();
        await waitIdle(page);
    }
    return seen;
}

async function looks(page, form) {
    const {controls, caption} = await readWindow(page, form);
    const places = await page.evaluate((form) => {
        const section = document.querySelector(`section.window[data-window="${form}"]`);
        // The window's ground and its board, then each control.
        const client = section.querySelector('.client');
        const board = client.getBoundingClientRect();
        const places = {
            ground: [
                getComputedStyle(section).backgroundColor, getComputedStyle(client).backgroundColor,
                board.width, board.height
            ].join(' ')
        };
        for (const element of client.querySelectorAll('[data-control]')) {
            const box = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            places[element.dataset.control] =
                [box.x, box.y, box.width, box.height, style.color, style.fontSize].join(' ');
        }
        return places;
    }, form);
    return {caption, controls, places};
}

test(
    'every window looks the same under the strict policy as without it', {timeout: 90000},
    async () => {
        let plain;
        await session(env.server, async (s) => {
            plain = await everyWindow(s.page);
        });
        await session(strict.server, async (s) => {
            const underPolicy = await everyWindow(s.page);
            for (const form of Object.keys(plain))
                assert.deepEqual(underPolicy[form], plain[form], form);
        });
        // The menu's buttons are laid out side by side, not stacked at the corner.
        const at = (name) => plain.Form1.places[name].split(' ').slice(0, 2).join();
        assert.notEqual(at(MENU_BUTTON.Form7), at(MENU_BUTTON.Form5));
    });
