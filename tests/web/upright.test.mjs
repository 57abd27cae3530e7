// A phone held upright: every window takes its upright arrangement and uses the screen. The
// board is as large as the screen lets it be, as wide as the screen on the taller phones; the
// digit buttons (and the menu's buttons) are a keypad below it, each key, each item of the menu
// bar and of its drop-downs at least 44 × 44 CSS pixels with its caption whole, a drop-down
// whole on the screen however near the edge its item stands; nothing is cut off, the bear's turn
// and ふりかえり included. The panels a pupil or a teacher taps (ふりかえり, せんせい) have every
// button and choosable line a finger's size too. Turned on its side the phone has the board as
// before.
// MIRUPOT_SCREENSHOTS=folder keeps a picture of each window measured.
import assert from 'node:assert/strict';
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {ENGINE, gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, control, digitsOf, MENU_BUTTON, openListItems, openWindow, playToEnd, pressDigit, pressDigits, readBoard, startMatch, waitIdle, win, wrongFirstDigit} from './support/game.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

const PHONES = [[360, 640], [390, 844], [414, 896]];
// Taller than 16:9: there the width is what limits the board.
const tall = (width, height) => height / width > 2;
const FINGER = 44;

async function keepPicture(page, name) {
    const folder = process.env.MIRUPOT_SCREENSHOTS;
    if (!folder) return;
    mkdirSync(folder, {recursive: true});
    writeFileSync(join(folder, `${ENGINE}-${name}.png`), await page.screenshot());
}

// Boxes of what a pupil sees in the window, in CSS pixels: the bars' items, the keys, the board's
// controls, and for each the box of its caption's text.
async function measure(page, form) {
    return page.evaluate((form) => {
        const section = document.querySelector(`section.window[data-window="${form}"]`);
        const box = (r) => ({x: r.x, y: r.y, width: r.width, height: r.height});
        const textBox = (element) => {
            const range = document.createRange();
            range.selectNodeContents(element);
            const r = range.getBoundingClientRect();
            return r.width > 0 ? box(r) : null;
        };
        const shown = (element) => {
            const r = element.getBoundingClientRect();
            return r.width > 0 && r.height > 0 && !element.closest('[hidden]');
        };
        const read = (element) => ({
            name: element.dataset.control ?? element.dataset.menu ?? element.className,
            box: box(element.getBoundingClientRect()),
            text: element.textContent.trim() ? textBox(element) : null,
            disabled: element.disabled === true,
        });
        const client = section.querySelector('.client');
        const style = getComputedStyle(client);
        const label = client.querySelector(':scope > .lbl');
        const clientBottom = client.getBoundingClientRect().bottom;
        return {
            viewport: {width: innerWidth, height: innerHeight},
            title: box(section.querySelector('.titlebar').getBoundingClientRect()),
            stage: box(section.querySelector('.stage').getBoundingClientRect()),
            client: box(client.getBoundingClientRect()),
            board: {
                cw: Number(style.getPropertyValue('--cw')),
                ch: Number(style.getPropertyValue('--ch')),
                // The scale, as a label shows it: its width in layout pixels on the screen.
                u: label.getBoundingClientRect().width /
                    Number(getComputedStyle(label).getPropertyValue('--w')),
                keypad: parseFloat(style.paddingBottom),
            },
            items: [...section.querySelectorAll(
                        'nav.menubar > button, nav.menubar > .dropdown-host > button')]
                       .filter(shown)
                       .map(read),
            keys: [...client.querySelectorAll(':scope > .btn')].filter(shown).map(read),
            // The picture stores below the board, never seen, are left out.
            // A rule's drawing is as large as the whole board: the rule is the line on it.
            controls: [...client.querySelectorAll(':scope > [data-control]:not(.btn, .line)')]
                          .filter(shown)
                          .filter((c) => c.getBoundingClientRect().top < clientBottom)
                          .map(read),
        };
    }, form);
}

const inside = (inner, outer, slack = 0.5) => inner.x >= outer.x - slack &&
    inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
    inner.y + inner.height <= outer.y + outer.height + slack;
