// Driving the game in the browser as a pupil does: trusted clicks on what is on the screen, and
// reading back only what the page shows (its DOM) and says (its console sound log).
import {existsSync} from 'node:fs';
import {fileURLToPath} from 'node:url';

import {journalScript} from './journal.mjs';
import {startStaticServer} from './static_server.mjs';

export const SITE_DIR = fileURLToPath(new URL('../../../build-web/site/', import.meta.url));

export function requireSite() {
    if (!existsSync(SITE_DIR + 'index.html'))
        throw new Error(`no web build in ${SITE_DIR}: run make web-build first`);
}

export const DRAW_TEXT = 'おわりです。ひきわけ！';
export const BINGO_TEXT = 'ビンゴ　かんせいです。';
export const RED = 'rgb(255, 0, 0)';
export const LIGHT_GREEN = 'rgb(128, 255, 128)';

// The menu's button for each game window.
export const MENU_BUTTON = {
    Form7: 'Command6',
    Form5: 'Command14',
    Form2: 'Command9',
    Form4: 'Command10',
    Form8: 'Command11'
};

// A fresh browser profile (no cache, no service worker) with one page on a server of its own,
// the menu shown; `site` is the folder served (the build by default), `routes` are the server's
// answers in place of files, `server` more of its options, `initScripts` scripts run in every
// document before the page's own. Records the journal and every request's origin.
export async function openGame(browser, options = {}) {
    const {viewport = {width: 1280, height: 800}, device = {}, routes = [], initScripts = []} =
        options;
    for (const [, route] of routes) route.holdAgain?.();
    // A browser that runs no script of the test's before the page's has the server put them in.
    const injected = browser.hearsNoConsole === true;
    const server = await startStaticServer(options.site ?? SITE_DIR, {
        ...options.server,
        routes,
        inject: injected ? [journalScript({buffered: true}), ...initScripts].join('\n') : null,
    });
    const session = {
        server,
        url: server.url,
        origin: new URL(server.url).origin,
        journal: [],
        times: [],
        foreignRequests: [],
        errors: []
    };
    try {
        session.page = await browser.open(
            session, {viewport, device, initScripts: injected ? [] : initScripts});
    } catch (error) {
        // A server left listening would keep the test file from ever exiting.
        await server.close();
        throw error;
    }
    session.close = async () => {
        try {
            await session.end();
        } finally {
            await server.close();
        }
    };
    if (options.wait !== false) {
        // A menu that never comes fails this test only: the session ends, and the next test
        // gets a fresh one from the driver.
        try {
            await showMenu(session.page, session.url);
        } catch (error) {
            await session.close().catch(() => {});
            throw error;
        }
    }
    return session;
}

export async function showMenu(page, url) {
    await page.goto(url);
    await page.waitFor('html[data-ready="1"]', {state: 'attached', timeout: 15000});
}

// Waits until no handler runs and nothing waits in the event queue.
export async function waitIdle(page, timeout = 15000) {
    await page.waitForFunction(() => document.documentElement.dataset.idle === '1', null, {
        timeout,
        polling: 10,
    });
}

export function win(form) { return `section.window[data-window="${form}"]`; }

export function control(form, name) { return `${win(form)} .client [data-control="${name}"]`; }

export async function clickMenu(page, form, item) {
    await page.click(`${win(form)} nav.menubar button[data-menu="${item}"]`);
}

// The items of the window's open drop-down, each scrolled into view in turn (a list longer than
// the screen scrolls): its menu item, what a screen reader calls it, its box on the screen then,
// its place in the list however far that is scrolled, and the box of its caption.
export async function openListItems(page, form) {
    return page.evaluate((form) => {
        const list =
            document.querySelector(`section.window[data-window="${form}"] .dropdown:not([hidden])`);
        const box = (r) => ({x: r.x, y: r.y, width: r.width, height: r.height});
        return [...list.querySelectorAll('.menu')].map((item) => {
            item.scrollIntoView({block: 'nearest'});
            const r = item.getBoundingClientRect();
            const caption = document.createRange();
            caption.selectNodeContents(item);
            return {
                name: item.dataset.menu,
                label: item.getAttribute('aria-label') ?? item.textContent,
                box: box(r),
                at: {...box(r), y: r.y + list.scrollTop},
                text: box(caption.getBoundingClientRect()),
            };
        });
    }, form);
}

// Opens a game window from the menu, as the pupil does.
export async function openWindow(page, form) {
    await page.click(control('Form1', MENU_BUTTON[form]));
    await page.waitFor(`${win(form)}.front`, {state: 'visible'});
}

// Opens the window (unless it is open already) and starts a match there; returns the board with
// problem 1 on show.
export async function startMatch(page, form, {open = true} = {}) {
    if (open) {
        await openWindow(page, form);
        await waitIdle(page);
    }
    await clickMenu(page, form, 'HAJIMARI');
    await waitIdle(page);
    const board = await readBoard(page, form);
    if (board.counter !== '1' || board.multiplicand === null || board.multiplier === null)
        throw new Error(`no first problem after はじめる: ${JSON.stringify(board)}`);
    return board;
}

// Everything a window shows, control by control: text, visibility, back colour, picture; and
// its drawings.
export async function readWindow(page, form) {
    return page.evaluate((form) => {
        const section = document.querySelector(`section.window[data-window="${form}"]`);
        const controls = {};
        for (const element of section.querySelectorAll('.client [data-control]')) {
            controls[element.dataset.control] = {
                text: element.textContent,
                hidden: element.hasAttribute('hidden'),
                back: getComputedStyle(element).backgroundColor,
                picture: element.querySelector('[data-picture]')?.dataset.picture ??
                    element.dataset.picture ?? null,
            };
        }
        const figures = section.querySelector('svg.figures');
        return {
            hidden: section.hidden,
            front: section.classList.contains('front'),
            caption: section.querySelector('.caption')?.textContent ?? null,
            controls,
            figures: figures ? figures.innerHTML : null,
        };
    }, form);
}

