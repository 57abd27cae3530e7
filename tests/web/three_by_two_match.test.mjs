// Whole matches in the three-digit × two-digit window: one to a win at レベル１, the partial
// products checked on every problem, one to a draw at レベル２.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {BINGO_TEXT, clickMenu, control, digitsOf, DRAW_TEXT, LIGHT_GREEN, pressDigit, pressDigits, readBoard, RED, startMatch, waitIdle, wrongFirstDigit} from './support/game.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();
const FORM = 'Form8';

// The two rows of partial products as they show, thousands first: the multiplicand times the
// multiplier's ones digit (Label51, Label43 to Label45), then times its tens digit one column
// further left (Label52, Label46 to Label48).
const ROWS = [
    ['Label51', 'Label43', 'Label44', 'Label45'],
    ['Label52', 'Label46', 'Label47', 'Label48'],
];

async function partialRows(page) {
    const rows = [];
    for (const row of ROWS) {
        const digits = [];
        for (const name of row) digits.push((await page.text(control(FORM, name))).trim());
        rows.push(digits.join(''));
    }
    return rows;
}

async function answerRow(page) {
    let shown = '';
    for (const name of ['Label50', 'Label40', 'Label41', 'Label35', 'Label36'])
        shown += (await page.text(control(FORM, name))).trim();
    return shown;
}

gameTest(
    env, 'Form8 at レベル１: every problem shows its two partial products, and the match is won',
    {routes: [SHORT_SOUNDS], timeout: 150000}, async ({page}) => {
        let board = await startMatch(page, FORM);
        await clickMenu(page, FORM, 'HINT');
        await clickMenu(page, FORM, 'L1');
        await waitIdle(page);
        const numbers = board.cells.map((cell) => cell.number);
        const marked = new Array(32).fill(false);
        let turn = 0;
        let fiveDigits = 0;
        for (let problem = 1; board.digitsShown && problem <= 32; problem += 1) {
            const {multiplicand, multiplier} = board;
            assert.ok(multiplicand >= 100 && multiplicand <= 999, `multiplicand ${multiplicand}`);
            assert.ok(multiplier >= 11 && multiplier % 10 !== 0, `multiplier ${multiplier}`);
            assert.deepEqual(
                await partialRows(page),
                [String(multiplicand * (multiplier % 10)),
                 String(multiplicand * Math.floor(multiplier / 10))],
                `${multiplicand} × ${multiplier}`);
            const product = multiplicand * multiplier;
            if (product >= 10000) fiveDigits += 1;
            // The highest place first; the answer row fills as the digits are taken.
            const digits = digitsOf(product);
            await pressDigits(page, FORM, digits.slice(0, -1));
            await waitIdle(page);
            assert.equal(await answerRow(page), digits.slice(0, -1).join(''));
            await pressDigit(page, FORM, digits[digits.length - 1]);
            await waitIdle(page);
            for (let i = 16 * turn; i < 16 * turn + 16; i += 1) {
                if (numbers[i] === product) marked[i] = true;
            }
            board = await readBoard(page, FORM);
            if (board.digitsShown) turn = 1 - turn;
        }
        assert.ok(fiveDigits > 0, 'no five-digit product came');
        assert.equal(board.message, BINGO_TEXT);
        assert.ok(board.winnerLabelShown);
        assert.deepEqual([board.rabbitWins, board.bearWins], [turn === 0, turn === 1]);
        assert.deepEqual(board.cells.map((cell) => cell.back),
                         marked.map((m) => (m ? RED : LIGHT_GREEN)));
        // Five-digit numbers stand whole in their cells.
        for (const cell of board.cells) assert.ok(cell.number >= 1100 && cell.number <= 98901);
    });

gameTest(
    env, 'Form8 at レベル２: a wrong digit first on every problem ends the match in a draw',
    {routes: [SHORT_SOUNDS], timeout: 150000}, async ({page}) => {
        let board = await startMatch(page, FORM);
        for (let problem = 1; problem <= 32; problem += 1) {
            const product = board.multiplicand * board.multiplier;
            await pressDigit(page, FORM, wrongFirstDigit(product));
            await waitIdle(page);
            assert.deepEqual(await partialRows(page), ['', ''], 'level 2 shows none before');
            const digits = digitsOf(product);
            await pressDigit(page, FORM, digits[0]);
            await waitIdle(page);
            // The first right digit brings them at level 2 too.
            assert.deepEqual(
                await partialRows(page),
                [String(board.multiplicand * (board.multiplier % 10)),
                 String(board.multiplicand * Math.floor(board.multiplier / 10))]);
            await pressDigits(page, FORM, digits.slice(1));
            await waitIdle(page);
            board = await readBoard(page, FORM);
        }
        assert.equal(board.message, DRAW_TEXT);
        assert.ok(board.cells.every((cell) => cell.back === LIGHT_GREEN), 'no cell marked');
        assert.ok(board.digitsShown);
    });