const apart = (a, b) => a.x >= b.x + b.width - 0.5 || b.x >= a.x + a.width - 0.5 ||
    a.y >= b.y + b.height - 0.5 || b.y >= a.y + a.height - 0.5;

// A finger's size, on the screen, its caption whole inside it; none covers another.
function assertPressable(things, screen, what) {
    for (const thing of things) {
        const label = `${what} ${thing.name}`;
        assert.ok(
            thing.box.width >= FINGER - 0.01 && thing.box.height >= FINGER - 0.01,
            `${label} is ${thing.box.width} × ${thing.box.height}`);
        assert.ok(
            inside(thing.box, screen), `${label} off the screen ${JSON.stringify(thing.box)}`);
        if (thing.text)
            assert.ok(
                inside(thing.text, thing.box, 1),
                `${label}: its caption ${JSON.stringify(thing.text)} is cut by its box ${
                    JSON.stringify(thing.box)}`);
    }
    // Where what holds them scrolls, each is compared at its place in what scrolls.
    for (let i = 0; i < things.length; ++i)
        for (let j = i + 1; j < things.length; ++j)
            assert.ok(
                things[i].scroller !== things[j].scroller ||
                    apart(things[i].at ?? things[i].box, things[j].at ?? things[j].box),
                `${what} ${things[i].name} covers ${things[j].name}`);
}

function assertUpright(m, what) {
    const screen = {x: 0, y: 0, ...m.viewport};
    const {width, height} = m.viewport;
    // The menu bar's items below the title bar, not under it.
    for (const item of m.items)
        assert.ok(
            item.box.y >= m.title.y + m.title.height - 0.5,
            `${what} ${item.name} under the title bar`);
    assertPressable(m.items, screen, `${what} menu bar`);
    assertPressable(m.keys, screen, `${what} key`);
    // Nothing of the board cut off: every control shown is on the screen, and so is its text.
    for (const c of m.controls) {
        assert.ok(
            inside(c.box, screen), `${what} ${c.name} off the screen ${JSON.stringify(c.box)}`);
        if (c.text) assert.ok(inside(c.text, screen), `${what} ${c.name}'s text off the screen`);
    }
    // The keys below the board, on the screen.
    const boardBottom = m.client.y + m.board.ch * m.board.u;
    for (const key of m.keys)
        assert.ok(key.box.y >= boardBottom - 0.5, `${what} key ${key.name} over the board`);
    assert.ok(
        inside(m.client, screen), `${what}: the client ${JSON.stringify(m.client)} off the screen`);
    // As large as the screen lets it be; on a tall phone, as wide as the screen.
    const room =
        Math.min(m.stage.width / m.board.cw, (m.stage.height - m.board.keypad) / m.board.ch);
    assert.ok(m.board.u >= 0.98 * room, `${what}: the board at ${m.board.u}, room for ${room}`);
    if (tall(width, height))
        assert.ok(
            m.board.cw * m.board.u >= 0.97 * width,
            `${what}: the board ${m.board.cw * m.board.u} wide on a screen ${width} wide`);
    // Bigger than the board as it was: 632 layout pixels across the screen.
    assert.ok(m.board.u >= 1.3 * (width / 632), `${what}: the board at ${m.board.u}`);
}

// The menu's buttons as on the desktop: two of a row, the fifth as wide, centred under them.
function assertMenuKeypad(keys) {
    const byName = Object.fromEntries(keys.map((key) => [key.name, key.box]));
    const rows = [
        ['Command6', 'Command14'],
        ['Command9', 'Command10'],
        ['Command11'],
    ].map((row) => row.map((name) => byName[name]));
    assert.ok(rows.flat().every(Boolean), `the menu's keypad holds ${Object.keys(byName)}`);
    const width = rows[0][0].width;
    const near = (a, b) => Math.abs(a - b) <= 1;
    for (const row of rows)
        for (const box of row) {
            assert.ok(near(box.width, width), `the menu's buttons ${box.width} and ${width} wide`);
            assert.ok(near(box.y, row[0].y), 'a menu button out of its row');
        }
    assert.ok(near(rows[0][0].x, rows[1][0].x) && near(rows[0][1].x, rows[1][1].x));
    const middle = (box) => box.x + box.width / 2;
    assert.ok(
        near(middle(rows[2][0]), (middle(rows[0][0]) + middle(rows[0][1])) / 2),
        'the fifth menu button not centred under the four');
    // Side by side as on the desktop: apart by a narrow gap, not by an empty column.
    const gap = rows[0][1].x - (rows[0][0].x + width);
    assert.ok(gap > 0 && gap < width / 10, `the menu's columns ${gap} apart`);
}

