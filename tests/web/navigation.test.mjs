// Going back to the menu and returning: each game window comes back exactly as it was left, in
// the middle of a match; the closing screen starts the program afresh. A window opened the first
// time shows its pictures in its first frame.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, control, digitsOf, MENU_BUTTON, openWindow, playToEnd, pressDigit, pressDigits, readBoard, readWindow, showMenu, startMatch, waitIdle, win, wrongFirstDigit,} from './support/game.mjs';
import {soundLines} from './support/journal.mjs';
import {answer, heldBack} from './support/routes.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

async function backToMenu(page, form) {
    await clickMenu(page, form, 'MENU_END');
    await waitIdle(page);
    assert.ok(!(await page.visible(win(form))), `${form} hidden`);
    assert.ok(
        await page.evaluate(
            (selector) => document.querySelector(selector).classList.contains('front'),
            win('Form1')),
        'menu in front');
}

gameTest(
    env, 'もどる and the menu button bring each window back as it was left, mid-match', {},
    async (session) => {
        const {page, journal} = session;
        // Form5: problem 1 answered right, problem 2 half entered.
        const first = await startMatch(page, 'Form5');
        await pressDigits(page, 'Form5', digitsOf(first.multiplicand * first.multiplier));
        await waitIdle(page);
        const second = await readBoard(page, 'Form5');
        const secondDigits = digitsOf(second.multiplicand * second.multiplier);
        await pressDigit(page, 'Form5', secondDigits[0]);
        await waitIdle(page);
        const form5 = await readWindow(page, 'Form5');
        await backToMenu(page, 'Form5');

        // Form7 meanwhile: a match with a wrong answer, so the tiles are drawn.
        const times = await startMatch(page, 'Form7');
        await pressDigit(page, 'Form7', wrongFirstDigit(times.multiplicand * times.multiplier));
        await waitIdle(page);
        await page.sleep(1200);  // the problem is read out a second after it is shown
        await waitIdle(page);
        const form7 = await readWindow(page, 'Form7');
        assert.ok(form7.figures.includes('<rect'), 'tiles drawn');
        await backToMenu(page, 'Form7');

        const from = journal.length;
        await openWindow(page, 'Form5');
        await waitIdle(page);
        assert.deepEqual(await readWindow(page, 'Form5'), form5);
        await backToMenu(page, 'Form5');
        await openWindow(page, 'Form7');
        await waitIdle(page);
        assert.deepEqual(await readWindow(page, 'Form7'), form7);
        assert.deepEqual(soundLines(journal.slice(from)), [], 'no load chime the second time');

        // Form5's half-entered answer is still taken where it was.
        await backToMenu(page, 'Form7');
        await openWindow(page, 'Form5');
        await pressDigits(page, 'Form5', secondDigits.slice(1));
        await waitIdle(page);
        assert.equal((await readBoard(page, 'Form5')).counter, '3');
    });

gameTest(
    env, 'おわる shows the closing screen, whose button starts the program afresh', {},
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form5');
        await backToMenu(page, 'Form5');
        await clickMenu(page, 'Form1', 'MENU_END');
        await page.waitFor('section#closed', {state: 'visible'});
        assert.equal(await page.count('section.window:not([hidden])'), 0, 'every window hidden');
        assert.equal(await page.count('section#closed button'), 1);

        await page.clickAway('section#closed button');
        await page.waitFor('html[data-ready="1"]', {state: 'attached'});
        await waitIdle(page);
        assert.ok(await page.visible(win('Form1')), 'menu shown again');
        // A fresh program: Form5 loads anew, with its greeting and no match.
        await openWindow(page, 'Form5');
        await waitIdle(page);
        const board = await readBoard(page, 'Form5');
        assert.equal(board.counter, '*****');
        assert.ok(await page.visible(control('Form5', 'Command2')));
    });

