// A teacher's lesson: a link that opens the game set up for it (?mode=times&dan=7&vs=strong), and
// the せんせい panel of the menu window, which makes that link for this page and shows it as a QR
// code that a pupil's camera reads back (zbarimg here), at a phone's, a tablet's and a
// projector's size.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {axeViolations} from './support/accessibility.mjs';
import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, control, MENU_BUTTON, openGame, showMenu, SITE_DIR, waitIdle, win} from './support/game.mjs';
import {answer, heldBack} from './support/routes.mjs';

const env = siteAndBrowser();

const PANEL = 'dialog.lesson';
const SENSEI = `${win('Form1')} nav.menubar button[data-menu="SENSEI"]`;

async function openAt(session, query) { await showMenu(session.page, session.url + query); }

// The window in front: the checked items of its menus by their data-menu (DAN7, …) and by their
// captions, and the captions of all its menus' items.
async function frontWindow(page) {
    return page.evaluate(() => {
        const section = document.querySelector('section.window.front');
        const items = [...(section?.querySelectorAll('nav.menubar .menu') ?? [])];
        const checked = items.filter((item) => item.getAttribute('aria-checked') === 'true');
        return {
            form: section?.dataset.window ?? null,
            checked: checked.map((item) => item.dataset.menu),
            checkedCaptions: checked.map((item) => item.textContent),
            captions: items.map((item) => item.textContent),
        };
    });
}

const warnings = (journal) => journal.filter((line) => line.includes(' is ignored'));

// What the panel shows: open or not, the link, its code's name, the checked choices by caption, the
// groups that do not apply, what it said, and where the focus is inside it.
async function readPanel(page) {
    return page.evaluate((selector) => {
        const d = document.querySelector(selector);
        if (!d) return {open: false};
        const caption = (input) => input.closest('label').textContent;
        return {
            open: d.open,
            link: d.querySelector('.lesson-link').textContent,
            codeName: d.querySelector('.lesson-qr').getAttribute('aria-label'),
            checked: [...d.querySelectorAll('input:checked')].map(caption),
            disabled:
                [...d.querySelectorAll('fieldset:disabled > legend')].map((l) => l.textContent),
            said: d.querySelector('.lesson-said').textContent,
            focus: d.contains(document.activeElement) ?
                (document.activeElement.closest('label')?.textContent ??
                 document.activeElement.textContent) :
                null,
        };
    }, PANEL);
}

async function openPanel(page) {
    await page.click(SENSEI);
    await page.waitFor(`${PANEL} .lesson-link`, {state: 'visible'});
    await waitIdle(page);
}

// A trusted click on the choice the teacher reads.
async function choose(page, caption) {
    const where = await page.evaluate(([selector, caption]) => {
        const labels = [...document.querySelectorAll(`${selector} label, ${selector} button`)];
        const label = labels.find((l) => l.textContent === caption);
        if (!label) return null;
        const r = (label.querySelector('input') ?? label).getBoundingClientRect();
        return {x: r.x + r.width / 2, y: r.y + r.height / 2};
    }, [PANEL, caption]);
    assert.ok(where, `no choice ${caption}`);
    await page.mouseClick(where.x, where.y);
    await waitIdle(page);
}

gameTest(
    env,
    'A link with mode=times&dan=7&vs=strong opens the times tables with only the 7の段 and the computer as the bear',
    {wait: false}, async (session) => {
        const {page, journal} = session;
        await openAt(session, '?mode=times&dan=7&vs=strong');
        await page.waitFor(`${win('Form7')}.front`, {state: 'visible'});
        await waitIdle(page);
        const front = await frontWindow(page);
        assert.equal(front.form, 'Form7');
        assert.deepEqual(front.checked.filter((item) => item.startsWith('DAN')), ['DAN7']);
        // The program has the whole lesson, the opponent with it.
        assert.ok(
            journal.includes('mirupot: the address sets up the lesson mode=times&dan=7&vs=strong'),
            journal.join('\n'));
        // Where the window has the あいて menu, the computer (つよい) is checked there.
        if (front.captions.includes('ともだち と')) {
            const opponents = front.checkedCaptions.filter(
                (caption) => caption === 'ともだち と' || caption.startsWith('コンピューター'));
            assert.deepEqual(opponents, ['コンピューター（つよい）']);
        }
        assert.deepEqual(warnings(journal), []);
        // Ready for はじめる, which has the focus; もどる leads to the menu.
        assert.equal(
            await page.evaluate(() => document.activeElement.dataset.menu ?? null), 'HAJIMARI');
        await clickMenu(page, 'Form7', 'MENU_END');
        await waitIdle(page);
        assert.equal((await frontWindow(page)).form, 'Form1');
        await page.click(control('Form1', MENU_BUTTON.Form5));
        await page.waitFor(`${win('Form5')}.front`, {state: 'visible'});
    });