for (const [width, height] of PHONES) {
    gameTest(
        env,
        `${width} × ${
            height} upright: every window uses the screen, its keys and menu items a finger's size`,
        {viewport: {width, height}, routes: [SHORT_SOUNDS], timeout: 120000}, async (session) => {
            const {page} = session;
            await keepPicture(page, `Form1-${width}x${height}`);
            const menu = await measure(page, 'Form1');
            assertUpright(menu, 'Form1');
            assertMenuKeypad(menu.keys);
            for (const form of Object.keys(MENU_BUTTON)) {
                await startMatch(page, form);
                await page.frames();
                await keepPicture(page, `${form}-${width}x${height}`);
                assertUpright(await measure(page, form), form);
                // The drop-downs' items too, each scrolled into view where the list is longer
                // than the screen.
                for (const opener of await page.all(
                         `${win(form)} nav.menubar .dropdown-host > button`)) {
                    await page.click(opener);
                    await page.frames();
                    await keepPicture(page, `${form}-${width}x${height}-list`);
                    const items = await openListItems(page, form);
                    assert.ok(items.length >= 2);
                    for (const item of items)
                        assertPressable([item], {x: 0, y: 0, width, height}, `${form} list`);
                    await page.press('Escape');
                }
                await clickMenu(page, form, 'MENU_END');
                await waitIdle(page);
            }
        });
}

// The same match, turned: the board as on a tablet on its side, then upright again, where the
// keypad answers.
gameTest(
    env, 'Turned on its side and back, the board follows, and a key of the keypad answers',
    {viewport: {width: 390, height: 844}, routes: [SHORT_SOUNDS]}, async (session) => {
        const {page} = session;
        const board = await startMatch(page, 'Form5');
        const cell = control('Form5', 'Label1');
        const placeOf = async () => {
            const [c, client] = [await page.box(cell), await page.box(`${win('Form5')} .client`)];
            return {x: (c.x - client.x) / c.width, y: (c.y - client.y) / c.height};
        };
        const upright = await placeOf();
        await page.setViewport(844, 390);
        await page.frames();
        // On its side: the first cell at its place on the whole board, 360 twips in and 240 down.
        const turned = await placeOf();
        assert.ok(
            Math.abs(turned.x - 360 / 615) < 0.05 && Math.abs(turned.y - 240 / 615) < 0.05,
            `turned: ${JSON.stringify(turned)}`);
        const keys = await page.count(`${win('Form5')} .client > .btn`);
        assert.equal(keys, 10);
        await page.setViewport(390, 844);
        await page.frames();
        assert.deepEqual(await placeOf(), upright);
        assertUpright(await measure(page, 'Form5'), 'Form5 upright again');
        // The right first digit, from the keypad: no buzzer, and the prompt moves on.
        const product = board.multiplicand * board.multiplier;
        await page.click(control('Form5', `Command${digitsOf(product)[0] + 2}`));
        await waitIdle(page);
        assert.notEqual((await readBoard(page, 'Form5')).message, board.message);
        assert.ok(!session.journal.some((line) => line.includes('BUU.WAV')), 'the buzzer sounded');
    });

// The computer's think time, held: an interval started while the bear is shown thinking runs a
// thousand times slower, so that its turn lasts while the test turns the phone.
const HOLD_THE_BEAR = `(() => {
    const setInterval = window.setInterval.bind(window);
    const thinking = () =>
        document.querySelector('section.front [data-control="Label54"]:not([hidden])');
    window.setInterval = (run, ms, ...rest) =>
        setInterval(run, thinking() ? ms * 1000 : ms, ...rest);
})();`;

