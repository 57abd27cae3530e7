// A teacher's link chooses the 段 of the times tables (?dan=7, as the desktop's --dan), and the
// だん menu shows and changes the choice; a ?dan= that names no 段 is ignored with a word on the
// console, and all nine are played (the rest of a lesson's address: lesson.test.mjs).
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, openWindow, playToEnd, readBoard, showMenu, startMatch, waitIdle, win} from './support/game.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

async function openAt(session, query) { await showMenu(session.page, session.url + query); }

// The 段 whose items are checked in Form7's だん menu, in order.
async function checkedDans(page) {
    const checked = [];
    for (let dan = 1; dan <= 9; dan += 1) {
        const item = `${win('Form7')} nav.menubar button[data-menu="DAN${dan}"]`;
        assert.equal(await page.attribute(item, 'role'), 'menuitemcheckbox');
        if ((await page.attribute(item, 'aria-checked')) === 'true') checked.push(dan);
    }
    return checked;
}

const item = (name) => `${win('Form7')} nav.menubar button[data-menu="${name}"]`;
const listShown = (page) => page.visible(`${win('Form7')} .dropdown`);

const multiplesOf = (dan) => new Set([1, 2, 3, 4, 5, 6, 7, 8, 9].map((b) => dan * b));

gameTest(
    env, '?dan=7: only 7の段 is checked, and the match is its nine problems',
    {wait: false, routes: [SHORT_SOUNDS], timeout: 90000}, async (session) => {
        const {page} = session;
        await openAt(session, '?dan=7');
        await openWindow(page, 'Form7');
        await waitIdle(page);
        assert.deepEqual(await checkedDans(page), [7]);

        const first = await startMatch(page, 'Form7', {open: false});
        assert.equal(first.multiplicand, 7);
        const sevens = multiplesOf(7);
        for (const cell of first.cells)
            assert.ok(sevens.has(cell.number), `card value ${cell.number} is no product of 7の段`);

        const end = await playToEnd(page, 'Form7');
        assert.ok(end.problems <= 9, `${end.problems} problems`);
        if (end.winner === null) assert.equal(end.problems, 9);
    });

// A teacher who wants 2と3の段 opens だん and clicks each other 段 once: eight clicks, the list
// open all the while, and a click outside it closes it.
gameTest(
    env,
    'The だん menu stays open while 段 are checked; the last one is refused, a click outside closes it, ぜんぶ checks all nine; the match on show keeps its problems',
    {}, async (session) => {
        const {page} = session;
        const board = await startMatch(page, 'Form7');
        await clickMenu(page, 'Form7', 'DAN');
        for (const dan of [1, 4, 5, 6, 7, 8, 9]) {
            await page.click(item(`DAN${dan}`));
            await waitIdle(page);
            assert.ok(await listShown(page), `the list closed on ${dan}の段`);
        }
        assert.deepEqual(await checkedDans(page), [2, 3]);
        await page.click(item('DAN3'));
        await waitIdle(page);
        assert.deepEqual(await checkedDans(page), [2]);
        await page.click(item('DAN2'));
        await waitIdle(page);
        assert.deepEqual(await checkedDans(page), [2], 'the last 段 stays checked');
        assert.ok(await listShown(page));
        // Outside the list: on the title bar, which presses nothing.
        await page.click(`${win('Form7')} .titlebar`);
        await waitIdle(page);
        assert.ok(!(await listShown(page)), 'a click outside left the list open');
        assert.deepEqual(await checkedDans(page), [2]);

        // ぜんぶ is a choice: it checks all nine and closes the list.
        await clickMenu(page, 'Form7', 'DAN');
        await page.click(item('ZENBU'));
        await waitIdle(page);
        assert.deepEqual(await checkedDans(page), [1, 2, 3, 4, 5, 6, 7, 8, 9]);
        assert.ok(!(await listShown(page)));
        assert.deepEqual(await readBoard(page, 'Form7'), board, 'the match on show is untouched');
    });

// One 段 in two clicks: だん, then the このだんだけ beside it, which closes the list; the next
// match is that 段's nine problems.
gameTest(
    env, 'このだんだけ: one 段 in two clicks, and the next match is its problems', {},
    async (session) => {
        const {page} = session;
        await openWindow(page, 'Form7');
        await waitIdle(page);
        await clickMenu(page, 'Form7', 'DAN');
        // On the row of its 段, after the check item.
        const check = await page.box(item('DAN4'));
        const only = await page.box(item('DAN4_DAKE'));
        assert.ok(
            Math.abs(only.y + only.height / 2 - (check.y + check.height / 2)) < 2 &&
                only.x >= check.x + check.width - 0.5,
            `このだんだけ ${JSON.stringify(only)} is not beside 4のだん ${JSON.stringify(check)}`);
        assert.equal(await page.text(item('DAN4_DAKE')), 'このだんだけ');
        await page.click(item('DAN4_DAKE'));
        await waitIdle(page);
        assert.deepEqual(await checkedDans(page), [4]);
        assert.ok(!(await listShown(page)), 'このだんだけ left the list open');
        const first = await startMatch(page, 'Form7', {open: false});
        assert.equal(first.multiplicand, 4);
        assert.deepEqual(await checkedDans(page), [4], 'はじめる changed the marks');
    });

gameTest(
    env, 'Full-width digits, as typed with the input method on, and a long value choose the 段',
    {wait: false}, async (session) => {
        const {page, journal} = session;
        for (const [query, dans] of [
                 ['?dan=２３', [2, 3]],
                 ['?dan=%EF%BC%97', [7]],
                 ['?dan=２，５', [2, 5]],
                 [`?dan=${'2'.repeat(63)}3`, [2, 3]],
        ]) {
            await openAt(session, query);
            await openWindow(page, 'Form7');
            await waitIdle(page);
            assert.deepEqual(await checkedDans(page), dans, query);
            assert.deepEqual(journal.filter((line) => line.includes('all nine')), [], query);
        }
    });

gameTest(
    env,
    'A ?dan= that names no 段 is ignored on the console, saying what is wrong, and all nine are played',
    {wait: false}, async (session) => {
        const {page, journal} = session;
        for (const [query, says] of [
                 ['?dan=0', '?dan=0 is ignored: dan takes digits 1 to 9'],
                 ['?dan=abc', '?dan=abc is ignored'],
                 // Read whole: the 64th byte counts.
                 [`?dan=${'2'.repeat(63)}x`, 'x is ignored'],
                 ['?dan=%00', '?dan=%00 is ignored'],
                 ['?dan=2&dan=3', '?dan= given 2 times is ignored'],
        ]) {
            await openAt(session, query);
            await openWindow(page, 'Form7');
            await waitIdle(page);
            assert.deepEqual(await checkedDans(page), [1, 2, 3, 4, 5, 6, 7, 8, 9], query);
            const words = journal.filter(
                (line) => line.startsWith('mirupot: ') && line.includes('all nine are played'));
            assert.equal(words.length, 1, `${query}: ${JSON.stringify(words)}`);
            assert.ok(words[0].includes(says), `${query}: "${words[0]}" does not say "${says}"`);
            journal.length = 0;
        }
    });
