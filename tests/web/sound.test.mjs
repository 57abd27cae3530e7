// Sounds among the screen changes: autoplay, input held during a synchronous sound, a tab hidden
// during a sound, and sound files that are missing, corrupt or cut off by the network.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {centreOf, clickAt} from './support/devtools.mjs';
import {gameTest, siteAndBrowser, skipWhere} from './support/fixture.mjs';
import {clickMenu, control, digitCentres, digitsOf, LIGHT_GREEN, openWindow, pressDigit, pressDigits, readBoard, SITE_DIR, startMatch, waitIdle, wrongFirstDigit,} from './support/game.mjs';
import {assertNoOverlap, soundLines, untilLine} from './support/journal.mjs';
import {launchPlainChromium, openPlainTab} from './support/plain_chromium.mjs';
import {answer, cutOff} from './support/routes.mjs';
import {startStaticServer} from './support/static_server.mjs';

const env = siteAndBrowser();

// BUU.WAV's length.
const BUZZER_MS = 500;
const FIRST_PROMPT = /^ {2}まず，[千百十]の くらいの かずを おしてね！$/;

gameTest(
    env, 'the first trusted click lets the audio start, and its chime plays', {wait: false},
    async (session) => {
        const {page, journal} = session;
        // No script of the test's runs in the page before the click that could count as a
        // gesture: the page has had none at all.
        await page.goto(session.url);
        await page.quietBox('html[data-ready="1"]');
        const {x, y} = await page.quietBox(control('Form1', 'Command14'));
        await page.sleep(500);
        assert.deepEqual(
            soundLines(journal), [], 'nothing sounds and no audio runs before a click');

        await page.mouseClick(x, y);
        await untilLine(journal, 'mirupot: audio resumed');
        await untilLine(journal, 'mirupot: play CLKANS.WAV async');
        await page.sleep(600);
        assert.ok(
            !journal.some((line) => line.startsWith('mirupot: silent')),
            soundLines(journal).join('\n'));
    });

gameTest(
    env, 'clicks made during the buzzer are handled after it, in order, against the board then', {},
    async (session) => {
        const {page, journal} = session;
        const board = await startMatch(page, 'Form5');
        const product = board.multiplicand * board.multiplier;
        const from = journal.length;
        // A wrong digit, then at once the whole right answer while the buzzer sounds.
        await pressDigits(page, 'Form5', [wrongFirstDigit(product), ...digitsOf(product)]);
        const clicked = performance.now();
        await waitIdle(page);
        // The buzzer sounded its whole length, and every click was made before it ended.
        const play = journal.indexOf('mirupot: play BUU.WAV sync', from);
        const ended = journal.indexOf('mirupot: end BUU.WAV', from);
        assert.ok(play >= 0 && ended > play, 'a buzzer that ends');
        assert.ok(
            session.times[ended] - session.times[play] >= BUZZER_MS - 30,
            `buzzer held ${session.times[ended] - session.times[play]} ms`);
        assert.ok(clicked < session.times[ended], 'all clicks made while the buzzer sounds');

        const lines = journal.slice(from);
        const at = (line) => lines.indexOf(line);
        // The buzzer's handler ends first: its face and its prompt, then the queued digits.
        const end = at('mirupot: end BUU.WAV');
        const face = at('dom Form5 Picture1 picture plain_face');
        const prompt =
            lines.findIndex((line, i) => i > end && line.startsWith('dom Form5 Text5 text'));
        assert.ok(end > 0 && face > end && prompt > end, lines.join('\n'));
        // The digits land place after place: each shows in its answer label in the order pressed.
        const digits = digitsOf(product);
        const places = ['Label40', 'Label41', 'Label35', 'Label36'].slice(4 - digits.length);
        const shown = places.map((label, i) => at(`dom Form5 ${label} text "${digits[i]}"`));
        assert.ok(
            shown.every((index, i) => index > prompt && (i === 0 || index > shown[i - 1])),
            `${shown} in\n${lines.join('\n')}`);
        assert.equal(
            soundLines(lines).filter((line) => line.startsWith('play BUU')).length, 1,
            'one buzzer');

        // The answer completed problem 1 without a mark; problem 2 is on show.
        const after = await readBoard(page, 'Form5');
        assert.equal(after.counter, '2');
        assert.ok(after.cells.every((cell) => cell.back === LIGHT_GREEN));
        assertNoOverlap(soundLines(lines));
    });