// The bear's turn against the computer, at each phone size: 「くまが かんがえています…」 whole on
// the screen and covering nothing, the board as large as before, the keys greyed and still a
// finger's size.
for (const form of ['Form7', 'Form5']) {
    gameTest(
        env, `${form} upright, the bear's turn: its thinking whole, covering nothing`, {
            viewport: {width: PHONES[0][0], height: PHONES[0][1]},
            routes: [SHORT_SOUNDS],
            initScripts: [HOLD_THE_BEAR],
            timeout: 120000,
        },
        async (session) => {
            const {page} = session;
            await openWindow(page, form);
            await waitIdle(page);
            await clickMenu(page, form, 'AITE');
            await clickMenu(page, form, 'TSUYOI');
            await waitIdle(page);
            const board = await startMatch(page, form, {open: false});
            await pressDigits(page, form, digitsOf(board.multiplicand * board.multiplier));
            await page.waitFor(control(form, 'Label54'), {state: 'visible'});
            for (const [width, height] of PHONES) {
                await page.setViewport(width, height);
                await page.frames();
                await keepPicture(page, `${form}-${width}x${height}-bear`);
                const m = await measure(page, form);
                const what = `${form} at ${width} × ${height}, the bear's turn`;
                assertUpright(m, what);
                assert.ok(m.keys.every((key) => key.disabled), `${what}: a key not greyed`);
                const thinking = m.controls.find((c) => c.name === 'Label54');
                assert.ok(thinking?.text, `${what}: no thinking text`);
                assert.ok(
                    inside(thinking.text, thinking.box, 1),
                    `${what}: the thinking text ${JSON.stringify(thinking.text)} is cut by ${
                        JSON.stringify(thinking.box)}`);
                for (const other of [...m.keys, ...m.controls].filter((c) => c !== thinking))
                    assert.ok(
                        apart(thinking.box, other.box),
                        `${what}: the thinking text covers ${other.name}`);
            }
        });
}

// At the win the winner's sentence is whole beside its animal, and the look back's panel is on
// the screen, its lists, とじる and プリント on it.
gameTest(
    env, 'Upright, the win is said whole and the look back fits the screen',
    {viewport: {width: 390, height: 844}, routes: [SHORT_SOUNDS], timeout: 120000},
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form5');
        const end = await playToEnd(page, 'Form5');
        assert.notEqual(end.winner, null);
        await page.frames();
        await keepPicture(page, 'Form5-390x844-win');
        const m = await measure(page, 'Form5');
        const sentence = m.controls.find((c) => c.name === 'Label37');
        assert.ok(sentence && sentence.text, 'no win text');
        assert.ok(
            inside(sentence.text, m.client),
            `the win text ${JSON.stringify(sentence.text)} is cut`);
        const animal = m.controls.find((c) => c.name === (end.winner === 0 ? 'Image9' : 'Image10'));
        assert.ok(animal, 'no winner animal');
        assert.ok(
            sentence.text.x >= animal.box.x + animal.box.width / 2 &&
                Math.abs(
                    sentence.text.y + sentence.text.height / 2 -
                    (animal.box.y + animal.box.height / 2)) < animal.box.height / 2,
            'the sentence does not follow the animal');
        for (const card of ['Label13', 'Label29']) {
            const cell = m.controls.find((c) => c.name === card);
            assert.ok(apart(cell.box, animal.box), `the winner's animal covers ${card}`);
        }

        // The panel on the screen at every phone size, its lists and buttons on it, the buttons'
        // captions (とじる, プリント) whole.
        await clickMenu(page, 'Form5', 'FURIKAERI');
        await waitIdle(page);
        for (const [width, height] of PHONES) {
            await page.setViewport(width, height);
            await page.frames();
            await keepPicture(page, `Form5-${width}x${height}-review`);
            const panel = await page.evaluate(() => {
                const p = document.querySelector('[data-window="Form5"] .panel');
                const box = (r) => ({x: r.x, y: r.y, width: r.width, height: r.height});
                const caption = (e) => {
                    const range = document.createRange();
                    range.selectNodeContents(e);
                    return box(range.getBoundingClientRect());
                };
                const part = (e) => ({
                    name: e.dataset.control,
                    box: box(e.getBoundingClientRect()),
                    caption: e.classList.contains('btn') ? caption(e) : null,
                });
                return {
                    panel: box(p.getBoundingClientRect()),
                    parts: [...p.querySelectorAll('[data-control]')].map(part),
                };
            });
            const what = `${width} × ${height}, ふりかえり`;
            assert.ok(inside(panel.panel, {x: 0, y: 0, width, height}), `${what} off the screen`);
            for (const part of panel.parts) {
                assert.ok(
                    inside(part.box, panel.panel, 1.5),
                    `${what}: ${part.name} off its panel: ${JSON.stringify(part.box)} ${
                        JSON.stringify(panel.panel)}`);
                if (part.caption)
                    assert.ok(
                        inside(part.caption, part.box, 1), `${what}: ${part.name}'s caption cut`);
            }
            assert.ok(
                panel.parts.some((part) => part.name === 'Command16'), `${what}: no プリント`);
        }
        await page.click(control('Form5', 'Command15'));
        await waitIdle(page);
    });

