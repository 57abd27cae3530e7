// A school's accessibility review, automated: axe-core's WCAG 2.0-2.2 A and AA rules and its best
// practices find nothing in any window, before a match, with a marked cell, after a win, and with
// a drop-down menu open.
import assert from 'node:assert/strict';

import {axeViolations} from './support/accessibility.mjs';
import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, digitsOf, MENU_BUTTON, openWindow, playToEnd, pressDigits, readBoard, RED, startMatch, waitIdle, win} from './support/game.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

async function assertClean(page, where) { assert.deepEqual(await axeViolations(page), [], where); }

gameTest(env, 'The menu and each game window before a match', {}, async ({page}) => {
    await waitIdle(page);
    await assertClean(page, 'Form1');
    for (const form of Object.keys(MENU_BUTTON)) {
        await openWindow(page, form);
        await waitIdle(page);
        await assertClean(page, form);
        await clickMenu(page, form, 'MENU_END');
        await waitIdle(page);
    }
    await assertClean(page, 'Form1 again');
});

gameTest(
    env, 'A match with a marked cell, then its win', {routes: [SHORT_SOUNDS], timeout: 120000},
    async ({page}) => {
        const first = await startMatch(page, 'Form5');
        await pressDigits(page, 'Form5', digitsOf(first.multiplicand * first.multiplier));
        await waitIdle(page);
        const board = await readBoard(page, 'Form5');
        assert.ok(board.cells.some((cell) => cell.back === RED), 'no cell marked');
        await assertClean(page, 'Form5 with a marked cell');

        // Every answer right: a column match always ends in a win.
        const end = await playToEnd(page, 'Form5');
        assert.ok(end.board.winnerLabelShown, 'the match ended without a win');
        await assertClean(page, 'Form5 after the win');
    });

gameTest(env, 'The drop-down menus open', {}, async ({page}) => {
    await openWindow(page, 'Form7');
    await clickMenu(page, 'Form7', 'DAN');
    await page.waitFor(`${win('Form7')} [role="menu"]`, {state: 'visible'});
    await assertClean(page, 'Form7 with だん open');
    await clickMenu(page, 'Form7', 'MENU_END');
    await openWindow(page, 'Form4');
    await clickMenu(page, 'Form4', 'HINT');
    await page.waitFor(`${win('Form4')} [role="menu"]`, {state: 'visible'});
    await assertClean(page, 'Form4 with レベル open');
});
