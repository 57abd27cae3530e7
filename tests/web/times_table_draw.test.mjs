// A whole times-table match in which every problem first gets a wrong digit: all 81 problems,
// nothing marked, a draw.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {DRAW_TEXT, LIGHT_GREEN, playToEnd, readWindow, startMatch} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

gameTest(
    env,
    'Form7: a wrong digit first on every problem ends the 81 problems in a draw, nothing marked', {
        routes: [SHORT_SOUNDS],
        timeout: 200000,
    },
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form7');
        const fromStart = session.journal.length;
        const {board, problems} = await playToEnd(page, 'Form7', {miss: true});

        assert.equal(problems, 81);
        assert.equal(board.message, DRAW_TEXT);
        assert.equal(board.counter, '');
        assert.deepEqual([board.multiplicand, board.multiplier], [null, null]);
        assert.ok(board.cells.every((cell) => cell.back === LIGHT_GREEN), 'no cell marked');
        assert.ok(!board.winnerLabelShown && !board.rabbitWins && !board.bearWins);
        const window = await readWindow(page, 'Form7');
        assert.equal(
            window.controls.Label35.text + window.controls.Label36.text, '', 'answer boxes empty');
        assert.equal(window.figures.trim(), '', 'tiles cleared');

        const sounds = soundLines(session.journal.slice(fromStart));
        assert.equal(sounds.filter((line) => line === 'play BUU.WAV sync').length, 81);
        assert.equal(sounds.filter((line) => line.startsWith('play CLKANS.WAV')).length, 0);
    });
