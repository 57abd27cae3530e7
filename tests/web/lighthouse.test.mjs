// Lighthouse's accessibility audit of the site, as a school's reviewer runs it: the mobile
// profile, Debian's headless Chromium, the menu as the page opens. A score of 100; the audits
// that did not pass are named on failure. (About 10 s.)
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {findChromium} from './support/chromium.mjs';
import {ENGINE, skipWhere} from './support/fixture.mjs';
import {requireSite, SITE_DIR} from './support/game.mjs';
import {startStaticServer} from './support/static_server.mjs';

// Lighthouse is Chromium's own: the file runs once, as the Chromium one.
const skip = skipWhere({webkit: 'Lighthouse audits through Chromium\'s DevTools protocol'});

let server;
let chrome;
before(async () => {
    if (ENGINE !== 'chromium') return;
    requireSite();
    server = await startStaticServer(SITE_DIR, {gzip: true});
    chrome = await chromeLauncher.launch({
        chromePath: findChromium(),
        chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'],
    });
});
after(async () => {
    await chrome?.kill();
    await server?.close();
});

test('Lighthouse scores the menu page 100 for accessibility', {timeout: 120000, skip}, async () => {
    const result = await lighthouse(
        server.url, {port: chrome.port, onlyCategories: ['accessibility'], logLevel: 'error'});
    const {categories, audits} = result.lhr;
    const failed = categories.accessibility.auditRefs.map((ref) => audits[ref.id])
                       .filter((audit) => audit.score !== null && audit.score < 1)
                       .map((audit) => `${audit.id}: ${audit.title}`);
    console.log(
        `Lighthouse ${result.lhr.lighthouseVersion} accessibility: ` +
        Math.round(categories.accessibility.score * 100));
    assert.deepEqual(failed, []);
    assert.equal(categories.accessibility.score, 1);
});
