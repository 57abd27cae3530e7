// A pupil with the keyboard alone: every window opens with the focus on what is used first, a
// whole problem is answered, もどる and the menus give the focus back where it came from, and the
// drop-downs follow the menu pattern.
import assert from 'node:assert/strict';

import {focusedControl} from './support/accessibility.mjs';
import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {control, digitsOf, readBoard, RED, waitIdle, win} from './support/game.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

// Presses a key and waits until the game has handled it; returns where the focus is then.
async function press(page, key) {
    await page.press(key);
    await waitIdle(page);
    return focusedControl(page);
}

// Presses each key in turn, the focus after each where the table says.
async function walk(page, steps) {
    for (const [key, focus] of steps) assert.equal(await press(page, key), focus, `after ${key}`);
}

async function frontWindow(page) { return page.attribute('section.window.front', 'data-window'); }

gameTest(
    env, 'A whole problem and back to the menu, by keyboard alone', {routes: [SHORT_SOUNDS]},
    async ({page}) => {
        await waitIdle(page);
        assert.equal(await focusedControl(page), 'Form1 Command6');
        await walk(page, [['Tab', 'Form1 Command14'], ['Enter', 'Form5 menu HAJIMARI']]);
        assert.equal(await frontWindow(page), 'Form5');

        // はじめる keeps the focus: the digits are typed wherever it is.
        assert.equal(await press(page, 'Enter'), 'Form5 menu HAJIMARI');
        const first = await readBoard(page, 'Form5');
        assert.equal(first.counter, '1');
        const product = first.multiplicand * first.multiplier;
        for (const digit of digitsOf(product))
            assert.equal(await press(page, String(digit)), 'Form5 menu HAJIMARI');
        const after = await readBoard(page, 'Form5');
        assert.equal(after.counter, '2');
        assert.ok(after.cells.some((cell) => cell.back === RED), 'no cell marked');

        // もどる: the focus goes back to the button that opened the window, and Tab goes on
        // from there.
        await walk(page, [['Tab', 'Form5 menu MENU_END'], ['Enter', 'Form1 Command14']]);
        assert.equal(await frontWindow(page), 'Form1');
        // Opened again, with Space this time, the window has its match as it was.
        await walk(page, [
            ['Tab', 'Form1 Command9'], ['Shift+Tab', 'Form1 Command14'],
            ['Space', 'Form5 menu HAJIMARI']
        ]);
        assert.equal((await readBoard(page, 'Form5')).counter, '2');
        // Alt with the underlined letter works from anywhere, the focus following the window.
        assert.equal(await press(page, 'Alt+KeyM'), 'Form1 Command14');
    });

// The だん items' check marks, in order: "DAN1 DAN3 ..." for those checked.
async function checked(page) {
    return page.evaluate(
        () => [...document.querySelectorAll(
                   '[data-window="Form7"] [aria-labelledby="Form7-DAN"] [aria-checked="true"]')]
                  .map((item) => item.dataset.menu)
                  .join(' '));
}