// After a win the digit buttons are gone, and so is what the keys would press: the last
// problem stays open for the game, so a key let through would be judged against it.
gameTest(
    env, 'after a win the digit keys press nothing: no sound, no change on the board',
    {routes: [SHORT_SOUNDS], timeout: 120000}, async (session) => {
        const {page} = session;
        await startMatch(page, 'Form5');
        const {winner} = await playToEnd(page, 'Form5');
        assert.notEqual(winner, null, 'a side won');
        assert.ok(!(await page.visible(control('Form5', 'Command2'))), 'digit buttons hidden');
        const before = await readWindow(page, 'Form5');
        const journalBefore = session.journal.length;
        for (const key of ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9']) {
            await page.press(key);
            await waitIdle(page);
        }
        assert.deepEqual(session.journal.slice(journalBefore), [], 'nothing seen or heard');
        assert.deepEqual(await readWindow(page, 'Form5'), before);
    });

gameTest(
    env, 'the digit keys answer as the buttons do; Alt+H starts a match and Alt+M goes back', {},
    async (session) => {
        const {page} = session;
        await openWindow(page, 'Form5');
        await waitIdle(page);
        await page.press('Alt+h');
        await waitIdle(page);
        const board = await readBoard(page, 'Form5');
        assert.equal(board.counter, '1');
        // A wrong digit and the right answer typed at once: the buzzer holds the keys, then they
        // are taken in order.
        const product = board.multiplicand * board.multiplier;
        await page.press(String(wrongFirstDigit(product)));
        for (const digit of digitsOf(product)) await page.press(String(digit));
        await waitIdle(page);
        const next = await readBoard(page, 'Form5');
        assert.equal(next.counter, '2');
        assert.ok(
            next.cells.every((cell, i) => cell.back === board.cells[i].back),
            'a missed problem marks nothing');
        await page.press('Alt+m');
        await waitIdle(page);
        assert.ok(!(await page.visible(win('Form5'))), 'back at the menu');
    });

