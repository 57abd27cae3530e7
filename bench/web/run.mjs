#!/usr/bin/env node
// The browser build in Debian's headless Chromium, beside a yardstick: a static page with the
// menu's title and button captions in the same fonts, scaled to the browser window as the game
// scales its board, served the same way (gzip, 127.0.0.1). Every page is measured at full speed
// and with the CPU slowed down 4× (DevTools throttling, as Lighthouse's mobile setting): a
// low-end Chromebook.
// Medians over fresh browser contexts; prints a table. Needs make web-build and the test
// modules (make web-test-deps); the matches per second need make web-logic-tests and, for the
// native figure, the default build's bench/logic_bench. Lighthouse is one of the test modules.
//
//   node bench/web/run.mjs [runs]      (runs: 7 to 99, default 21)
import {execFileSync, spawn} from 'node:child_process';
import {existsSync, readdirSync, readFileSync} from 'node:fs';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {findChromium, launchChromium} from '../../tests/web/support/chromium.mjs';
import {centreOf, clickAt, evaluate, waitForElement} from '../../tests/web/support/devtools.mjs';
import {SITE_DIR, requireSite} from '../../tests/web/support/game.mjs';
import {startStaticServer} from '../../tests/web/support/static_server.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
const YARDSTICK_DIR = fileURLToPath(new URL('yardstick/', import.meta.url));
const runs = Math.min(99, Math.max(7, Number.parseInt(process.argv[2] ?? '21', 10) || 21));
const RATES = [1, 4];
// A task longer than this blocks input (Lighthouse's total blocking time counts what is over).
const LONG_TASK = 50;

// In the page: the sound log with times, the press that opens a window and when that window
// is first drawn (the frame after it shows: a task queued from its animation frame), and
// until(test): a promise kept once test() holds, checked as the page changes, so that nothing
// polls in the frames measured.
const PROBE = `(() => {
    const probe = (window.__probe = { sounds: [], clicks: [], drawn: {}, tasks: [] });
    const waiting = [];
    const check = () => {
        for (let i = waiting.length - 1; i >= 0; --i) {
            if (!waiting[i][0]()) continue;
            waiting[i][1]();
            waiting.splice(i, 1);
        }
    };
    probe.until = (test) => new Promise((done) => {
        waiting.push([test, done]);
        check();
    });
    new PerformanceObserver((list) => {
        for (const task of list.getEntries()) probe.tasks.push([task.startTime, task.duration]);
    }).observe({ type: 'longtask', buffered: true });
    const log = console.log;
    console.log = function (...args) {
        if (typeof args[0] === 'string' && args[0].startsWith('mirupot: '))
            probe.sounds.push([args[0].slice(9), performance.now()]);
        return log.apply(this, args);
    };
    addEventListener('click', (event) => probe.clicks.push(event.timeStamp), true);
    new MutationObserver((records) => {
        for (const record of records) {
            const section = record.target;
            if (record.attributeName === 'data-ready') probe.ready = performance.now();
            if (!section.dataset || !section.dataset.window || section.hidden) continue;
            const form = section.dataset.window;
            if (probe.drawn[form]) continue;
            probe.drawn[form] = -1;
            requestAnimationFrame(() => setTimeout(() => {
                probe.drawn[form] = performance.now();
                check();
            }));
        }
        check();
    }).observe(document, { subtree: true, attributes: true,
                           attributeFilter: ['hidden', 'data-ready', 'data-idle'] });
})();`;

// The value below which the fraction q of the values lie (0.5: the median).
const quantile = (values, q) => {
    const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
    if (!sorted.length) return NaN;
    const at = (sorted.length - 1) * q;
    const low = Math.floor(at);
    return sorted[low] + (sorted[Math.min(low + 1, sorted.length - 1)] - sorted[low]) * (at - low);
};
const median = (values) => quantile(values, 0.5);
// Median with the middle half of the runs, for the figures that move from run to run.
const spread = (values) => `${median(values).toFixed(1)} ms (${quantile(values, 0.25).toFixed(0)}–${
    quantile(values, 0.75).toFixed(0)})`;