// What a finger taps on a panel, each scrolled into view first where what holds it scrolls: its
// box on the screen then, its caption's box, the part of the screen what holds it shows, and its
// place in what scrolls, which the others in it are compared at. Run in the page.
function readTappables(selector) {
    const box = (r) => ({x: r.x, y: r.y, width: r.width, height: r.height});
    const scrollers = [];
    const scrollerOf = (element) => {
        for (let p = element.parentElement; p; p = p.parentElement)
            if (/auto|scroll/.test(getComputedStyle(p).overflowY)) return p;
        return document.scrollingElement;
    };
    const shown = (e) => e.getBoundingClientRect().width > 0 && !e.closest('[hidden]');
    return [...document.querySelectorAll(selector)].filter(shown).map((element) => {
        const scroller = scrollerOf(element);
        if (!scrollers.includes(scroller)) scrollers.push(scroller);
        element.scrollIntoView({block: 'nearest', inline: 'nearest'});
        const r = element.getBoundingClientRect();
        const s = scroller.getBoundingClientRect();
        const caption = document.createRange();
        caption.selectNodeContents(element);
        return {
            name: element.textContent.trim(),
            box: box(r),
            text: box(caption.getBoundingClientRect()),
            seen: {
                x: s.x + scroller.clientLeft,
                y: s.y + scroller.clientTop,
                width: scroller.clientWidth,
                height: scroller.clientHeight,
            },
            scroller: scrollers.indexOf(scroller),
            at: {...box(r), x: r.x + scroller.scrollLeft, y: r.y + scroller.scrollTop},
        };
    });
}

// Each a finger's size and whole where it shows, its caption whole, none covering another.
function assertTappable(things, screen, what) {
    assert.ok(things.length > 0, `${what}: nothing to tap`);
    assertPressable(things, screen, what);
    for (const thing of things) {
        assert.ok(
            inside(thing.box, thing.seen, 1),
            `${what} ${thing.name} cut off by what holds it: ${JSON.stringify(thing.box)} in ${
                JSON.stringify(thing.seen)}`);
        assert.ok(inside(thing.text, thing.seen, 1), `${what} ${thing.name}: its caption cut off`);
    }
}

