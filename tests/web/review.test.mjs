// ふりかえり in the browser: after a few problems with wrong digits on both sides, the panel lists
// each side's missed problems with their answers, a screen reader meets a dialog with a heading
// and two named lists, the keyboard reaches it, a missed times-table problem chosen is chanted
// again, and closing it leaves the match exactly as it was.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, digitsOf, openWindow, pressDigit, pressDigits, readBoard, readWindow, startMatch, waitIdle, win, wrongFirstDigit} from './support/game.mjs';
import {soundLines, untilLine} from './support/journal.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

const NONE_MISSED = 'ぜんぶ せいかい！';
const written = (board) =>
    `${board.multiplicand} × ${board.multiplier} = ${board.multiplicand * board.multiplier}`;

const LEFT = 'うさぎが まちがえた もんだい';
const RIGHT = 'くまが まちがえた もんだい';

// The one element under `scope` with this role (and name), as a selector.
async function theOne(page, scope, role, name) {
    const found = await page.roles(scope, role, name);
    assert.equal(found.length, 1, `one ${role} ${name ?? ''} in ${scope}: ${found}`);
    return found[0];
}

const dialogOf = (page, form) => theOne(page, win(form), 'dialog', 'ふりかえり');
const listOf = async (page, form, name) => theOne(page, await dialogOf(page, form), 'list', name);

async function linesOf(page, form, name) {
    const lines = [];
    for (const item of await page.roles(await listOf(page, form, name), 'listitem'))
        lines.push((await page.text(item)).trim());
    return lines;
}

// The board beneath the panel, control by control, and its drawings.
async function boardBeneath(page, form) {
    const shown = await readWindow(page, form);
    const panelControls = await page.evaluate(
        (selector) => [...document.querySelectorAll(selector)].map(
            (element) => element.dataset.control),
        `${win(form)} .panel [data-control]`);
    for (const name of ['Panel1', ...panelControls]) delete shown.controls[name];
    return shown;
}

const disabled = (page, selector) =>
    page.evaluate((selector) => document.querySelector(selector).disabled, selector);

const sounds = (session, from) => soundLines(session.journal.slice(from));

gameTest(
    env,
    'Form5: each side\'s misses listed in order with their answers; とじる leaves the match as it was',
    {}, async (session) => {
        const {page} = session;
        await openWindow(page, 'Form5');
        await waitIdle(page);
        const review = `${win('Form5')} nav.menubar button[data-menu="FURIKAERI"]`;
        assert.equal((await page.text(review)).trim(), 'ふりかえり(F)');
        assert.ok(await disabled(page, review), 'ふりかえり before the first はじめる');

        // Left misses problems 1 and 3; Right answers 2 right, then presses a wrong digit on 4.
        const one = await startMatch(page, 'Form5', {open: false});
        assert.ok(!(await disabled(page, review)));
        const product1 = one.multiplicand * one.multiplier;
        await pressDigit(page, 'Form5', wrongFirstDigit(product1));
        await pressDigits(page, 'Form5', digitsOf(product1));
        await waitIdle(page);
        const two = await readBoard(page, 'Form5');
        await pressDigits(page, 'Form5', digitsOf(two.multiplicand * two.multiplier));
        await waitIdle(page);
        const three = await readBoard(page, 'Form5');
        const product3 = three.multiplicand * three.multiplier;
        await pressDigit(page, 'Form5', wrongFirstDigit(product3));
        await pressDigit(page, 'Form5', wrongFirstDigit(product3));
        await pressDigits(page, 'Form5', digitsOf(product3));
        await waitIdle(page);
        const four = await readBoard(page, 'Form5');
        const product4 = four.multiplicand * four.multiplier;
        await pressDigit(page, 'Form5', digitsOf(product4)[0]);
        await pressDigit(page, 'Form5', (digitsOf(product4)[1] + 1) % 10);
        await pressDigit(page, 'Form5', digitsOf(product4)[0]);  // the highest place again, right
        await waitIdle(page);
        const before = await boardBeneath(page, 'Form5');

        await clickMenu(page, 'Form5', 'FURIKAERI');
        await waitIdle(page);
        const dialog = await dialogOf(page, 'Form5');
        assert.ok(await page.visible(dialog));
        assert.equal(await page.attribute(dialog, 'aria-modal'), 'true');
        const heading = await theOne(page, dialog, 'heading', 'ふりかえり');
        assert.ok(await page.visible(heading));
        assert.equal(await page.evaluate((selector) => {
            const element = document.querySelector(selector);
            return element.getAttribute('aria-level') ?? element.localName.slice(1);
        }, heading), '2');
        const left = [written(one)];
        if (written(three) !== written(one)) left.push(written(three));
        assert.deepEqual(await linesOf(page, 'Form5', LEFT), left);
        assert.deepEqual(await linesOf(page, 'Form5', RIGHT), [written(four)]);
        // The keyboard is in the panel, and the board beneath is out of its reach.
        assert.ok(await page.evaluate(() => !!document.activeElement.closest('.panel')));
        assert.ok(await page.evaluate(
            (selector) => document.querySelector(selector).closest('[inert]') !== null,
            `${win('Form5')} [data-control="Command2"]`));

        // Digits typed meanwhile answer nothing.
        const from = session.journal.length;
        await page.press('5');
        await page.press('0');
        await waitIdle(page);
        assert.deepEqual(sounds(session, from), []);

        await page.click(await theOne(page, dialog, 'button', 'とじる'));
        await waitIdle(page);
        assert.ok(!(await page.visible(dialog)));
        assert.deepEqual(await boardBeneath(page, 'Form5'), before);

        // The answer goes on from its second place.
        await pressDigits(page, 'Form5', digitsOf(product4).slice(1));
        await waitIdle(page);
        assert.equal((await readBoard(page, 'Form5')).counter, '5');
    });