// The length of a PCM WAV file in milliseconds, from its header.
function wavMilliseconds(file) {
    const data = readFileSync(file);
    let offset = 12;
    let byteRate = 0;
    while (offset + 8 <= data.length) {
        const id = data.toString('ascii', offset, offset + 4);
        const size = data.readUInt32LE(offset + 4);
        if (id === 'fmt ') byteRate = data.readUInt32LE(offset + 16);
        if (id === 'data') return (size / byteRate) * 1000;
        offset += 8 + size + (size & 1);
    }
    return NaN;
}

async function firstPaint(page) {
    return page.evaluate(() => {
        const paint = performance.getEntriesByName('first-contentful-paint')[0];
        return paint ? paint.startTime : NaN;
    });
}

// A fresh context with the probe, its CPU slowed down `rate` times.
async function newPage(browser, rate) {
    const context = await browser.newContext({viewport: {width: 1280, height: 800}});
    await context.addInitScript(PROBE);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    if (rate !== 1) await cdp.send('Emulation.setCPUThrottlingRate', {rate});
    return {context, page, cdp};
}

async function yardstickRun(browser, url, rate) {
    // The same instruments as in the game's runs.
    const {context, page} = await newPage(browser, rate);
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(
        () => performance.getEntriesByName('first-contentful-paint').length > 0);
    const fcp = await firstPaint(page);
    await context.close();
    return fcp;
}

async function gameRun(browser, url, rate) {
    const {context, page, cdp} = await newPage(browser, rate);
    await page.goto(url, {waitUntil: 'load'});
    // Until the page is idle no script of playwright's runs in it: the first one compiles its
    // helper code in the page's main thread, a long task that is not the page's. The DevTools
    // DOM domain reads the page without one.
    await waitForElement(cdp, 'html[data-ready="1"]');
    // The sounds load after the first paint; the pupil's first press comes later than that.
    await page.waitForLoadState('networkidle');
    await page.waitForTimeout(500);
    const fcp = await firstPaint(page);
    const early = await page.evaluate(
        (fcp) => performance.getEntriesByType('resource')
                     .filter((entry) => entry.startTime < fcp)
                     .map((entry) => new URL(entry.name).pathname),
        fcp);
    const ready = await page.evaluate(() => window.__probe.ready);
    // From the first paint until the page is idle, before any press: what a first tap waits for.
    const tasks = (await page.evaluate(() => window.__probe.tasks))
                      .filter(([start]) => start >= fcp)
                      .map(([, duration]) => duration);
    const blocking = tasks.reduce((sum, d) => sum + Math.max(0, d - LONG_TASK), 0);
    const longest = Math.max(0, ...tasks);

    // Pressed and waited for through the DevTools protocol alone: playwright's helper script,
    // once in a page, listens to every press, and its waits poll in the frames measured.
    const inPage = (expression) => evaluate(cdp, expression);
    const press = async (selector) => clickAt(cdp, await centreOf(cdp, selector));
    const idle = () => inPage(`__probe.until(() => document.documentElement.dataset.idle === '1')`);
    const open = async (form, button) => {
        await inPage(`delete __probe.drawn.${form}`);
        await press(`section[data-window="Form1"] [data-control="${button}"]`);
        await inPage(`__probe.until(() => __probe.drawn.${form} > 0)`);
        return inPage(`__probe.drawn.${form} - __probe.clicks[__probe.clicks.length - 1]`);
    };
    const firstOpen = await open('Form5', 'Command14');
    await idle();
    // A pupil reads the window before pressing. The audio is made for the window's first sound
    // once the window is on the screen; a press in the tenth of a second before that has its
    // chime wait for the audio to start (70 ms at 4×), which no pupil's press meets.
    await inPage('new Promise((done) => setTimeout(done, 500))');
    // はじめる: the chime, synchronous; then a wrong digit: the buzzer, synchronous.
    await press('section[data-window="Form5"] nav [data-menu="HAJIMARI"]');
    await idle();
    const first = await inPage(`(() => {
        const text = (name) =>
            document.querySelector('section[data-window="Form5"] [data-control="' + name + '"]')
                .textContent.trim();
        return String(
            Number(text('Label38') + text('Label33') + text('Label34')) *
            Number(text('Label39')))[0];
    })()`);
    const wrong = (Number(first) % 9) + 1;
    await press(`section[data-window="Form5"] [data-control="Command${wrong + 2}"]`);
    await idle();
    // Back to the menu and in again: the window is built already.
    await press('section[data-window="Form5"] nav [data-menu="MENU_END"]');
    await idle();
    const secondOpen = await open('Form5', 'Command14');
    const probe = await inPage('({sounds: __probe.sounds})');
    const lateness = {};
    for (const [i, [line, at]] of probe.sounds.entries()) {
        const [what, file, mode] = line.split(' ');
        if (what !== 'play' || mode !== 'sync') continue;
        const end = probe.sounds.slice(i + 1).find(([l]) => l === `end ${file}`);
        if (end) lateness[file] = end[1] - at - wavMilliseconds(`${SITE_DIR}sounds/${file}`);
    }
    await context.close();
    return {fcp, ready, early, firstOpen, secondOpen, lateness, blocking, longest};
}

