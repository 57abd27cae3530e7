// What a screen reader finds on the board: the same Japanese names as the desktop gives its
// controls, by the browser's own accessible-name computation, and the labels' current texts.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';

import {accessibleNode} from './support/accessibility.mjs';
import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {BINGO_TEXT, clickMenu, control, digitsOf, MENU_BUTTON, openWindow, playToEnd, pressDigits, readBoard, RED, startMatch, waitIdle, win} from './support/game.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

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

// The left card's cell (1 to 16) that holds a number, or the first that does not.
function leftCellWith(board, number, holds = true) {
    const index = board.cells.slice(0, 16).findIndex((cell) => (cell.number === number) === holds);
    assert.ok(index >= 0, `no left cell ${holds ? 'with' : 'without'} ${number}`);
    return index + 1;
}

const cellSelector = (form, cell) =>
    `section[data-window="${form}"] .client [data-control="Label${cell}"]`;

gameTest(
    env, 'A marked cell is heard as marked, an unmarked one is not', {
        beyond:
            {webkit: 'WebDriver reads an element\'s computed role and label, not its description'}
    },
    async ({page}) => {
        const first = await startMatch(page, 'Form5');
        const product = first.multiplicand * first.multiplier;
        const marked = leftCellWith(first, product);
        const unmarked = leftCellWith(first, product, false);
        const before = await accessibleNode(page, cellSelector('Form5', marked));
        assert.equal(before.description.trim(), String(product));

        await pressDigits(page, 'Form5', digitsOf(product));
        await waitIdle(page);
        assert.equal((await readBoard(page, 'Form5')).cells[marked - 1].back, RED);
        const after = await accessibleNode(page, cellSelector('Form5', marked));
        assert.equal(after.name, `うさぎの カード ${marked}`);
        assert.equal(after.description.trim(), `${product} まる`);
        const other = await accessibleNode(page, cellSelector('Form5', unmarked));
        assert.equal(other.description.trim(), String(first.cells[unmarked - 1].number));

        // A new match clears the marks, for the ear as for the eye.
        const next = await startMatch(page, 'Form5', {open: false});
        const again = await accessibleNode(page, cellSelector('Form5', marked));
        assert.equal(again.description.trim(), String(next.cells[marked - 1].number));
    });

gameTest(
    env, 'The message line is read as it changes; the win is said at once, winner first', {
        routes: [SHORT_SOUNDS],
        timeout: 120000,
        beyond:
            {webkit: 'WebDriver reads an element\'s computed role and label, not its live setting'},
    },
    async ({page}) => {
        await startMatch(page, 'Form5');
        const message = await accessibleNode(page, '[data-window="Form5"] [data-control="Text5"]');
        assert.equal(message.live, 'polite');
        const announcer = '[data-window="Form5"] .announce';
        assert.equal((await accessibleNode(page, announcer)).live, 'assertive');

        const {board} = await playToEnd(page, 'Form5');
        assert.equal(board.message, BINGO_TEXT);
        const winner = board.rabbitWins ? 'うさぎ' : 'くま';
        assert.equal(await page.text(announcer), `${winner}の　かちです！`);

        // Said once: the next match starts silent, so that its win is news again.
        await startMatch(page, 'Form5', {open: false});
        assert.equal(await page.text(announcer), '');
    });

gameTest(
    env, 'Each window is a landmark named by its title bar, whose caption is its heading', {},
    async ({page}) => {
        assert.equal(await page.attribute('html', 'lang'), 'ja');
        assert.ok((await page.attribute('meta[name="description"]', 'content')).length > 10);
        for (const form of ['Form1', 'Form5']) {
            if (form !== 'Form1') await openWindow(page, form);
            const caption = (await page.text(`${win(form)} .titlebar`)).trim();
            const region = await accessibleNode(page, `section[data-window="${form}"]`);
            assert.equal(region.role, 'region', form);
            assert.equal(region.name.trim(), caption, form);
            const heading = await accessibleNode(page, `section[data-window="${form}"] h1`);
            assert.equal(heading.role, 'heading', form);
            assert.equal(heading.name.trim(), caption, form);
        }
    });

// WCAG's contrast ratio of two colours given as CSS rgb() texts.
function contrast(a, b) {
    const luminance = (rgb) => {
        const [r, g, b] = rgb.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const v = Number(c) / 255;
            return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
}

gameTest(
    env, 'The title bar\'s text stands out 4.5:1 from every shade of the bar', {},
    async ({page}) => {
        const {text, shades} = await page.evaluate(() => {
            const bar = getComputedStyle(document.querySelector('[data-window="Form1"] .titlebar'));
            return {text: bar.color, shades: bar.backgroundImage.match(/rgba?\([^)]*\)/g)};
        });
        assert.ok(shades && shades.length >= 2, 'no gradient');
        for (const shade of shades)
            assert.ok(
                contrast(text, shade) >= 4.5, `${text} on ${shade}: ${contrast(text, shade)}`);
    });

gameTest(
    env, 'After a tap on a touch screen a menu item keeps no hover look', {
        device: {hasTouch: true, isMobile: true},
        beyond:
            {webkit: 'WebKitGTK\'s WebDriver hands a touch to the page as a mouse, which hovers'},
    },
    async ({page}) => {
        await openWindow(page, 'Form5');
        const item = `${win('Form5')} nav.menubar [data-menu="HAJIMARI"]`;
        const box = await page.box(item);
        await page.tap(box.x + box.width / 2, box.y + box.height / 2);
        await waitIdle(page);
        const look = () => page.evaluate(
            (selector) => getComputedStyle(document.querySelector(selector)).backgroundColor, item);
        assert.equal(await look(), 'rgba(0, 0, 0, 0)');
    });