gameTest(
    env,
    'Each setting of the address, full-width or long, and a bad one ignored with a word on the console, the rest kept',
    {wait: false, timeout: 120000}, async (session) => {
        const {page, journal} = session;
        for (const [query, form, checked, lines] of [
                 ['?mode=2x2&level=1', 'Form4', [], 0],
                 ['?mode=3x2', 'Form8', [], 0],
                 ['?mode=23x1&vs=auto', 'Form2', [], 0],
                 ['?dan=2345', 'Form1', [], 0],
                 // Typed with the input method on.
                 ['?mode=２ｘ１', 'Form5', [], 0],
                 [
                     '?mode=%EF%BD%94%EF%BD%89%EF%BD%8D%EF%BD%85%EF%BD%93&dan=７', 'Form7',
                     ['DAN7'], 0
                 ],
                 ['?mode=4x4&dan=7', 'Form1', [], 1],
                 ['?mode=times&dan=0&vs=hard&level=9', 'Form7', [], 3],
                 ['?mode=times&mode=2x1', 'Form1', [], 1],
                 ['?utm_source=school&mode=times', 'Form7', [], 1],
                 [`?dan=${'x'.repeat(5000)}&mode=times`, 'Form7', [], 1],
                 [`?${'a=1&'.repeat(3000)}mode=times`, 'Form7', [], 11],
        ]) {
            journal.length = 0;
            await openAt(session, query);
            if (form !== 'Form1') await page.waitFor(`${win(form)}.front`, {state: 'visible'});
            await waitIdle(page);
            const front = await frontWindow(page);
            const what = query.slice(0, 60);
            assert.equal(front.form, form, what);
            if (form === 'Form7') {
                const dans = front.checked.filter((item) => item.startsWith('DAN'));
                assert.deepEqual(
                    dans,
                    checked.length ? checked : [1, 2, 3, 4, 5, 6, 7, 8, 9].map((d) => `DAN${d}`),
                    what);
            }
            const said = warnings(journal);
            assert.equal(said.length, lines === 11 ? 10 : lines, `${what}: ${said.join('\n')}`);
            for (const line of said) assert.ok(line.length < 300, line);
            if (lines === 11)
                assert.ok(
                    journal.includes('mirupot: 2990 more settings of the address are ignored'));
        }
        // The level is the window's own: the partial products show from the first problem.
        await openAt(session, '?mode=2x2&level=1');
        await page.waitFor(`${win('Form4')}.front`, {state: 'visible'});
        await clickMenu(page, 'Form4', 'HAJIMARI');
        await waitIdle(page);
        const partials = await page.evaluate(
            () => ['Label43', 'Label44', 'Label45', 'Label46', 'Label47', 'Label48']
                      .map(
                          (name) => document
                                        .querySelector(
                                            `section[data-window="Form4"] [data-control="${name}"]`)
                                        .textContent)
                      .join(''));
        assert.notEqual(partials.trim(), '');
    });

