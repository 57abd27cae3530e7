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
        const form5 = win(page, 'Form5');

        for (const [cell, name] of [
                 [1, 'うさぎの カード 1'], [16, 'うさぎの カード 16'], [17, 'くまの カード 17'],
                 [32, 'くまの カード 32']]) {
            const label = form5.getByRole('group', {name, exact: true});
            assert.equal(await label.getAttribute('data-control'), `Label${cell}`);
            // The cell's number as the pupil sees it is its description.
            assert.equal(
                (await label.getAttribute('aria-description')).trim(),
                String(first.cells[cell - 1].number));
        }
        for (let digit = 0; digit <= 9; digit += 1) {
            const button = form5.getByRole(
                'button', {name: `すうじ ${FULL_WIDTH_DIGITS[digit]}`, exact: true});
            assert.equal(await button.getAttribute('data-control'), `Command${digit + 2}`);
        }
        const message = form5.getByRole('textbox', {name: 'メッセージ', exact: true});
        assert.equal(
            await message.textContent(), await control(page, 'Form5', 'Text5').textContent());
        const counter = form5.getByRole('textbox', {name: 'もんだい ばんごう', exact: true});
        assert.equal((await counter.textContent()).trim(), '1');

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
        const place = form5.getByRole('group', {name: highest, exact: true});
        assert.equal(await place.getAttribute('aria-description'), String(digits[0]));
        assert.equal((await readBoard(page, 'Form5')).counter, '1');
    });

gameTest(env, 'The times table names its problem and its two answer boxes', {}, async (session) => {
    const {page} = session;
    const first = await startMatch(page, 'Form7');
    const form7 = win(page, 'Form7');
    const multiplicand = form7.getByRole('group', {name: 'かけられる かず', exact: true});
    assert.equal(await multiplicand.getAttribute('aria-description'), String(first.multiplicand));
    const multiplier = form7.getByRole('group', {name: 'かける かず', exact: true});
    assert.equal(await multiplier.getAttribute('aria-description'), String(first.multiplier));
    assert.equal(
        await form7.getByRole('group', {name: 'こたえ はじめの すうじ', exact: true}).count(), 1);
    assert.equal(
        await form7.getByRole('group', {name: 'こたえ つぎの すうじ', exact: true}).count(), 1);
});
