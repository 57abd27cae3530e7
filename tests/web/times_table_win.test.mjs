// A whole times-table match answered right throughout, to a win.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {BINGO_TEXT, control, DRAW_TEXT, LIGHT_GREEN, playToEnd, RED, startMatch} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

gameTest(
    env, 'Form7: answering every problem right ends in a win on a line of red cells', {
        routes: [SHORT_SOUNDS],
        timeout: 200000,
    },
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form7');
        // The cards are random times-table numbers, not the match's products: now and then no line
        // is ever completed. Such a match ends in a draw and the pupils start another.
        let result;
        for (let match = 1; match <= 3; match += 1) {
            const fromStart = session.journal.length;
            result = await playToEnd(page, 'Form7');
            result.sounds = soundLines(session.journal.slice(fromStart));
            if (result.board.message !== DRAW_TEXT) break;
            await startMatch(page, 'Form7', {open: false});
        }
        const {board, expectedMarks, winner, problems, chimes, sounds} = result;

        assert.notEqual(winner, null, `no line after ${problems} problems`);
        assert.equal(board.message, BINGO_TEXT);
        assert.ok(board.winnerLabelShown, 'の　かちです！ shown');
        assert.deepEqual([board.rabbitWins, board.bearWins], [winner === 0, winner === 1]);
        assert.ok(!(await page.visible(control('Form7', 'Command14'))), 'hint button hidden');
        assert.deepEqual(
            board.cells.map((cell) => cell.back),
            expectedMarks.map((marked) => (marked ? RED : LIGHT_GREEN)),
        );
        // The winning problem stays on show with its answer.
        assert.ok(board.multiplicand >= 1 && board.multiplier >= 1, 'winning problem shown');

        assert.equal(sounds.filter((line) => line === 'play CLKANS.WAV sync').length, chimes);
        assert.ok(!sounds.some((line) => line.startsWith('silent')), sounds.join('\n'));
        // The winning answer is still read out, after the bingo's chimes.
        const bingo = sounds.lastIndexOf('play CLKANS.WAV sync');
        assert.ok(
            sounds.slice(bingo + 1).some((line) => /^play WAV\w+\.WAV sync$/.test(line)),
            sounds.slice(bingo).join('\n'));
    });