gameTest(
    env, 'a game window opened the first time has its pictures drawn in its first frame', {},
    async (session) => {
        const {page} = session;
        for (const form of ['Form5', 'Form7']) {
            // Each picture shown, as it stands in the frame after the window shows: which picture
            // it says it is, which it draws, and the size of what it draws. The page keeps the
            // answer until the test asks for it after its click.
            await page.evaluate((form) => {
                window.firstFrame = null;
                const done = (pictures) => {
                    window.firstFrame = pictures;
                };
                new MutationObserver((records, observer) => {
                    const section = records.map((r) => r.target)
                                        .find((el) => el.dataset?.window === form && !el.hidden);
                    if (!section) return;
                    observer.disconnect();
                    requestAnimationFrame(
                        () => done(
                            [...section.querySelectorAll('.client svg[data-picture]')]
                                .filter((svg) => svg.getBoundingClientRect().width > 0)
                                .map((svg) => {
                                    const use = svg.querySelector('use');
                                    const box = use.getBBox();
                                    return `${svg.dataset.picture} ${use.getAttribute('href')} ${
                                        box.width > 0 && box.height > 0 ? 'drawn' : 'empty'}`;
                                })));
                }).observe(document.body, {
                    subtree: true,
                    attributes: true,
                    attributeFilter: ['hidden']
                });
            }, form);
            await page.click(control('Form1', MENU_BUTTON[form]));
            const pictures = await page.waitForFunction(() => window.firstFrame);
            assert.ok(pictures.length > 0, `${form} has pictures`);
            assert.deepEqual(
                pictures.filter((p) => !/^(\S+) #pic-\1 drawn$/.test(p)), [],
                `${form}'s pictures in its first frame`);
            await clickMenu(page, form, 'MENU_END');
            await waitIdle(page);
        }
    });

// The menu is on the screen before the page's code and the program have come: presses made
// meanwhile are kept and handled, in order, once they have.
const code = heldBack();
gameTest(
    env, 'presses on the menu before the program has loaded are handled once it has, in order', {
        wait: false,
        routes: [[/\/(page|mirupot)\.js$/, code.route]],
    },
    async (session) => {
        const {page, journal} = session;
        await page.goto(session.url);
        await page.click(control('Form1', MENU_BUTTON.Form5));
        await page.click(control('Form1', MENU_BUTTON.Form7));
        assert.equal(
            await page.evaluate(() => document.activeElement.tagName), 'BODY',
            'the pressed buttons take no focus');
        assert.equal(
            await page.evaluate(() => document.documentElement.dataset.ready ?? null), null,
            'the program not there yet');
        code.release();
        await page.waitFor('html[data-ready="1"]', {state: 'attached'});
        await page.waitFor(`${win('Form7')}.front`, {state: 'visible'});
        await waitIdle(page);
        const shown = journal.filter((line) => / window Form[57] shown$/.test(line))
                          .map((line) => line.split(' ')[2]);
        assert.deepEqual(shown, ['Form5', 'Form7'], 'both windows opened, in the order pressed');
        assert.ok(await page.visible(win('Form5')), 'Form5 open beneath');
    });

// A pointer over the page while it loads has the browser lay the page out for a hit test: before
// the style sheet has come, that would lay the menu out in the browser's own fonts, as long again
// as the menu itself. The page reads the menu's size as such a hit test would, once the menu is
// parsed; the sheet is held back until it has.
const sheet = heldBack();
const READ_BEFORE_SHEET = `(() => {
    const read = () => {
        if (!document.getElementById('failed')) return setTimeout(read, 5);
        const menu = document.querySelector('section[data-window="Form1"]');
        window.__beforeSheet = {
            height: menu.getBoundingClientRect().height,
            sheet: [...document.styleSheets].some((s) => /mirupot\\.css$/.test(s.href ?? '')),
        };
        fetch('/__read');
    };
    read();
})();`;
gameTest(
    env, 'the menu is laid out only once its style sheet has come, and then shows', {
        wait: false,
        initScripts: [READ_BEFORE_SHEET],
        routes: [
            [/\/mirupot\.css$/, sheet.route],
            [
                /\/__read$/,
                (request, response) => {
                    sheet.release();
                    answer({})(request, response);
                }
            ],
        ],
    },
    async (session) => {
        const {page} = session;
        await showMenu(page, session.url);
        assert.deepEqual(
            await page.evaluate(() => window.__beforeSheet), {height: 0, sheet: false},
            'the menu laid out before its style sheet');
        assert.ok(await page.visible(win('Form1')), 'menu shown');
        assert.ok(await page.visible(control('Form1', MENU_BUTTON.Form5)), 'its buttons shown');
    });

// The pictures only the game windows show come with their markup, after the first paint: a
// window pressed for before they have come waits for them rather than showing without them.
const otherWindows = heldBack();
gameTest(
    env, 'a game window pressed for before its pictures have come shows them once they have', {
        wait: false,
        routes: [[/\/windows\.html$/, otherWindows.route]],
    },
    async (session) => {
        const {page} = session;
        await page.goto(session.url);
        await page.waitFor('html[data-ready="1"]', {state: 'attached'});
        await page.click(control('Form1', MENU_BUTTON.Form5));
        assert.ok(!(await page.visible(win('Form5'))), 'shown before its pictures had come');
        otherWindows.release();
        await page.waitFor(`${win('Form5')}.front`, {state: 'visible'});
        await waitIdle(page);
        const missing = await page.evaluate(
            (selector) => [...document.querySelectorAll(`${selector} use`)]
                              .map((use) => use.getAttribute('href'))
                              .filter((href) => href && !document.querySelector(href)),
            win('Form5'));
        assert.deepEqual(missing, [], 'pictures without their drawing');
    });

// The page's markup fetches only what the menu's first paint needs; the program's module comes
// with the page's code after it, once: the program takes up the fetch started for it.
gameTest(
    env, 'the program\'s module is fetched once, with the page\'s code', {}, async (session) => {
        const {page} = session;
        const fetched = await page.evaluate(
            () => performance.getEntriesByType('resource')
                      .map((entry) => [new URL(entry.name).pathname, entry.startTime]));
        const starts = (path) => fetched.filter(([p]) => p === path).map(([, start]) => start);
        assert.equal(
            starts('/mirupot.wasm').length, 1,
            `mirupot.wasm fetched ${starts('/mirupot.wasm').length} times`);
        assert.equal(starts('/page.js').length, 1);
        assert.ok(
            starts('/mirupot.wasm')[0] >= starts('/page.js')[0],
            `mirupot.wasm at ${starts('/mirupot.wasm')[0]} ms, page.js at ${
                starts('/page.js')[0]} ms`);
    });
