// プリント in the browser: the panel's button prints the practice sheet from inside the press, as
// iPad Safari requires; the browser's own PDF of it is three A4 pages with the header, every
// problem and every answer in order; in print media the sheet alone shows and on screen the game
// stays; a browser that ignores the call has the panel say how to print from the share menu. All
// under the strict policy.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {ENGINE, gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, control, digitsOf, pressDigit, pressDigits, readBoard, startMatch, waitIdle, win, wrongFirstDigit} from './support/game.mjs';
import {untilLine} from './support/journal.mjs';
import {RECORD_VIOLATIONS, STRICT_POLICY} from './support/policy.mjs';
import {embeddedFonts, pageText, pageWords, pdfInfo, readProblems} from './support/sheet_pdf.mjs';
import {SHORT_SOUNDS} from './support/short_sounds.mjs';

const env = siteAndBrowser();

const PRINT = 'Command16';
const TITLE = 'かけ算 ふりかえり プリント';
const ALL_CORRECT = 'ぜんぶ せいかい！ れんしゅう もんだい';

// Served under the strict policy, every violation recorded; none may be seen at the end.
const strict = (options = {}) => ({
    server: {headers: {'Content-Security-Policy': STRICT_POLICY}},
    initScripts: [RECORD_VIOLATIONS],
    timeout: 90000,
    ...options,
});
async function noViolations(page) {
    assert.deepEqual(await page.evaluate(() => window.__violations), [], 'policy violations');
}

// The problem on show missed once, then answered; returns it.
async function missThenAnswer(page, form) {
    const board = await readBoard(page, form);
    const product = board.multiplicand * board.multiplier;
    await pressDigit(page, form, wrongFirstDigit(product));
    await pressDigits(page, form, digitsOf(product));
    await waitIdle(page);
    return board;
}

async function answer(page, form) {
    const board = await readBoard(page, form);
    await pressDigits(page, form, digitsOf(board.multiplicand * board.multiplier));
    await waitIdle(page);
    return board;
}

async function openReview(page, form) {
    await clickMenu(page, form, 'FURIKAERI');
    await waitIdle(page);
}

// The browser's print, which a real headless Chromium leaves printing for good (no PDF of the
// page can be made after it), stands in a recorder of its calls: whether each came from inside a
// press (the page's user activation).
async function recordPrints(page) {
    await page.evaluate(() => {
        window.__prints = [];
        window.print = () => window.__prints.push(navigator.userActivation?.isActive ?? null);
    });
}

// What a 3 x 2 written multiplication shows, worked out here: the numbers, then the partial
// products and the product once answered.
const written = ({multiplicand: a, multiplier: b}, answered) => answered ?
    [`${a}`, `×${b}`, `${a * (b % 10)}`, `${a * Math.floor(b / 10)}`, `${a * b}`] :
    [`${a}`, `×${b}`];
const factorsOf = (rows) => ({multiplicand: Number(rows[0]), multiplier: Number(rows[1].slice(1))});
const keepsTheRule = ({multiplicand: a, multiplier: b}) =>
    a >= 100 && a <= 999 && b >= 11 && b <= 99 && b % 10 !== 0;