// In the times table a missed problem's line is a button, chanted again when tapped: after misses
// on both sides, at every phone size, the panel's buttons and every line of its lists a finger's
// size, the lines scrolled where the lists are too short for them, nothing cut off or covered.
gameTest(
    env, 'Upright, ふりかえり\'s buttons and its lists\' lines a finger\'s size',
    {viewport: {width: 390, height: 844}, routes: [SHORT_SOUNDS], timeout: 180000},
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form7');
        const missed = new Set();
        for (let i = 0; i < 8; ++i) {
            const board = await readBoard(page, 'Form7');
            const product = board.multiplicand * board.multiplier;
            missed.add(`${board.multiplicand} × ${board.multiplier} = ${product}`);
            await pressDigit(page, 'Form7', wrongFirstDigit(product));
            await pressDigits(page, 'Form7', digitsOf(product));
            await waitIdle(page);
        }
        await clickMenu(page, 'Form7', 'FURIKAERI');
        await waitIdle(page);
        const panel = `${win('Form7')} .panel`;
        for (const [width, height] of PHONES) {
            await page.setViewport(width, height);
            await page.frames();
            await keepPicture(page, `Form7-${width}x${height}-review`);
            const what = `${width} × ${height}, ふりかえり`;
            const screen = {x: 0, y: 0, width, height};
            assert.ok(inside(await page.box(panel), screen), `${what} off the screen`);
            const buttons = await page.evaluate(readTappables, `${panel} > .btn`);
            assert.deepEqual(buttons.map((b) => b.name), ['とじる', 'プリント(P)']);
            assertTappable(buttons, screen, `${what}:`);
            const lines = await page.evaluate(readTappables, `${panel} .lst li button`);
            assert.deepEqual(
                lines.map((l) => l.name).sort(), [...missed].sort(), `${what}: the lines`);
            assertTappable(lines, screen, `${what}, line`);
            // Neither list covers the other or a button.
            const lists = [];
            for (const list of await page.all(`${panel} .lst`)) lists.push(await page.box(list));
            for (const [i, list] of lists.entries()) {
                for (const button of buttons)
                    assert.ok(apart(list, button.box), `${what}: a list covers ${button.name}`);
                for (const other of lists.slice(i + 1))
                    assert.ok(apart(list, other), `${what}: the lists cover each other`);
            }
        }
        // A line tapped is chanted again.
        const [line] = await page.all(`${panel} .lst li button`);
        const chosen = session.journal.length;
        await page.click(line);
        await waitIdle(page);
        assert.ok(
            session.journal.slice(chosen).some((l) => /play WAV\w+\.WAV sync/.test(l)),
            'no chant after a line was tapped');
        await page.click(control('Form7', 'Command15'));
        await waitIdle(page);
    });

// The せんせい panel, scrolled where it is taller than the screen: its code whole at the top, then
// every choice (the kind of match, the 段, the レベル, the あいて), each one a finger's size with
// its caption whole, and コピー and とじる.
for (const [width, height] of PHONES) {
    gameTest(
        env,
        `${width} × ${height} upright: the せんせい panel's choices and buttons a finger's size`,
        {viewport: {width, height}}, async (session) => {
            const {page} = session;
            await page.click(`${win('Form1')} nav.menubar button[data-menu="SENSEI"]`);
            await page.waitFor('dialog.lesson .lesson-link', {state: 'visible'});
            await waitIdle(page);
            await page.frames();
            await keepPicture(page, `lesson-${width}x${height}`);
            const what = `${width} × ${height}, せんせい`;
            const screen = {x: 0, y: 0, width, height};
            const code = await page.box('dialog.lesson .lesson-qr');
            assert.ok(
                inside(code, screen) && code.width >= 0.8 * width,
                `${what}: the code ${JSON.stringify(code)}`);
            const choices = await page.evaluate(readTappables, 'dialog.lesson label');
            for (const choice
                     of ['かけ算　九九', '１のだん', 'レベル１・・ヒントをつける',
                         'コンピューター（つよい）'])
                assert.ok(
                    choices.some((c) => c.name === choice),
                    `${what}: no ${choice} in ${choices.map((c) => c.name)}`);
            const buttons = await page.evaluate(readTappables, 'dialog.lesson button');
            assert.ok(
                ['コピー', 'とじる'].every((caption) => buttons.some((b) => b.name === caption)),
                `${what}: the buttons ${buttons.map((b) => b.name)}`);
            assertTappable([...choices, ...buttons], screen, what);
            await page.frames();
            await keepPicture(page, `lesson-${width}x${height}-end`);
            await page.click('dialog.lesson .lesson-close');
            await waitIdle(page);
        });
}