// What a screen reader hears for each control of the window on show: the name the browser
// computes, or for a plain label its text.
async function heardControls(page, form) {
    const texts = await page.evaluate((form) => {
        const texts = {};
        const section = document.querySelector(`section.window[data-window="${form}"]`);
        for (const element of section.querySelectorAll('.client [data-control]'))
            texts[element.dataset.control] = element.textContent;
        return texts;
    }, form);
    const heard = {};
    for (const name of Object.keys(texts)) {
        const ax = await page.accessible(control(form, name));
        if (ax.ignored) continue;
        const heardAs = ax.name !== '' ? ax.name : ax.role === 'generic' ? texts[name] : '';
        if (heardAs !== '') heard[name] = heardAs;
    }
    return heard;
}

const NAMES =
    JSON.parse(readFileSync(new URL('../screen_reader_names.json', import.meta.url), 'utf8'));
// Shown only once a side has won, and then only the winner's picture.
const AT_A_WIN_ONLY = ['Image9', 'Image10', 'Label37'];
// Shown only while the computer thinks.
const WHILE_THE_COMPUTER_THINKS = ['Label54'];

gameTest(
    env, 'Every control is heard by the name in the table the desktop is checked against',
    // Some hundred reads of the page per window: over WebDriver, each a round trip of its own.
    {routes: [SHORT_SOUNDS], timeout: 300000}, async (session) => {
        const {page} = session;
        const heard = {Form1: await heardControls(page, 'Form1')};
        for (const form of Object.keys(MENU_BUTTON)) {
            const seen = {};
            const note = async () => Object.assign(seen, await heardControls(page, form));
            await openWindow(page, form);
            await waitIdle(page);
            await note();
            // The rabbit's turn, then the bear's once the first problem is answered.
            const first = await startMatch(page, form, {open: false});
            await note();
            await pressDigits(page, form, digitsOf(first.multiplicand * first.multiplier));
            await waitIdle(page);
            await note();
            // The look back's panel over the board.
            await clickMenu(page, form, 'FURIKAERI');
            await waitIdle(page);
            await note();
            await page.click(control(form, 'Command15'));
            await waitIdle(page);
            if (form === 'Form5') {
                await playToEnd(page, form);
                await note();
            }
            await clickMenu(page, form, 'MENU_END');
            await waitIdle(page);
            heard[form] = seen;
        }
        for (const [form, names] of Object.entries(NAMES)) {
            for (const [name, expected] of Object.entries(names)) {
                const sometimesShown = [...AT_A_WIN_ONLY, ...WHILE_THE_COMPUTER_THINKS];
                if (heard[form][name] === undefined && sometimesShown.includes(name)) continue;
                assert.equal(heard[form][name], expected, `${form} ${name}`);
            }
            for (const [name, as] of Object.entries(heard[form]))
                assert.ok(
                    name in names, `${form} ${name} is heard as "${as}", which the table lacks`);
        }
    });

// The drop-downs' items as a screen reader is handed them: each 段 a check item with its mark and
// its このだんだけ named for it; the levels one choice of two, the one in use marked.
gameTest(
    env, 'The だん and レベル items are heard by their names, with their marks', {},
    async ({page}) => {
        const item = (form, name) => `${win(form)} nav.menubar button[data-menu="${name}"]`;
        const heard = async (form, name) => {
            const node = await page.accessible(item(form, name));
            const checked = await page.attribute(item(form, name), 'aria-checked');
            // Chromium reads the mark out of its tree too, which must agree.
            if (node.checked !== undefined && node.checked !== null)
                assert.equal(String(node.checked), checked, `${form} ${name}: the tree's mark`);
            return `${node.role} ${node.name}${checked === null ? '' : ` ${checked}`}`;
        };
        await openWindow(page, 'Form7');
        await waitIdle(page);
        await clickMenu(page, 'Form7', 'DAN');
        await page.click(item('Form7', 'DAN5_DAKE'));
        await waitIdle(page);
        await clickMenu(page, 'Form7', 'DAN');
        const digits = '１２３４５６７８９';
        for (let dan = 1; dan <= 9; dan += 1) {
            const digit = digits[dan - 1];
            assert.equal(
                await heard('Form7', `DAN${dan}`), `menuitemcheckbox ${digit}のだん ${dan === 5}`);
            assert.equal(
                await heard('Form7', `DAN${dan}_DAKE`), `menuitem このだんだけ ${digit}のだん`);
        }
        assert.equal(await heard('Form7', 'ZENBU'), 'menuitem ぜんぶ');
        await page.press('Escape');
        await clickMenu(page, 'Form7', 'MENU_END');
        await waitIdle(page);

        await openWindow(page, 'Form4');
        await waitIdle(page);
        await clickMenu(page, 'Form4', 'HINT');
        assert.equal(await heard('Form4', 'L1'), 'menuitemradio レベル１・・ヒントをつける false');
        assert.equal(
            await heard('Form4', 'L2'), 'menuitemradio レベル２・・ヒントを無しにする true');
        await page.click(item('Form4', 'L1'));
        await waitIdle(page);
        await clickMenu(page, 'Form4', 'HINT');
        assert.equal(await heard('Form4', 'L1'), 'menuitemradio レベル１・・ヒントをつける true');
        assert.equal(
            await heard('Form4', 'L2'), 'menuitemradio レベル２・・ヒントを無しにする false');
    });