gameTest(
    env,
    'Form7: a missed problem chosen with Enter is chanted as the game chants it; Esc closes; the next はじめる empties the lists',
    {routes: [SHORT_SOUNDS], timeout: 90000}, async (session) => {
        const {page, journal} = session;
        const one = await startMatch(page, 'Form7');
        const product = one.multiplicand * one.multiplier;
        // The problem read out a second after it shows, then a miss (no product starts with 0)
        // and the answer, which is read out too.
        const read = await untilLine(journal, /^mirupot: play WAV\w+\.WAV sync$/);
        await waitIdle(page);
        const problemWords = sounds(session, read).filter((line) => line.startsWith('play '));
        await pressDigit(page, 'Form7', 0);
        await waitIdle(page);
        const answered = journal.length;
        await pressDigits(page, 'Form7', digitsOf(product));
        await waitIdle(page);
        const productWords =
            sounds(session, answered).filter((line) => line.startsWith('play WAV'));

        await page.press('Alt+F');
        await waitIdle(page);
        assert.deepEqual(await linesOf(page, 'Form7', LEFT), [written(one)]);
        assert.deepEqual(await linesOf(page, 'Form7', RIGHT), [NONE_MISSED]);
        // The line is a button, and it has the focus: Enter chooses it.
        const line = await theOne(page, await listOf(page, 'Form7', LEFT), 'button', written(one));
        assert.ok(await page.evaluate(
            (selector) => document.querySelector(selector) === document.activeElement, line));
        const beforeChant = await boardBeneath(page, 'Form7');
        const chosen = journal.length;
        await page.press('Enter');
        await waitIdle(page);
        assert.deepEqual(
            sounds(session, chosen).filter((l) => l.startsWith('play ')),
            [...problemWords, ...productWords]);
        assert.deepEqual(await boardBeneath(page, 'Form7'), beforeChant);
        // The line that says there is nothing to look back on is no button.
        assert.equal((await page.roles(await listOf(page, 'Form7', RIGHT), 'button')).length, 0);

        const dialog = await dialogOf(page, 'Form7');
        await page.press('Escape');
        await waitIdle(page);
        assert.ok(!(await page.visible(dialog)));

        await clickMenu(page, 'Form7', 'HAJIMARI');
        await waitIdle(page);
        await clickMenu(page, 'Form7', 'FURIKAERI');
        await waitIdle(page);
        assert.deepEqual(await linesOf(page, 'Form7', LEFT), [NONE_MISSED]);
        assert.deepEqual(await linesOf(page, 'Form7', RIGHT), [NONE_MISSED]);
    });