// The board of Form5 as the pupil sees it, read in the page.
const FORM5_BOARD = `(() => {
    const text = (name) => document.querySelector(
        'section.window[data-window="Form5"] .client [data-control="' + name + '"]').textContent;
    const cells = [];
    for (let i = 1; i <= 32; i += 1) cells.push(text('Label' + i).trim());
    return {
        message: text('Text5'),
        counter: text('Text6').trim(),
        multiplicand: Number(text('Label38') + text('Label33') + text('Label34')),
        multiplier: Number(text('Label39')),
        cells,
    };
})()`;

// Over a plain DevTools connection: playwright would keep the page 'visible'.
test(
    'a tab really hidden, then frozen, during a sound comes back to the match as it was, not stuck',
    {
        timeout: 60000,
        skip:
            skipWhere({webkit: 'no way to freeze a page (the frozen state of the Page Lifecycle)'}),
    },
    async () => {
        const server = await startStaticServer(SITE_DIR);
        const browser = await launchPlainChromium();
        let tab;
        try {
            tab = await openPlainTab(browser, server.url);
            const {cdp, journal, evaluate} = tab;
            // Until the page says so; asked in the page, which may still be loading.
            const until = async (what, expression) => {
                for (const end = Date.now() + 15000;
                     !(await evaluate(expression).catch(() => false));) {
                    if (Date.now() > end) assert.fail(what);
                    await new Promise((done) => setTimeout(done, 20));
                }
            };
            await until('the menu never came', 'document.documentElement.dataset.ready === "1"');
            const click = async (selector) => clickAt(cdp, await centreOf(cdp, selector));
            const idle = () =>
                until('the page never went idle', 'document.documentElement.dataset.idle === "1"');
            await click('section[data-window="Form1"] [data-control="Command14"]');
            await until(
                'Form5 did not open',
                'document.querySelector(\'section[data-window="Form5"]\').classList.contains("front")');
            await idle();
            await click('section[data-window="Form5"] nav.menubar button[data-menu="HAJIMARI"]');
            await idle();
            const board = await evaluate(FORM5_BOARD);
            assert.equal(board.counter, '1');
            const product = board.multiplicand * board.multiplier;
            const digit = (d) => `section[data-window="Form5"] [data-control="Command${d + 2}"]`;

            const from = journal.length;
            await click(digit(wrongFirstDigit(product)));
            await untilLine(journal, 'mirupot: play BUU.WAV sync', {from});
            // Another tab comes to the front of the window: this one is hidden, and then the
            // browser freezes it for a while.
            const {targetId: other} = await browser.send('Target.createTarget', {url: server.url});
            await until('the tab was not hidden', 'document.visibilityState === "hidden"');
            await cdp.send('Page.setWebLifecycleState', {state: 'frozen'});
            await new Promise((done) => setTimeout(done, 1500));
            await cdp.send('Page.setWebLifecycleState', {state: 'active'});
            assert.equal(await evaluate('document.visibilityState'), 'hidden');
            await browser.send('Target.activateTarget', {targetId: tab.targetId});
            await browser.send('Target.closeTarget', {targetId: other});
            await until(
                'the tab did not come back to the front', 'document.visibilityState === "visible"');

            await untilLine(journal, 'mirupot: end BUU.WAV', {from, timeout: 5000});
            await idle();
            const back = await evaluate(FORM5_BOARD);
            assert.match(back.message, FIRST_PROMPT);
            assert.deepEqual(back.cells, board.cells, 'cards unchanged');
            assert.deepEqual(
                [back.multiplicand, back.multiplier, back.counter],
                [board.multiplicand, board.multiplier, '1']);
            for (const d of digitsOf(product)) await click(digit(d));
            await idle();
            assert.equal((await evaluate(FORM5_BOARD)).counter, '2');
        } catch (error) {
            if (tab)
                error.message +=
                    `\n--- the page's journal, last lines:\n${tab.journal.slice(-25).join('\n')}`;
            throw error;
        } finally {
            await browser.close();
            await server.close();
        }
    });

// The recorded words that read the problem a × b out.
function readOut(a, b) {
    const whole = {
        22: ['WAV22', 'ga'],
        33: ['WAV33', 'ga'],
        36: ['WAV36'],
        38: ['WAV38'],
        69: ['WAV69'],
        88: ['WAV88']
    };
    const words = whole[10 * a + b] ?? [
        a === 1                ? 'WAV1a' :
            a === 8 && b === 9 ? 'WAV8B' :
                                 `WAV${a}`,
        b === 8 && [4, 5, 6, 7, 9].includes(a) ? 'WAV8a' : `WAV${b}`,
        ...(a * b < 10 ? ['ga'] : []),
    ];
    return words.map((word) => `play ${word}.WAV sync`);
}

