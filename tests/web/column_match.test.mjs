// Whole matches in the two-digit × one-digit window, with the real sounds: one to a win, one to
// a draw.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {BINGO_TEXT, DRAW_TEXT, LIGHT_GREEN, playToEnd, pressDigit, readWindow, RED, startMatch, waitIdle,} from './support/game.mjs';
import {assertNoOverlap, soundLines} from './support/journal.mjs';

const env = siteAndBrowser();

gameTest(
    env, 'Form5: answering every problem right ends in a win on a line of red cells', {},
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form5');
        const fromStart = session.journal.length;
        const {board, expectedMarks, winner, problems, chimes} = await playToEnd(page, 'Form5');

        assert.notEqual(winner, null, `no line after ${problems} problems`);
        assert.equal(board.message, BINGO_TEXT);
        assert.ok(board.winnerLabelShown, 'の　かちです！ shown');
        assert.deepEqual([board.rabbitWins, board.bearWins], [winner === 0, winner === 1]);
        assert.deepEqual(
            board.cells.map((cell) => cell.back),
            expectedMarks.map((marked) => (marked ? RED : LIGHT_GREEN)),
        );

        // One chime per cell holding the product on the answering side, then the two of the bingo;
        // the cells turn red only after their chimes.
        const sounds = soundLines(session.journal.slice(fromStart));
        assertNoOverlap(sounds);
        assert.equal(sounds.filter((line) => line === 'play CLKANS.WAV sync').length, chimes);
        assert.ok(!sounds.some((line) => line.startsWith('silent')), sounds.join('\n'));
        const lines = session.journal.slice(fromStart);
        const firstRed = lines.findIndex((line) => line.endsWith(`back ${RED}`));
        const lastSound =
            lines.slice(0, firstRed).filter((line) => line.startsWith('mirupot: ')).pop();
        assert.equal(lastSound, 'mirupot: end CLKANS.WAV');

        // はじめる again: the red cells are the board's green again.
        const again = await startMatch(page, 'Form5', {open: false});
        assert.ok(again.cells.every((cell) => cell.back === LIGHT_GREEN), 'a new match unmarked');
    });

gameTest(
    env,
    'Form5: a wrong digit first on every problem ends the 32 problems in a draw, nothing marked',
    {timeout: 90000}, async (session) => {
        const {page} = session;
        await startMatch(page, 'Form5');
        const fromStart = session.journal.length;
        const {board, problems} = await playToEnd(page, 'Form5', {miss: true});

        assert.equal(problems, 32);
        assert.equal(board.message, DRAW_TEXT);
        assert.equal(board.counter, '');
        assert.deepEqual([board.multiplicand, board.multiplier], [null, null]);
        assert.ok(board.cells.every((cell) => cell.back === LIGHT_GREEN), 'no cell marked');
        assert.ok(!board.winnerLabelShown && !board.rabbitWins && !board.bearWins);

        const sounds = soundLines(session.journal.slice(fromStart));
        assertNoOverlap(sounds);
        assert.equal(sounds.filter((line) => line === 'play BUU.WAV sync').length, 32);
        assert.equal(sounds.filter((line) => line.startsWith('play CLKANS.WAV')).length, 0);

        // After the draw the digit buttons do nothing.
        const shown = await readWindow(page, 'Form5');
        await pressDigit(page, 'Form5', 5);
        await waitIdle(page);
        assert.deepEqual(await readWindow(page, 'Form5'), shown);
    });