gameTest(
    env,
    'The だん menu by keyboard: arrows along and across the rows, Home, End, Space, Enter, Esc, Tab',
    {}, async ({page}) => {
        await waitIdle(page);
        await walk(page, [
            ['Enter', 'Form7 menu HAJIMARI'], ['Tab', 'Form7 menu MENU_END'],
            ['Tab', 'Form7 menu DAN']
        ]);
        const dan = `${win('Form7')} nav.menubar [data-menu="DAN"]`;
        const listShown = () => page.visible(`${win('Form7')} [role="menu"]`);

        assert.equal(await press(page, 'Enter'), 'Form7 menu DAN1');
        assert.equal(await page.attribute(dan, 'aria-expanded'), 'true');
        assert.ok(await listShown());
        assert.equal(await press(page, 'ArrowDown'), 'Form7 menu DAN2');
        assert.equal(await press(page, 'ArrowUp'), 'Form7 menu DAN1');
        assert.equal(await press(page, 'ArrowUp'), 'Form7 menu ZENBU');   // round to the last
        assert.equal(await press(page, 'ArrowDown'), 'Form7 menu DAN1');  // and back to the first
        assert.equal(await press(page, 'End'), 'Form7 menu ZENBU');
        assert.equal(await press(page, 'Home'), 'Form7 menu DAN1');
        // Right and left go along a row; down and up keep to the column.
        await walk(page, [
            ['ArrowRight', 'Form7 menu DAN1_DAKE'], ['ArrowRight', 'Form7 menu DAN1_DAKE'],
            ['ArrowDown', 'Form7 menu DAN2_DAKE'], ['ArrowLeft', 'Form7 menu DAN2'],
            ['ArrowLeft', 'Form7 menu DAN2'], ['ArrowUp', 'Form7 menu DAN1']
        ]);

        // Space toggles the item with the focus; the list stays open for the next one.
        const all = 'DAN1 DAN2 DAN3 DAN4 DAN5 DAN6 DAN7 DAN8 DAN9';
        assert.equal(await checked(page), all);
        assert.equal(await press(page, 'Space'), 'Form7 menu DAN1');
        assert.equal(await checked(page), 'DAN2 DAN3 DAN4 DAN5 DAN6 DAN7 DAN8 DAN9');
        await press(page, 'ArrowDown');
        assert.equal(await press(page, 'Space'), 'Form7 menu DAN2');
        assert.equal(await checked(page), 'DAN3 DAN4 DAN5 DAN6 DAN7 DAN8 DAN9');
        assert.ok(await listShown());
        // Enter toggles it too, and closes the list with the focus back on だん.
        assert.equal(await press(page, 'Enter'), 'Form7 menu DAN');
        assert.equal(await checked(page), 'DAN2 DAN3 DAN4 DAN5 DAN6 DAN7 DAN8 DAN9');
        assert.ok(!(await listShown()));
        assert.equal(await page.attribute(dan, 'aria-expanded'), 'false');

        // Esc closes it as it is and gives the focus back to だん.
        await walk(page, [['ArrowDown', 'Form7 menu DAN1'], ['Escape', 'Form7 menu DAN']]);
        assert.ok(!(await listShown()));
        // このだんだけ with Enter: that 段 alone, and the list closes.
        await walk(page, [
            ['ArrowDown', 'Form7 menu DAN1'], ['ArrowDown', 'Form7 menu DAN2'],
            ['ArrowDown', 'Form7 menu DAN3'], ['ArrowRight', 'Form7 menu DAN3_DAKE'],
            ['Enter', 'Form7 menu DAN']
        ]);
        assert.equal(await checked(page), 'DAN3');
        assert.ok(!(await listShown()));
        // Down arrow opens it too. The last item, ぜんぶ, is a command: chosen, it checks all
        // nine and closes the list, the focus back on だん.
        await walk(page, [
            ['ArrowDown', 'Form7 menu DAN1'], ['End', 'Form7 menu ZENBU'],
            ['Enter', 'Form7 menu DAN']
        ]);
        assert.equal(await checked(page), all);
        assert.ok(!(await listShown()));
        // Up arrow opens it on its last item; Tab closes it and goes on from だん, to あいて.
        await walk(page, [['ArrowUp', 'Form7 menu ZENBU'], ['Tab', 'Form7 menu AITE']]);
        assert.ok(!(await listShown()));
        assert.equal(await page.attribute(dan, 'aria-expanded'), 'false');
    });

gameTest(
    env, 'A level chosen from レベル\'s list gives the focus back to レベル, its mark on it', {},
    async ({page}) => {
        await waitIdle(page);
        const marked = () => page.evaluate(
            () => [...document.querySelectorAll(
                       '[data-window="Form4"] .dropdown .menu[data-menu="L1"], ' +
                       '[data-window="Form4"] .dropdown .menu[data-menu="L2"]')]
                      .map((item) => `${item.dataset.menu} ${item.getAttribute('aria-checked')}`)
                      .join(', '));
        // Alt with its letter opens the list on its first item.
        await walk(page, [
            ['Tab', 'Form1 Command14'], ['Tab', 'Form1 Command9'], ['Tab', 'Form1 Command10'],
            ['Enter', 'Form4 menu HAJIMARI'], ['Alt+KeyL', 'Form4 menu L1']
        ]);
        assert.equal(await marked(), 'L1 false, L2 true');
        await walk(page, [['Space', 'Form4 menu HINT']]);
        assert.equal(await marked(), 'L1 true, L2 false');
        assert.ok(!(await page.visible(`${win('Form4')} [role="menu"]`)));
        // はじめる goes back to level 2, and its mark with it.
        await press(page, 'Alt+KeyH');
        assert.equal(await marked(), 'L1 false, L2 true');
        await walk(page, [
            ['Alt+KeyL', 'Form4 menu L1'], ['ArrowDown', 'Form4 menu L2'],
            ['Enter', 'Form4 menu HINT']
        ]);
        assert.equal(await marked(), 'L1 false, L2 true');
        assert.ok(!(await page.visible(`${win('Form4')} [role="menu"]`)));
    });

gameTest(
    env, 'The focus follows the windows for the mouse too, its ring shown only after a key', {},
    async ({page}) => {
        await waitIdle(page);
        const ring = () =>
            page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
        await page.click(control('Form1', 'Command14'));
        await waitIdle(page);
        assert.equal(await focusedControl(page), 'Form5 menu HAJIMARI');
        assert.equal(await ring(), 'none');
        assert.equal(await press(page, 'Tab'), 'Form5 menu MENU_END');
        assert.notEqual(await ring(), 'none');
    });