gameTest(
    env,
    'a timer tick due during the buzzers comes once, right after them: the problem is read out once',
    {}, async (session) => {
        const {page, journal, times} = session;
        await openWindow(page, 'Form7');
        await waitIdle(page);
        // はじめる, then at once four presses of 0, which is never a product's first digit: they
        // wait for the start's chime, then hold the window with their buzzers for two seconds from
        // the moment the first problem shows, across its one-second read-out tick.
        // The buttons' places are looked up first, so that the presses follow はじめる at once.
        await digitCentres(page, 'Form7');
        await clickMenu(page, 'Form7', 'HAJIMARI');
        await pressDigits(page, 'Form7', [0, 0, 0, 0]);
        await untilLine(journal, /^mirupot: play (?!BUU|CLKANS)/, {timeout: 5000});
        await waitIdle(page);
        const board = await readBoard(page, 'Form7');

        const shown = times[journal.indexOf('dom Form7 Text6 text " 1"')];
        const buzzers =
            journal.flatMap((line, i) => (line === 'mirupot: play BUU.WAV sync' ? [i] : []));
        const lastEnd = journal.lastIndexOf('mirupot: end BUU.WAV');
        assert.equal(buzzers.length, 4);
        assert.ok(
            times[buzzers[0]] < shown + 1000 && shown + 1000 < times[lastEnd],
            `the tick was due at ${shown + 1000}, the buzzers sounded ${times[buzzers[0]]}..${
                times[lastEnd]}`);
        const sounds = soundLines(journal.slice(buzzers[0]));
        const afterBuzzers = sounds.slice(sounds.lastIndexOf('end BUU.WAV') + 1)
                                 .filter((line) => line.startsWith('play'));
        assert.deepEqual(afterBuzzers, readOut(board.multiplicand, board.multiplier));
        assert.ok(
            sounds.slice(0, sounds.lastIndexOf('end BUU.WAV'))
                .every((line) => line.endsWith('BUU.WAV') || line.startsWith('play BUU')),
            sounds.join('\n'));
        // The tick was kept, not dropped for the next one a second later.
        const firstWord = journal.indexOf(`mirupot: ${afterBuzzers[0]}`, lastEnd);
        assert.ok(
            times[firstWord] - times[lastEnd] < 300,
            `read out ${times[firstWord] - times[lastEnd]} ms after the buzzers`);
    });

// What the server does to the sound files: which ones it spoils and how. The page must play
// nothing for those and go on.
const corrupt = Buffer.from('RIFF\x10\x00\x00\x00WAVEjunkjunkjunkjunk', 'latin1');
const BROKEN_SOUNDS = [
    ['the buzzer missing on the server', /\/BUU\.WAV$/, answer({status: 404, body: 'not found'})],
    ['the buzzer corrupt', /\/BUU\.WAV$/, answer({type: 'audio/wav', body: corrupt})],
    ['the network gone after the chime had loaded', /\/(?!CLKANS)[^/]+\.WAV$/, cutOff()],
];

for (const [what, spoiled, spoilt] of BROKEN_SOUNDS) {
    gameTest(
        env, `${what}: silence for it, and the match goes on`, {routes: [[spoiled, spoilt]]},
        async (session) => {
            const {page, journal} = session;
            const board = await startMatch(page, 'Form5');
            const product = board.multiplicand * board.multiplier;
            const from = journal.length;
            await pressDigit(page, 'Form5', wrongFirstDigit(product));
            await waitIdle(page);
            await untilLine(journal, /^mirupot: silent BUU\.WAV/, {from});
            const missed = await readBoard(page, 'Form5');
            assert.match(missed.message, FIRST_PROMPT);

            // The rest of the match sounds as ever: problem 2 answered right marks its cells with
            // the chime that loaded fine.
            await pressDigits(page, 'Form5', digitsOf(product));
            await waitIdle(page);
            const second = await readBoard(page, 'Form5');
            assert.equal(second.counter, '2');
            const fromSecond = journal.length;
            await pressDigits(page, 'Form5', digitsOf(second.multiplicand * second.multiplier));
            await waitIdle(page);
            assert.equal((await readBoard(page, 'Form5')).counter, '3');
            const sounds = soundLines(journal.slice(fromSecond));
            assert.ok(
                sounds.includes('end CLKANS.WAV') &&
                    !sounds.some((line) => line.startsWith('silent')),
                sounds.join('\n'));
        });
}
