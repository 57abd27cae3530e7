#!/usr/bin/env node
// The browser build in Debian's headless Chromium, beside a yardstick: a static page with the
// menu's title and button captions in the same fonts, scaled to the browser window as the game
// scales its board, served the same way (gzip, 127.0.0.1).
// Medians over fresh browser contexts; prints a table. Needs make web-build and the test
// modules (make web-test-deps); the matches per second need make web-logic-tests and, for the
// native figure, the default build's bench/logic_bench.
//
//   node bench/web/run.mjs [runs]      (runs: 7 to 99, default 21)
import {execFileSync} from 'node:child_process';
import {existsSync, readdirSync, readFileSync} from 'node:fs';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {launchChromium} from '../../tests/web/support/chromium.mjs';
import {SITE_DIR, requireSite} from '../../tests/web/support/game.mjs';
import {startStaticServer} from '../../tests/web/support/static_server.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
const YARDSTICK_DIR = fileURLToPath(new URL('yardstick/', import.meta.url));
const runs = Math.min(99, Math.max(7, Number.parseInt(process.argv[2] ?? '21', 10) || 21));

// In the page: the sound log with times, the press that opens a window and when that window
// is first drawn (the frame after it shows: a task queued from its animation frame).
const PROBE = `(() => {
    const probe = (window.__probe = { sounds: [], clicks: [], drawn: {} });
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
            requestAnimationFrame(() => setTimeout(() => { probe.drawn[form] = performance.now(); }));
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['hidden', 'data-ready'] });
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

async function yardstickRun(browser, url) {
    const context = await browser.newContext({viewport: {width: 1280, height: 800}});
    // The same instruments as in the game's runs.
    await context.addInitScript(PROBE);
    const page = await context.newPage();
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(
        () => performance.getEntriesByName('first-contentful-paint').length > 0);
    const fcp = await firstPaint(page);
    await context.close();
    return fcp;
}

async function gameRun(browser, url) {
    const context = await browser.newContext({viewport: {width: 1280, height: 800}});
    await context.addInitScript(PROBE);
    const page = await context.newPage();
    await page.goto(url, {waitUntil: 'load'});
    await page.locator('html[data-ready="1"]').waitFor({state: 'attached'});
    await page.waitForFunction(
        () => performance.getEntriesByName('first-contentful-paint').length > 0);
    const fcp = await firstPaint(page);
    const early = await page.evaluate(
        (fcp) => performance.getEntriesByType('resource')
                     .filter((entry) => entry.startTime < fcp)
                     .map((entry) => new URL(entry.name).pathname),
        fcp);
    const ready = await page.evaluate(() => window.__probe.ready);
    // The sounds load after the first paint; the pupil's first press comes later than that.
    await page.waitForLoadState('networkidle');

    const idle = () => page.waitForFunction(
        () => document.documentElement.dataset.idle === '1', null, {polling: 5});
    const open = async (form, button) => {
        await page.evaluate((form) => delete window.__probe.drawn[form], form);
        await page.locator(`section[data-window="Form1"] [data-control="${button}"]`).click();
        await page.waitForFunction((form) => window.__probe.drawn[form] > 0, form);
        const probe = await page.evaluate(() => window.__probe);
        return probe.drawn[form] - probe.clicks[probe.clicks.length - 1];
    };
    const firstOpen = await open('Form5', 'Command14');
    await idle();
    // はじめる: the chime, synchronous; then a wrong digit: the buzzer, synchronous.
    await page.locator('section[data-window="Form5"] nav [data-menu="HAJIMARI"]').click();
    await idle();
    const first = await page.evaluate(() => {
        const text = (name) =>
            document.querySelector(`section[data-window="Form5"] [data-control="${name}"]`)
                .textContent.trim();
        return String(
            Number(text('Label38') + text('Label33') + text('Label34')) *
            Number(text('Label39')))[0];
    });
    const wrong = (Number(first) % 9) + 1;
    await page.locator(`section[data-window="Form5"] [data-control="Command${wrong + 2}"]`).click();
    await idle();
    // Back to the menu and in again: the window is built already.
    await page.locator('section[data-window="Form5"] nav [data-menu="MENU_END"]').click();
    await idle();
    const secondOpen = await open('Form5', 'Command14');
    const probe = await page.evaluate(() => window.__probe);
    const lateness = {};
    for (const [i, [line, at]] of probe.sounds.entries()) {
        const [what, file, mode] = line.split(' ');
        if (what !== 'play' || mode !== 'sync') continue;
        const end = probe.sounds.slice(i + 1).find(([l]) => l === `end ${file}`);
        if (end) lateness[file] = end[1] - at - wavMilliseconds(`${SITE_DIR}sounds/${file}`);
    }
    await context.close();
    return {fcp, ready, early, firstOpen, secondOpen, lateness};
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

requireSite();
const browser = await launchChromium();
const game = await startStaticServer(SITE_DIR, {gzip: true});
const yardstick = await startStaticServer(YARDSTICK_DIR, {gzip: true});
const gameRuns = [];
const yardstickRuns = [];
const unscaledRuns = [];
// In turns, each page first as often as the others.
const pages = [
    async () => yardstickRuns.push(await yardstickRun(browser, yardstick.url)),
    async () => unscaledRuns.push(await yardstickRun(browser, `${yardstick.url}unscaled.html`)),
    async () => gameRuns.push(await gameRun(browser, game.url)),
];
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
await game.close();
await yardstick.close();

const fcpGame = median(gameRuns.map((r) => r.fcp));
const fcpYardstick = median(yardstickRuns);
const early = [...new Set(gameRuns.flatMap((r) => ['/index.html', ...r.early]))].map(
    (path) => (path === '/' ? '/index.html' : path));
// The page and its code: every style sheet, script and module at the site's top but the
// service worker, which starts after the first paint. The first paint needs the page alone.
const code = [
    '/index.html',
    ...readdirSync(SITE_DIR)
        .filter((name) => /\.(css|js|wasm)$/.test(name) && name !== 'sw.js')
        .map((name) => `/${name}`)
];
const codeBytes = code.reduce((sum, path) => sum + gzipSize(SITE_DIR + path.slice(1)), 0);
const codeBeforePaint = code.filter((path) => early.includes(path));
const codeBeforePaintBytes =
    codeBeforePaint.reduce((sum, path) => sum + gzipSize(SITE_DIR + path.slice(1)), 0);
const earlyOther = early.filter((path) => !code.includes(path));
const lateness = (file) => median(gameRuns.map((r) => r.lateness[file]));
const fmt = (v, digits = 1) => (Number.isFinite(v) ? v.toFixed(digits) : 'n/a');

console.log(
    `MIRUPOT in headless Chromium ${browser.version()}, medians of ${runs} fresh browser contexts`);
console.log('');
console.log('| measure | figure | goal |');
console.log('|---|---|---|');
console.log(`| navigation → first paint, game menu | ${spread(gameRuns.map((r) => r.fcp))} | |`);
console.log(`| navigation → first paint, yardstick page | ${spread(yardstickRuns)} | |`);
console.log(`| ratio game / yardstick | ${fmt(fcpGame / fcpYardstick, 2)} | ≤ 1.2 |`);
console.log(`| navigation → first paint, the yardstick at the layout's own size (not scaled) | ${
    spread(unscaledRuns)} | |`);
console.log(`| ratio game / that page | ${fmt(fcpGame / median(unscaledRuns), 2)} | |`);
console.log(`| navigation → menu ready | ${fmt(median(gameRuns.map((r) => r.ready)))} ms | |`);
console.log(`| code before first paint (html, css, js, wasm; gzip -9): ${
    codeBeforePaint.join(', ')} | ${fmt(codeBeforePaintBytes / 1024)} KB | ≤ 60 KB |`);
console.log(`| all the code, the program's included | ${fmt(codeBytes / 1024)} KB | |`);
console.log(`| click on a menu button → game window drawn (first open) | ${
    spread(gameRuns.map((r) => r.firstOpen))} | < 50 ms |`);
console.log(`| click on a menu button → game window drawn (shown again) | ${
    spread(gameRuns.map((r) => r.secondOpen))} | < 50 ms |`);
console.log(`| synchronous chime returns after its buffer ends | ${
    fmt(lateness('CLKANS.WAV'))} ms | ≤ 15 ms |`);
console.log(`| synchronous buzzer returns after its buffer ends | ${
    fmt(lateness('BUU.WAV'))} ms | ≤ 15 ms |`);
console.log('');
for (const path of code)
    console.log(`  ${path.padEnd(16)} ${fmt(gzipSize(SITE_DIR + path.slice(1)) / 1024)} KB gzip`);
if (earlyOther.length)
    console.log(`  also fetched before the first paint: ${earlyOther.join(', ')}`);
if (rates.length) {
    console.log('');
    console.log('| whole matches per second | match | matches/s |');
    console.log('|---|---|---|');
    for (const [where, match, rate] of rates)
        console.log(`| ${where} | ${match} | ${Number(rate).toFixed(0)} |`);
}