gameTest(
    env,
    'Form8: プリント prints from inside the press; the browser\'s PDF is three A4 pages, the header, every problem and every answer in order',
    strict({beyond: {webkit: 'a PDF of the page (WebKitWebDriver has no print command)'}}),
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form8');
        const missed = await missThenAnswer(page, 'Form8');  // the rabbit
        await answer(page, 'Form8');                         // the bear, right
        await openReview(page, 'Form8');
        await recordPrints(page);
        await page.click(control('Form8', PRINT));
        assert.deepEqual(await page.evaluate(() => window.__prints), [true]);

        const dir = mkdtempSync(join(tmpdir(), 'mirupot-print-'));
        try {
            const pdf = join(dir, 'sheet.pdf');
            writeFileSync(pdf, await session.chromium.page.pdf({preferCSSPageSize: true}));
            assert.equal(pdfInfo(pdf, 'Pages'), '3');
            assert.match(pdfInfo(pdf, 'Page size'), /\(A4\)$/);
            const fonts = embeddedFonts(pdf).join(' ');
            assert.match(fonts, /IPAGothic/);
            assert.match(fonts, /IPAPGothic/);

            const pages = [];
            for (const [number, side] of [[1, 'うさぎ'], [2, 'くま']]) {
                const text = pageText(pdf, number);
                for (const expected of [TITLE, '３位数×２位数', side, 'がつ にち', 'なまえ'])
                    assert.ok(text.includes(expected), `page ${number}: ${expected} in ${text}`);
                assert.equal(text.includes(ALL_CORRECT), number === 2, `page ${number}`);
                const problems = readProblems(pageWords(pdf, number));
                assert.deepEqual(problems.map((p) => p.number), [1, 2, 3, 4, 5, 6]);
                pages.push(problems.map((p) => factorsOf(p.rows)));
                for (const [i, p] of problems.entries())
                    assert.deepEqual(p.rows, written(pages.at(-1)[i], false), `page ${number}`);
            }
            assert.deepEqual(
                pages[0][0], {multiplicand: missed.multiplicand, multiplier: missed.multiplier});
            for (const problems of pages) {
                assert.ok(problems.every(keepsTheRule), JSON.stringify(problems));
                assert.equal(
                    new Set(problems.map((p) => `${p.multiplicand}x${p.multiplier}`)).size, 6);
            }

            // The answers: both pages again, the rabbit's above the bear's, answered.
            assert.ok(pageText(pdf, 3).startsWith('こたえ'), pageText(pdf, 3));
            const words = pageWords(pdf, 3);
            const bearTop = words.find((w) => w.text === 'くま').yMin;
            for (const [i, [top, bottom]] of [[0, bearTop], [bearTop, Infinity]].entries()) {
                assert.deepEqual(
                    readProblems(words, top, bottom).map((p) => p.rows),
                    pages[i].map((p) => written(p, true)), `answers of page ${i + 1}`);
            }
        } finally {
            rmSync(dir, {recursive: true, force: true});
        }
        await noViolations(page);
    });

gameTest(
    env,
    'Form7: Alt+P prints; in print media the sheet alone shows, three A4 pages, and on screen the game stays',
    strict({routes: [SHORT_SOUNDS]}), async (session) => {
        const {page} = session;
        await startMatch(page, 'Form7');
        const missed = await missThenAnswer(page, 'Form7');
        await openReview(page, 'Form7');
        // Tab goes from the lists to とじる, then to プリント.
        const focused = () => page.evaluate(() => document.activeElement.dataset.control);
        for (let i = 0; i < 4 && (await focused()) !== 'Command15'; i += 1) await page.press('Tab');
        await page.press('Tab');
        assert.equal(await focused(), PRINT);
        await recordPrints(page);
        await page.press('Alt+P');
        await page.waitForFunction(() => window.__prints.length === 1);

        // What is drawn: a window of the game (any, hidden ones included, which may keep their
        // layout), the print view, and the sheet's pages with their size and texts.
        const looks = () => page.evaluate(() => {
            const drawn = (el) => el.getClientRects().length > 0;
            return {
                windows: [...document.querySelectorAll('section.window')].filter(drawn).length,
                sheet: [...document.querySelectorAll('.print-view')].filter(drawn).length,
                pages: [...document.querySelectorAll('.print-view .print-page')].map((svg) => {
                    const box = svg.getBoundingClientRect();
                    return {
                        mm: [box.width, box.height].map((px) => Math.round(px / 96 * 25.4)),
                        texts: [...svg.querySelectorAll('text')].map((t) => t.textContent),
                    };
                }),
            };
        });
        await printMedia(session, true);
        const printed = await looks();
        assert.equal(printed.windows, 0, 'no window of the game on paper');
        assert.equal(printed.sheet, 1);
        assert.deepEqual(printed.pages.map((p) => p.mm), [[180, 267], [180, 267], [180, 267]]);
        const [rabbit, bear, answers] = printed.pages.map((p) => p.texts);
        for (const expected of [TITLE, 'かけ算　九九', 'うさぎ', '　　がつ　　にち', 'なまえ'])
            assert.ok(rabbit.includes(expected), `${expected} in ${rabbit}`);
        const wide = (n) =>
            String(n).replace(/\d/g, (d) => String.fromCharCode(0xFF10 + Number(d)));
        const line = `${wide(missed.multiplicand)} × ${wide(missed.multiplier)} ＝`;
        assert.equal(rabbit.filter((t) => t === line).length, 2, `${line} twice in ${rabbit}`);
        assert.equal(rabbit.filter((t) => t.endsWith(' ＝')).length, 20);
        assert.ok(bear.includes(ALL_CORRECT));
        assert.ok(answers.includes('こたえ'));
        assert.equal(
            answers.filter((t) => t === wide(missed.multiplicand * missed.multiplier)).length >= 2,
            true);

        await printMedia(session, false);
        assert.equal((await looks()).sheet, 0);
        assert.ok(await page.visible(`${win('Form7')} [role="dialog"]`));
        await noViolations(page);
    });