gameTest(
    env,
    'The せんせい panel: opened from the menu bar, it follows the dialog pattern and its link reads back as the game set up the same',
    {timeout: 120000}, async (session) => {
        const {page, url} = session;
        // By the keyboard: Alt+T; the focus inside, on the kind chosen.
        await page.press('Alt+KeyT');
        await page.waitFor(`${PANEL} .lesson-link`, {state: 'visible'});
        await waitIdle(page);
        let panel = await readPanel(page);
        assert.equal(panel.link, `${url}?mode=times`);
        assert.equal(panel.codeName, panel.link, 'the QR code is named by its link');
        assert.equal(panel.focus, 'かけ算　九九');
        assert.deepEqual(panel.disabled, ['レベル']);
        const [dialog] = await page.roles('body', 'dialog', 'じゅぎょうの リンク');
        assert.ok(dialog, 'a dialog named by its heading');
        // The code is an image named by its link (WebKit's WebDriver says "image" for img).
        const code = await page.accessible(`${PANEL} .lesson-qr`);
        assert.ok(['img', 'image'].includes(code.role), code.role);
        assert.equal(code.name, panel.link);

        assert.deepEqual(await axeViolations(page), [], 'axe, the panel open');

        // Tab goes round inside it, forwards and back.
        const seen = new Set();
        for (let i = 0; i < 16; i += 1) {
            await page.press('Tab');
            const now = await readPanel(page);
            assert.ok(now.focus !== null, `Tab ${i + 1} left the panel`);
            seen.add(now.focus);
        }
        assert.ok(seen.has('とじる') && seen.has('かけ算　九九'), [...seen].join(', '));
        await page.press('Shift+Tab');
        assert.notEqual((await readPanel(page)).focus, null);
        // Esc closes it, the focus back on its menu item.
        await page.press('Escape');
        assert.equal((await readPanel(page)).open, false);
        assert.equal(
            await page.evaluate(() => document.activeElement.dataset.menu ?? null), 'SENSEI');
        // The game's keys are the game's again.
        await page.press('Alt+KeyT');
        await page.waitFor(`${PANEL} .lesson-link`, {state: 'visible'});
        await page.click(`${PANEL} .lesson-close`);
        assert.equal((await readPanel(page)).open, false);
        assert.equal(
            await page.evaluate(() => document.activeElement.dataset.menu ?? null), 'SENSEI');

        // By the mouse: a lesson of two-digit × two-digit at レベル１ against the computer.
        await openPanel(page);
        await choose(page, '２位数×２位数');
        panel = await readPanel(page);
        assert.deepEqual(panel.disabled, ['だん'], 'the 段 are for the times tables only');
        assert.deepEqual(await axeViolations(page), [], 'axe, a group out of use');
        await choose(page, 'レベル１・・ヒントをつける');
        await choose(page, 'コンピューター（やさしい）');
        panel = await readPanel(page);
        assert.equal(panel.link, `${url}?mode=2x2&level=1&vs=easy`);
        assert.equal(panel.codeName, panel.link);
        // The 段: one stays checked, ぜんぶ checks all nine, and the link says only what differs.
        await choose(page, 'かけ算　九九');
        for (const dan
                 of ['１のだん', '２のだん', '３のだん', '４のだん', '５のだん', '６のだん',
                     '８のだん', '９のだん'])
            await choose(page, dan);
        panel = await readPanel(page);
        assert.equal(panel.link, `${url}?mode=times&dan=7&vs=easy`);
        await choose(page, '７のだん');
        assert.equal(
            (await readPanel(page)).link, `${url}?mode=times&dan=7&vs=easy`, 'the last 段 stays');
        await choose(page, 'ぜんぶ');
        assert.equal((await readPanel(page)).link, `${url}?mode=times&vs=easy`);
        await choose(page, '３のだん');
        await choose(page, 'ぜんぶ');
        for (const dan
                 of ['１のだん', '２のだん', '４のだん', '５のだん', '６のだん', '７のだん',
                     '８のだん', '９のだん'])
            await choose(page, dan);
        await choose(page, 'コンピューター（つよい）');
        const link = (await readPanel(page)).link;
        assert.equal(link, `${url}?mode=times&dan=3&vs=strong`);

        // The link opened: the game set up the same, and the panel on the same choices.
        await showMenu(page, link);
        await page.waitFor(`${win('Form7')}.front`, {state: 'visible'});
        await waitIdle(page);
        const front = await frontWindow(page);
        assert.deepEqual(front.checked.filter((item) => item.startsWith('DAN')), ['DAN3']);
        await clickMenu(page, 'Form7', 'MENU_END');
        await waitIdle(page);
        await openPanel(page);
        panel = await readPanel(page);
        assert.equal(panel.link, link);
        assert.deepEqual(panel.checked, [
            'かけ算　九九', '３のだん', 'レベル２・・ヒントを無しにする', 'コンピューター（つよい）'
        ]);
    });

