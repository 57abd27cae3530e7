// What a screen reader finds on the board: the same Japanese names as the desktop gives its
// controls, by the browser's own accessible-name computation, and the labels' current texts.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {control, digitsOf, pressDigits, readBoard, startMatch, waitIdle, win} from './support/game.mjs';

const env = siteAndBrowser();

const FULL_WIDTH_DIGITS = '０１２３４５６７８９';

gameTest(
    env,
    'Cells, digit buttons, answer places, message line and counter carry their names; labels tell their texts',
    {}, async (session) => {
        const {page} = session;
        const first = await startMatch(page, 'Form5');
        const form5 = win('Form5');

        for (const [cell, name] of [
                 [1, 'うさぎの カード 1'], [16, 'うさぎの カード 16'], [17, 'くまの カード 17'],
                 [32, 'くまの カード 32']]) {
            assert.deepEqual(await page.byRole(form5, 'group', name), [`Label${cell}`]);
            // The cell's number as the pupil sees it is its description.
            assert.equal(
                (await page.attribute(control('Form5', `Label${cell}`), 'aria-description')).trim(),
                String(first.cells[cell - 1].number));
        }
        for (let digit = 0; digit <= 9; digit += 1) {
            assert.deepEqual(
                await page.byRole(form5, 'button', `すうじ ${FULL_WIDTH_DIGITS[digit]}`),
                [`Command${digit + 2}`]);
        }
        assert.deepEqual(await page.byRole(form5, 'textbox', 'メッセージ'), ['Text5']);
        assert.deepEqual(await page.byRole(form5, 'textbox', 'もんだい ばんごう'), ['Text6']);
        assert.equal((await page.text(control('Form5', 'Text6'))).trim(), '1');

        // An answer place tells the digit entered there once it shows.
        const product = first.multiplicand * first.multiplier;
        const digits = digitsOf(product);
        await pressDigits(page, 'Form5', digits.slice(0, 1));
        await waitIdle(page);
        const highest = {
            2: 'こたえ 十のくらい',
            3: 'こたえ 百のくらい',
            4: 'こたえ 千のくらい'
        }[digits.length];
        const [place] = await page.byRole(form5, 'group', highest);
        assert.equal(
            await page.attribute(control('Form5', place), 'aria-description'), String(digits[0]));
        assert.equal((await readBoard(page, 'Form5')).counter, '1');
    });

gameTest(env, 'The times table names its problem and its two answer boxes', {}, async (session) => {
    const {page} = session;
    const first = await startMatch(page, 'Form7');
    const form7 = win('Form7');
    const described = async (name) => {
        const found = await page.byRole(form7, 'group', name);
        assert.equal(found.length, 1, `one ${name}: ${found}`);
        return page.attribute(control('Form7', found[0]), 'aria-description');
    };
    assert.equal(await described('かけられる かず'), String(first.multiplicand));
    assert.equal(await described('かける かず'), String(first.multiplier));
    assert.equal((await page.byRole(form7, 'group', 'こたえ はじめの すうじ')).length, 1);
    assert.equal((await page.byRole(form7, 'group', 'こたえ つぎの すうじ')).length, 1);
});