gameTest(
    env,
    'Form5: a browser that ignores the call has the panel say how to print from the share menu',
    strict(), async (session) => {
        const {page, journal} = session;
        await startMatch(page, 'Form5');
        await missThenAnswer(page, 'Form5');
        await openReview(page, 'Form5');
        const help = `${win('Form5')} [role="dialog"] .print-help`;
        // MiniBrowser under WebDriver prints nothing; in Chromium a print that does nothing.
        if (ENGINE === 'chromium')
            await page.evaluate(() => {
                window.print = () => {};
            });
        await page.click(control('Form5', PRINT));
        await untilLine(journal, /^mirupot: print ignored$/);
        assert.ok(await page.visible(help));
        assert.match(await page.text(help), /共有メニューから「プリント」/);
        assert.equal(await page.attribute(help, 'role'), 'status');
        // Opened again, the panel starts without it.
        await page.press('Escape');
        await waitIdle(page);
        await openReview(page, 'Form5');
        assert.ok(!(await page.visible(help)));
        await noViolations(page);
    });

gameTest(
    env, 'Form5: where the print starts, the panel says nothing more',
    strict({beyond: {webkit: 'a print that starts (MiniBrowser under WebDriver prints nothing)'}}),
    async (session) => {
        const {page, journal} = session;
        await startMatch(page, 'Form5');
        await openReview(page, 'Form5');
        await page.click(control('Form5', PRINT));
        await untilLine(journal, /^mirupot: print started$/);
        assert.equal(await page.text(`${win('Form5')} .print-help`), '');
        await noViolations(page);
    });

// Print media for the page: Chromium's own emulation; WebKit's driver has none, so the page's
// print rules are made to apply on the screen (their media widened through the CSSOM).
async function printMedia(session, on) {
    if (session.chromium) {
        await session.chromium.page.emulateMedia({media: on ? 'print' : 'screen'});
        return;
    }
    await session.page.evaluate((on) => {
        if (on) {
            window.__printRules = [];
            for (const sheet of document.styleSheets) {
                for (const rule of sheet.cssRules) {
                    if (!(rule instanceof CSSMediaRule) || rule.media.mediaText !== 'print')
                        continue;
                    rule.media.mediaText = 'all';
                    window.__printRules.push(rule);
                }
            }
        } else {
            for (const rule of window.__printRules) rule.media.mediaText = 'print';
        }
    }, on);
}