// A press on せんせい while the page's code is still on its way is kept, as the menu's buttons are,
// and opens the panel once the code has come.
const pageCode = heldBack();
gameTest(
    env, 'せんせい pressed before the page\'s code has come opens the panel once it has', {
        wait: false,
        routes: [[/\/(page|mirupot)\.js$/, pageCode.route]],
    },
    async (session) => {
        const {page, url} = session;
        await page.goto(url);
        await page.click(SENSEI);
        assert.equal(
            await page.evaluate(() => document.documentElement.dataset.ready ?? null), null);
        pageCode.release();
        await page.waitFor(`${PANEL} .lesson-link`, {state: 'visible', timeout: 15000});
        await waitIdle(page);
        const panel = await readPanel(page);
        assert.equal(panel.link, `${url}?mode=times`);
        assert.equal(panel.focus, 'かけ算　九九');
    });

// Each load of the game compiles its QR encoder afresh, and the engine tiers the code up while it
// draws: WebKitGTK 2.50 now and then faulted in the middle of that (Out of bounds memory access)
// with the encoder as it was once built. The encoder alone, built as the site builds it
// (build-web/test-probes), compiled a hundred times in one page, draws a link as the panel writes
// it; each time as V8 draws it here.
const PROBE_WASM = join(SITE_DIR, '..', 'test-probes', 'lesson_code_probe.wasm');

function drawnHere(link) {
    const imports = {
        wasi_snapshot_preview1: {proc_exit: () => {}},
        env: {emscripten_notify_memory_growth: () => {}}
    };
    const module = new WebAssembly.Module(readFileSync(PROBE_WASM));
    const {exports} = new WebAssembly.Instance(module, imports);
    exports._initialize();
    new Uint8Array(exports.memory.buffer).set([...Buffer.from(link), 0], exports.linkBuffer());
    const heap = new Uint8Array(exports.memory.buffer);
    const start = exports.drawLink();
    return Buffer.from(heap.subarray(start, heap.indexOf(0, start))).toString();
}

gameTest(
    env,
    'The QR code drawn by its encoder compiled afresh a hundred times comes out the same every time, with no fault',
    {
        wait: false,
        timeout: 120000,
        site: fileURLToPath(new URL('./lesson_code_probe/', import.meta.url)),
        routes: [[
            /^\/lesson_code_probe\.wasm$/,
            (request, response) => answer(
                {type: 'application/wasm', body: readFileSync(PROBE_WASM)})(request, response)
        ]],
    },
    async (session) => {
        const {page, url} = session;
        const link = `${url}?mode=3x2&level=1&vs=auto`;
        await page.goto(`${url}probe.html?compiles=100&link=${encodeURIComponent(link)}`);
        const result = JSON.parse(await page.waitForFunction(
            () => document.documentElement.dataset.result, null, {timeout: 90000}));
        assert.equal(result.fault, null, `the encoder faulted drawing ${link}`);
        assert.deepEqual(result.drawings, [drawnHere(link)]);
    });

gameTest(env, 'コピー copies the link and says so', {routes: []}, async (session) => {
    const {page, url} = session;
    await openPanel(page);
    await choose(page, '２，３位数×１位数');
    await page.click(`${PANEL} .lesson-copy`);
    await page.waitForFunction(
        (selector) => document.querySelector(selector).textContent !== '', `${PANEL} .lesson-said`);
    assert.equal((await readPanel(page)).said, 'リンクを コピーしました。');
    // Pasted where a teacher would paste it (a box the test puts in the panel).
    await page.evaluate((selector) => {
        const box = document.createElement('textarea');
        box.id = 'pasted';
        document.querySelector(selector).append(box);
        box.focus();
    }, PANEL);
    await page.press(process.platform === 'darwin' ? 'Meta+KeyV' : 'Control+KeyV');
    await page.waitForFunction(() => document.getElementById('pasted').value !== '');
    assert.equal(
        await page.evaluate(() => document.getElementById('pasted').value), `${url}?mode=23x1`);
});

