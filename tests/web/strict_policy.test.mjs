// The site under a school's strict Content-Security-Policy: no inline script, no inline style, the
// program compiled as 'wasm-unsafe-eval' allows. A whole match plays and the policy never has to
// step in; every window looks as it does without the policy.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {siteAndBrowser, withGame} from './support/fixture.mjs';
import {BINGO_TEXT, clickMenu, MENU_BUTTON, openWindow, playToEnd, readWindow, startMatch, waitIdle, win} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';
import {RECORD_VIOLATIONS, STRICT_POLICY} from './support/policy.mjs';

const env = siteAndBrowser();

// A page served with the policy (or none), its violations recorded and, at the end, none seen.
const served = (policy) => ({
    server: {headers: policy ? {'Content-Security-Policy': policy} : {}},
    initScripts: [RECORD_VIOLATIONS],
    timeout: 90000,
});

function session(policy, body) {
    return withGame(env, served(policy), async (s) => {
        await body(s);
        assert.deepEqual(await s.page.evaluate(() => window.__violations), [], 'policy violations');
    });
}

test(
    'under the strict policy a whole match plays to a win, sounds and all, unhindered',
    {timeout: 90000},
    () => session(STRICT_POLICY, async (s) => {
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
        await s.page.waitFor(`${win('Form5')} [role="dialog"]`, {state: 'visible'});
        const [dialog] = await s.page.roles(win('Form5'), 'dialog', 'ふりかえり');
        assert.ok(dialog, 'a dialog named ふりかえり');
        const panel = await s.page.box(dialog);
        const client = await s.page.box(`${win('Form5')} .client`);
        assert.ok(panel.x > client.x && panel.y > client.y, JSON.stringify({panel, client}));
        assert.ok(panel.x + panel.width < client.x + client.width, JSON.stringify({panel, client}));
        assert.notEqual(
            await s.page.evaluate(
                (selector) => getComputedStyle(document.querySelector(selector)).backgroundColor,
                dialog),
            'rgba(0, 0, 0, 0)');
    }));

// Where each control of every window is, its colours and what it shows.
async function everyWindow(page) {
    const seen = {Form1: await looks(page, 'Form1')};
    for (const form of Object.keys(MENU_BUTTON)) {
        await openWindow(page, form);
        await waitIdle(page);
        seen[form] = await looks(page, form);
        await clickMenu(page, form, 'MENU_END');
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
        await session(null, async (s) => {
            plain = await everyWindow(s.page);
        });
        await session(STRICT_POLICY, async (s) => {
            const underPolicy = await everyWindow(s.page);
            for (const form of Object.keys(plain))
                assert.deepEqual(underPolicy[form], plain[form], form);
        });
        // The menu's buttons are laid out side by side, not stacked at the corner.
        const at = (name) => plain.Form1.places[name].split(' ').slice(0, 2).join();
        assert.notEqual(at(MENU_BUTTON.Form7), at(MENU_BUTTON.Form5));
    });

// The せんせい panel's markup, its code and the code's size, set by the page's own code alone.
test(
    'under the strict policy the せんせい panel shows the link and its QR code as without it',
    {timeout: 90000}, async () => {
        const seen = [];
        for (const policy of [null, STRICT_POLICY]) {
            await session(policy, async (s) => {
                await s.page.click(`${win('Form1')} nav.menubar button[data-menu="SENSEI"]`);
                await s.page.waitFor('dialog.lesson .lesson-qr', {state: 'visible'});
                await waitIdle(s.page);
                seen.push(await s.page.evaluate(() => {
                    const code = document.querySelector('dialog.lesson .lesson-qr');
                    const box = code.getBoundingClientRect();
                    return {
                        link: document.querySelector('dialog.lesson .lesson-link').textContent,
                        box: [box.x, box.y, box.width, box.height],
                        modules: code.querySelector('.qr-dark').getAttribute('d').length,
                        fill: getComputedStyle(code.querySelector('.qr-dark')).fill,
                        ground: getComputedStyle(document.querySelector('dialog.lesson'))
                                    .backgroundColor,
                    };
                }));
            });
        }
        const [plain, strict] = seen;
        assert.ok(plain.box[3] > 300 && plain.modules > 0, JSON.stringify(plain));
        assert.equal(plain.fill, 'rgb(0, 0, 0)');
        assert.equal(plain.ground, 'rgb(255, 255, 255)');
        // The same but for the server's port in the link.
        assert.deepEqual(
            {...strict, link: null, modules: null}, {...plain, link: null, modules: null});
    });