function gzipSize(path) { return gzipSync(readFileSync(path), {level: 9}).length; }

function matchRates() {
    const rows = [];
    const wasm = `${ROOT}build-web-tests/bench-web/match_rate.js`;
    if (existsSync(wasm)) {
        const out =
            execFileSync(process.execPath, ['--no-experimental-fetch', wasm], {encoding: 'utf8'});
        for (const line of out.trim().split('\n')) rows.push(['wasm (node)', ...line.split('\t')]);
    }
    const native = `${ROOT}build/bench/logic_bench`;
    if (existsSync(native)) {
        const out = execFileSync(
            native, ['--benchmark_min_time=0.5'],
            {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
        for (const line of out.split('\n')) {
            const match = /^(Win|Draw)\/(\w+)\s.*matches\/s=([\d.]+)(k?)\/s/.exec(line);
            if (match)
                rows.push([
                    'native (GCC)', `${match[1]}/${match[2]}`,
                    String(Number(match[3]) * (match[4] ? 1000 : 1))
                ]);
        }
    }
    return rows;
}

async function matchRatesInBrowser(browser) {
    const dir = `${ROOT}build-web-tests/bench-web/`;
    if (!existsSync(`${dir}match_rate.html`)) return [];
    const server = await startStaticServer(dir);
    const context = await browser.newContext();
    const page = await context.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    await page.goto(`${server.url}match_rate.html`);
    await page.waitForFunction(() => document.title === 'done', null, {timeout: 120000});
    await context.close();
    await server.close();
    return lines.filter((line) => line.includes('\t'))
        .map((line) => ['wasm (Chromium)', ...line.split('\t')]);
}

// Lighthouse's mobile audit of the game (its own Chromium process: Debian's, headless), or null
// when its module is not installed. Run beside this process, whose server answers it.
async function lighthouse(url) {
    const cli = `${ROOT}tests/web/node_modules/lighthouse/cli/index.js`;
    if (!existsSync(cli)) return null;
    const child = spawn(
        process.execPath,
        [
            cli, url, '--output=json', '--output-path=stdout', '--quiet',
            '--only-categories=performance', '--chrome-flags=--headless=new --no-sandbox'
        ],
        {env: {...process.env, CHROME_PATH: findChromium()}, stdio: ['ignore', 'pipe', 'pipe']});
    let out = '';
    let errors = '';
    child.stdout.on('data', (data) => (out += data));
    child.stderr.on('data', (data) => (errors += data));
    const status = await new Promise((done) => child.on('close', done));
    if (status !== 0) return {error: errors.trim().split('\n').pop()};
    const report = JSON.parse(out);
    const audit = (name) => report.audits[name]?.numericValue;
    return {
        score: report.categories.performance.score * 100,
        blocking: audit('total-blocking-time'),
        fid: audit('max-potential-fid'),
        fcp: audit('first-contentful-paint'),
        version: report.lighthouseVersion
    };
}

requireSite();
const browser = await launchChromium();
const game = await startStaticServer(SITE_DIR, {gzip: true});
const yardstick = await startStaticServer(YARDSTICK_DIR, {gzip: true});
const gameRuns = new Map(RATES.map((rate) => [rate, []]));
const yardstickRuns = new Map(RATES.map((rate) => [rate, []]));
const unscaledRuns = new Map(RATES.map((rate) => [rate, []]));
// In turns, each page first as often as the others, at each speed.
const pages = RATES.flatMap(
    (rate) =>
        [async () => yardstickRuns.get(rate).push(await yardstickRun(browser, yardstick.url, rate)),
         async () => unscaledRuns.get(rate).push(
             await yardstickRun(browser, `${yardstick.url}unscaled.html`, rate)),
         async () => gameRuns.get(rate).push(await gameRun(browser, game.url, rate)),
]);
// Each context starts on a browser at rest: the one before has closed and what it set going
// (a service worker caching the site, a process ending) has stopped.
const settle = () => new Promise((done) => setTimeout(done, 300));
for (let i = 0; i < runs; i += 1) {
    for (let j = 0; j < pages.length; j += 1) {
        await settle();
        await pages[(i + j) % pages.length]();
    }
}
const rates = [...(await matchRatesInBrowser(browser)), ...matchRates()];
await browser.close();
const audit = await lighthouse(game.url);
await game.close();
await yardstick.close();

// What most runs fetched before their first paint; a file that only a few did is named apart.
const all = [...gameRuns.values()].flat();
const earlyIn = new Map();
for (const run of all) {
    for (const path of new Set(run.early.map((p) => (p === '/' ? '/index.html' : p))))
        earlyIn.set(path, (earlyIn.get(path) ?? 0) + 1);
}
const early =
    ['/index.html', ...[...earlyIn].filter(([, n]) => 2 * n > all.length).map(([p]) => p)];
const earlySometimes = [...earlyIn]
                           .filter(([p, n]) => 2 * n <= all.length && p !== '/index.html')
                           .map(([p, n]) => `${p} (${n} of ${all.length})`);
// The page and its code: every page, style sheet, script and module at the site's top but the
// service worker, which starts after the first paint (windows.html: the other windows' markup).
const code = [
    '/index.html',
    ...readdirSync(SITE_DIR)
        .filter(
            (name) =>
                /\.(css|js|wasm|html)$/.test(name) && name !== 'sw.js' && name !== 'index.html')
        .map((name) => `/${name}`)
];
const codeBytes = code.reduce((sum, path) => sum + gzipSize(SITE_DIR + path.slice(1)), 0);
const codeBeforePaint = code.filter((path) => early.includes(path));
const codeBeforePaintBytes =
    codeBeforePaint.reduce((sum, path) => sum + gzipSize(SITE_DIR + path.slice(1)), 0);
const earlyOther = early.filter((path) => !code.includes(path));
const fmt = (v, digits = 1) => (Number.isFinite(v) ? v.toFixed(digits) : 'n/a');
// One cell per speed.
const cells = (figure) => RATES.map((rate) => figure(rate)).join(' | ');
const gameFigure = (pick) => (rate) => spread(gameRuns.get(rate).map(pick));
const ratio = (of) => (rate) =>
    fmt(median(gameRuns.get(rate).map((r) => r.fcp)) / median(of.get(rate)), 2);
const lateness = (file) => (rate) =>
    `${fmt(median(gameRuns.get(rate).map((r) => r.lateness[file])))} ms`;

console.log(
    `MIRUPOT in headless Chromium ${browser.version()}, medians of ${runs} fresh browser contexts`);
console.log('');
console.log(
    `| measure | ${cells((rate) => (rate === 1 ? 'full speed' : `CPU ${rate}× slower`))} | goal |`);
console.log(`|---|${cells(() => '---')}|---|`);
console.log(`| navigation → first paint, game menu | ${cells(gameFigure((r) => r.fcp))} | |`);
console.log(`| navigation → first paint, yardstick page | ${
    cells((rate) => spread(yardstickRuns.get(rate)))} | |`);
console.log(`| ratio game / yardstick | ${cells(ratio(yardstickRuns))} | ≤ 1.2 |`);
console.log(`| navigation → first paint, the yardstick at the layout's own size (not scaled) | ${
    cells((rate) => spread(unscaledRuns.get(rate)))} | |`);
console.log(`| ratio game / that page | ${cells(ratio(unscaledRuns))} | |`);
console.log(`| navigation → menu ready | ${
    cells((rate) => `${fmt(median(gameRuns.get(rate).map((r) => r.ready)))} ms`)} | |`);
console.log(`| total blocking time, first paint → idle (tasks over ${LONG_TASK} ms) | ${
    cells(gameFigure((r) => r.blocking))} | ≤ 50 ms |`);
console.log(`| longest task, first paint → idle (max potential first input delay) | ${
    cells(gameFigure((r) => r.longest))} | ≤ ${LONG_TASK} ms |`);
console.log(`| click on a menu button → game window drawn (first open) | ${
    cells(gameFigure((r) => r.firstOpen))} | < 100 ms |`);
console.log(`| click on a menu button → game window drawn (shown again) | ${
    cells(gameFigure((r) => r.secondOpen))} | < 50 ms |`);
console.log(`| synchronous chime returns after its buffer ends | ${
    cells(lateness('CLKANS.WAV'))} | ≤ 15 ms |`);
console.log(`| synchronous buzzer returns after its buffer ends | ${
    cells(lateness('BUU.WAV'))} | ≤ 15 ms |`);
console.log('');
console.log(`code before first paint (html, css, js, wasm; gzip -9): ${
    codeBeforePaint.join(', ')}: ${
    fmt(codeBeforePaintBytes / 1024)} KB (goal ≤ 60 KB); all the code, the program's included: ${
    fmt(codeBytes / 1024)} KB`);
for (const path of code)
    console.log(`  ${path.padEnd(16)} ${fmt(gzipSize(SITE_DIR + path.slice(1)) / 1024)} KB gzip`);
if (earlyOther.length)
    console.log(`  also fetched before the first paint: ${earlyOther.join(', ')}`);
if (earlySometimes.length)
    console.log(
        `  fetched before the first paint in a few runs only: ${earlySometimes.join(', ')}`);
console.log('');
if (!audit)
    console.log('Lighthouse: not installed (make web-test-deps)');
else if (audit.error)
    console.log(`Lighthouse failed: ${audit.error}`);
else
    console.log(
        `Lighthouse ${audit.version} (mobile: simulated 4× CPU, slow network): performance ${
            fmt(audit.score, 0)}; total blocking time ${
            fmt(audit.blocking, 0)} ms, max potential first input delay ${
            fmt(audit.fid, 0)} ms, first contentful paint ${fmt(audit.fcp, 0)} ms`);
if (rates.length) {
    console.log('');
    console.log('| whole matches per second | match | matches/s |');
    console.log('|---|---|---|');
    for (const [where, match, rate] of rates)
        console.log(`| ${where} | ${match} | ${Number(rate).toFixed(0)} |`);
}