// The screen as a PNG file, read back by Debian's QR decoder; and of each area a crop names
// ("WxH+X+Y"), ImageMagick's count of its colours and the colour of its corner.
function readScreen(png, crops) {
    const dir = mkdtempSync(join(tmpdir(), 'mirupot-qr-'));
    try {
        const file = join(dir, 'screen.png');
        writeFileSync(file, png);
        const zbar = spawnSync('zbarimg', ['--raw', '-q', file], {encoding: 'utf8'});
        const colours = crops.map(
            (crop) =>
                spawnSync(
                    'convert',
                    [file, '-crop', crop, '+repage', '-format', '%k %[pixel:p{0,0}]', 'info:'],
                    {encoding: 'utf8'})
                    .stdout.trim());
        return {text: zbar.stdout.replace(/\n$/, ''), status: zbar.status, colours};
    } finally {
        rmSync(dir, {recursive: true, force: true});
    }
}

for (const [name, width, height, scale] of [
         ['phone', 390, 844, 3],
         ['tablet', 1180, 820, 2],
         ['projector', 1920, 1080, 1],
]) {
    gameTest(
        env, `On a ${name} (${width}×${height}) the QR code reads back as exactly the link`, {
            viewport: {width, height},
            device: {deviceScaleFactor: scale},
            wait: false,
            timeout: 90000
        },
        async (session) => {
            const {page, url} = session;
            await openAt(session, '?mode=2x2&level=1&vs=strong');
            await page.waitFor(`${win('Form4')}.front`, {state: 'visible'});
            await clickMenu(page, 'Form4', 'MENU_END');
            await waitIdle(page);
            await openPanel(page);
            await page.frames();
            const link = `${url}?mode=2x2&level=1&vs=strong`;
            assert.equal((await readPanel(page)).link, link);
            const box = await page.box(`${PANEL} .lesson-qr`);
            const size = +(await page.attribute(`${PANEL} .lesson-qr`, 'viewBox')).split(' ')[3];
            // As large as half the window's height at least, or as the window is wide.
            assert.ok(
                box.height >= Math.min(height / 2, width * 0.9),
                `${box.width}×${box.height} in ${width}×${height}`);
            // A whole number of the screen's pixels a module.
            const module = box.width * scale / size;
            assert.ok(Math.abs(module - Math.round(module)) < 0.01, `${module} pixels a module`);

            // Black on white, with four modules of white all round.
            const px = (v) => Math.round(v * scale);
            const [x, y, side, m] = [px(box.x), px(box.y), px(box.width), Math.round(module)];
            const quiet = [
                `${side}x${4 * m}+${x}+${y}`, `${side}x${4 * m}+${x}+${y + side - 4 * m}`,
                `${4 * m}x${side}+${x}+${y}`, `${4 * m}x${side}+${x + side - 4 * m}+${y}`
            ];
            const shot = readScreen(
                await page.screenshot(), [`${side - 2}x${side - 2}+${x + 1}+${y + 1}`, ...quiet]);
            assert.equal(shot.status, 0, 'zbarimg found no code');
            assert.equal(shot.text, link);
            const [code, ...bands] = shot.colours;
            assert.equal(code.split(' ')[0], '2', `the code's colours: ${code}`);
            bands.forEach(
                (band, i) => assert.match(band, /^1 srgba?\(255,255,255(,1)?\)$/, quiet[i]));
        });
}

gameTest(
    env, 'Full screen with the panel open: the code stays in front, no smaller', {},
    async (session) => {
        const {page} = session;
        await openPanel(page);
        const before = await page.box(`${PANEL} .lesson-qr`);
        await page.press('F11');
        await page.waitForFunction(
            () => document.fullscreenElement !== null, null, {timeout: 5000});
        await page.frames();
        const centre = await page.evaluate((selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
            return hit && !!hit.closest('dialog.lesson[open]');
        }, `${PANEL} .lesson-qr`);
        assert.ok(centre, 'the code is on top');
        const after = await page.box(`${PANEL} .lesson-qr`);
        assert.ok(after.height >= before.height, `${before.height} → ${after.height}`);
        assert.equal((await readPanel(page)).open, true);
    });

gameTest(
    env, 'Offline after one visit, a lesson\'s link opens and the panel makes links', {},
    async (session) => {
        const {page, url, server} = session;
        await page.evaluate(() => navigator.serviceWorker.ready);
        await server.close();
        await showMenu(page, `${url}?mode=times&dan=5`);
        await page.waitFor(`${win('Form7')}.front`, {state: 'visible'});
        await clickMenu(page, 'Form7', 'MENU_END');
        await waitIdle(page);
        await openPanel(page);
        assert.equal((await readPanel(page)).link, `${url}?mode=times&dan=5`);
    });