// The problem on show and the state of the match, read from the board.
export async function readBoard(page, form) {
    return page.evaluate((form) => {
        const section = document.querySelector(`section.window[data-window="${form}"]`);
        const text = (name) =>
            section.querySelector(`.client [data-control="${name}"]`).textContent.trim();
        const cells = [];
        for (let i = 1; i <= 32; i += 1) {
            const cell = section.querySelector(`.client [data-control="Label${i}"]`);
            cells.push({
                number: Number(cell.textContent.trim()),
                back: getComputedStyle(cell).backgroundColor
            });
        }
        // A place the window does not have reads as empty.
        const place = (name) =>
            section.querySelector(`.client [data-control="${name}"]`)?.textContent.trim() ?? '';
        const column = form !== 'Form7';
        // The written multiplication: the multiplicand's places, highest first, over the
        // multiplier's (Label39 alone, or its tens before Label42, its ones).
        const multiplicand = column ?
            ['Label53', 'Label38', 'Label33', 'Label34'].map(place).join('') :
            text('Label33');
        const multiplier = column ? place('Label39') + place('Label42') : text('Label34');
        const digitsShown =
            !section.querySelector('.client [data-control="Command2"]').hasAttribute('hidden');
        return {
            message: section.querySelector('.client [data-control="Text5"]').textContent,
            counter: text('Text6'),
            multiplicand: multiplicand === '' ? null : Number(multiplicand),
            multiplier: multiplier === '' ? null : Number(multiplier),
            cells,
            digitsShown,
            winnerLabelShown:
                !section.querySelector('.client [data-control="Label37"]').hasAttribute('hidden'),
            rabbitWins:
                !section.querySelector('.client [data-control="Image9"]').hasAttribute('hidden'),
            bearWins:
                !section.querySelector('.client [data-control="Image10"]').hasAttribute('hidden'),
        };
    }, form);
}

// Digit d is button Command(d + 2). The buttons do not move while the viewport stays, so their
// centres are looked up once per window and the presses are plain mouse clicks there.
const centres = new WeakMap();
export async function digitCentres(page, form) {
    let perPage = centres.get(page);
    if (!perPage) centres.set(page, (perPage = new Map()));
    const key = `${form} ${page.resizes}`;
    if (!perPage.has(key)) {
        const points = [];
        for (let d = 0; d <= 9; d += 1) {
            const box = await page.box(control(form, `Command${d + 2}`));
            points.push({x: box.x + box.width / 2, y: box.y + box.height / 2});
        }
        perPage.set(key, points);
    }
    return perPage.get(key);
}

export async function pressDigit(page, form, digit) { await pressDigits(page, form, [digit]); }

// The digits pressed one right after another.
export async function pressDigits(page, form, digits) {
    const points = await digitCentres(page, form);
    await page.mouseClicks(digits.map((digit) => points[digit]));
}

export function digitsOf(number) { return String(number).split('').map(Number); }

// A nonzero digit other than the right first one: always wrong, in every window.
export function wrongFirstDigit(product) { return (digitsOf(product)[0] % 9) + 1; }

// The 10 lines of a 4×4 card as cell indices 0..15: rows, columns, both diagonals.
export const LINES = [
    ...[0, 1, 2, 3].map((r) => [0, 1, 2, 3].map((c) => 4 * r + c)),
    ...[0, 1, 2, 3].map((c) => [0, 1, 2, 3].map((r) => 4 * r + c)),
    [0, 5, 10, 15],
    [3, 6, 9, 12],
];

export function hasLine(marked16) { return LINES.some((line) => line.every((i) => marked16[i])); }

// Plays the match on show to its end, answering every problem right, after one wrong digit
// first when `miss` is set. Keeps its own account of the marks, as the pupils would on paper:
// the side in turn marks every cell of its card that holds the product, with one chime each,
// unless it missed.
export async function playToEnd(page, form, {miss = false, maxProblems = 100} = {}) {
    let board = await readBoard(page, form);
    const numbers = board.cells.map((cell) => cell.number);
    const expectedMarks = new Array(32).fill(false);
    let turn = 0;
    let problems = 0;
    let winner = null;
    let chimes = 0;
    while (board.message !== DRAW_TEXT && board.digitsShown) {
        if (problems === maxProblems) throw new Error(`no end after ${maxProblems} problems`);
        if (board.multiplicand === null || board.multiplier === null)
            throw new Error(`no problem on show: ${JSON.stringify(board)}`);
        problems += 1;
        const product = board.multiplicand * board.multiplier;
        if (miss) await pressDigit(page, form, wrongFirstDigit(product));
        await pressDigits(page, form, digitsOf(product));
        if (!miss) {
            for (let i = 16 * turn; i < 16 * turn + 16; i += 1) {
                if (numbers[i] !== product) continue;
                expectedMarks[i] = true;
                chimes += 1;
            }
            if (hasLine(expectedMarks.slice(16 * turn, 16 * turn + 16))) winner = turn;
        }
        if (winner === null) turn = 1 - turn;
        await waitIdle(page);
        board = await readBoard(page, form);
    }
    // The bingo adds two chimes.
    if (winner !== null) chimes += 2;
    return {board, problems, expectedMarks, winner, chimes};
}

// A short account of the page for a failure message.
export function tail(session, lines = 25) {
    return session.journal.slice(-lines).join('\n') +
        (session.errors.length ? '\nerrors: ' + session.errors.join('\n') : '');
}
