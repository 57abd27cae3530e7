// One pupil against the computer: a whole match against つよい, the rabbit's presses the only ones
// the test makes; the bear's turns are the computer's, its digit buttons disabled for the pupil.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {BINGO_TEXT, clickMenu, control, digitsOf, DRAW_TEXT, openWindow, pressDigits, readBoard, startMatch, waitIdle, win} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

// The computer thinks and presses at a twentieth of its pace (the page's timers are its only
// clock), so that a match takes seconds; and what the page hands a screen reader politely is
// written down as it comes.
const FAST_TIMERS_AND_POLITE_SAYINGS = `(() => {
    const setInterval = window.setInterval.bind(window);
    window.setInterval = (run, ms, ...rest) => setInterval(run, Math.max(1, ms / 20), ...rest);
    const said = (window.__politelySaid = []);
    new MutationObserver((records) => {
        for (const record of records) {
            const region = record.target.closest && record.target.closest('.announce-polite');
            if (region && region.textContent) said.push(region.textContent);
        }
    }).observe(document, {subtree: true, childList: true});
})();`;

const DIGITS = [...Array(10).keys()].map((d) => `Command${d + 2}`);

// Whose turn the arrows show, whether the pupil's digit buttons are disabled, and whether the
// bear is shown thinking.
async function turnOf(page, form) {
    return page.evaluate(
        ([form, digits]) => {
            const section = document.querySelector(`section.window[data-window="${form}"]`);
            const el = (name) => section.querySelector(`.client [data-control="${name}"]`);
            return {
                bear: !el('Image2').hasAttribute('hidden'),
                disabled: digits.map((name) => el(name).disabled),
                // Those the computer is not pressing at the moment.
                greyed: digits.map((name) => el(name))
                            .filter((button) => !button.classList.contains('down'))
                            .every((button) => getComputedStyle(button).color !== 'rgb(0, 0, 0)'),
                thinking: !el('Label54').hasAttribute('hidden'),
                answerRow: ['Label50', 'Label40', 'Label41', 'Label35', 'Label36']
                               .map((name) => el(name)?.textContent ?? '')
                               .join(''),
            };
        },
        [form, DIGITS]);
}

const over = (board) => board.winnerLabelShown || board.message === DRAW_TEXT;

gameTest(
    env, 'Form5 against つよい: the rabbit alone plays a match to its end',
    {routes: [SHORT_SOUNDS], initScripts: [FAST_TIMERS_AND_POLITE_SAYINGS], timeout: 240000},
    async (session) => {
        const {page} = session;
        const form = 'Form5';
        await openWindow(page, form);
        await waitIdle(page);
        const item = (name) => `${win(form)} nav.menubar button[data-menu="${name}"]`;
        assert.equal(await page.attribute(item('TOMODACHI'), 'aria-checked'), 'true');
        await clickMenu(page, form, 'AITE');
        await clickMenu(page, form, 'TSUYOI');
        await waitIdle(page);
        assert.equal(await page.attribute(item('TSUYOI'), 'aria-checked'), 'true');
        assert.equal(await page.attribute(item('TOMODACHI'), 'aria-checked'), 'false');

        await startMatch(page, form, {open: false});
        const fromStart = session.journal.length;
        let board = await readBoard(page, form);
        let bearTurns = 0;
        let rabbitTurns = 0;
        while (!over(board)) {
            assert.ok(bearTurns + rabbitTurns < 40, 'no end after 40 problems');
            const turn = await turnOf(page, form);
            if (!turn.bear) {
                rabbitTurns += 1;
                assert.ok(turn.disabled.every((d) => !d), 'the rabbit has its buttons');
                await pressDigits(page, form, digitsOf(board.multiplicand * board.multiplier));
            } else {
                bearTurns += 1;
                assert.ok(turn.disabled.every((d) => d), 'the pupil\'s digits are disabled');
                assert.ok(turn.greyed, 'and look it');
                if (bearTurns === 1) {
                    // Clicks and keys on the bear's turn do nothing, now or later.
                    await page.waitFor(control(form, 'Label54'));
                    await pressDigits(page, form, [1, 2, 3]);
                    for (const key of ['4', '5']) await page.press(key);
                }
                await page.waitForFunction(
                    (form) => {
                        const section =
                            document.querySelector(`section.window[data-window="${form}"]`);
                        const el = (name) => section.querySelector(`[data-control="${name}"]`);
                        return !el('Image1').hasAttribute('hidden') ||
                            !el('Label37').hasAttribute('hidden') ||
                            el('Text5').textContent === 'おわりです。ひきわけ！';
                    },
                    form, {timeout: 30000});
                if (bearTurns === 1) {
                    await waitIdle(page);
                    const after = await turnOf(page, form);
                    assert.equal(after.answerRow, '', 'nothing pressed on its turn is entered');
                    assert.ok(!after.thinking);
                }
            }
            await waitIdle(page);
            board = await readBoard(page, form);
        }
        assert.ok(bearTurns > 0 && rabbitTurns > 0);
        assert.equal(board.message, board.winnerLabelShown ? BINGO_TEXT : DRAW_TEXT);
        // The rabbit answered everything right: every buzzer was the bear's.
        const sounds = soundLines(session.journal.slice(fromStart));
        const said = await page.evaluate(() => window.__politelySaid);
        const presses = said.filter((line) => /^すうじ [０-９]$/.test(line));
        assert.ok(said.includes('くまが かんがえています…'), said.join('\n'));
        // Said politely: once the screen reader has finished speaking.
        assert.equal(await page.attribute(`${win(form)} .announce-polite`, 'aria-live'), 'polite');
        const bearDigits = presses.length;
        assert.ok(bearDigits >= 2 * bearTurns, `${bearDigits} digits in ${bearTurns} turns`);
        const buzzers = sounds.filter((line) => line === 'play BUU.WAV sync').length;
        assert.ok(buzzers <= bearTurns, sounds.join('\n'));
        const final = await turnOf(page, form);
        assert.ok(!final.thinking);
    });
