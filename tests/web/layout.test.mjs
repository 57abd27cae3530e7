// The board scales as a whole to fit the browser window, on phones, tablets turned either way,
// desktops and a 4K classroom display, and follows when the window is resized or rotated.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {control, startMatch, waitIdle} from './support/game.mjs';

const env = siteAndBrowser();

// The client area in CSS pixels at 15 twips each, and where two controls stand in it (twips).
const CLIENT = {
    width: 9480 / 15,
    height: 5430 / 15
};
const PLACES = {
    Label1: [360, 240, 615, 615],
    Label32: [7680, 2040, 615, 615],
    Command11: [7680, 3480, 615, 615]
};

const SIZES = [
    ['desktop', 1280, 800],
    ['desktop made narrow', 700, 800],
    ['phone upright', 390, 844],
    ['phone turned', 844, 390],
    ['tablet turned', 1180, 820],
    ['tablet upright', 820, 1180],
    ['4K display', 3840, 2160],
];

async function measure(page, form) {
    return page.evaluate(({form, names}) => {
        const section = document.querySelector(`section.window[data-window="${form}"]`);
        const box = (element) => {
            const r = element.getBoundingClientRect();
            return {x: r.x, y: r.y, width: r.width, height: r.height};
        };
        const controls = {};
        for (const name of names)
            controls[name] = box(section.querySelector(`.client [data-control="${name}"]`));
        return {
            client: box(section.querySelector('.client')),
            menubar: box(section.querySelector('nav.menubar')),
            controls,
            scrolls:
                [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
        };
    }, {form, names: Object.keys(PLACES)});
}

function assertFits(m, width, height, what) {
    const {client} = m;
    const near = (a, b, why) => assert.ok(Math.abs(a - b) <= 1.5, `${what}: ${why} ${a} ≉ ${b}`);
    assert.ok(
        client.x >= -0.5 && client.y >= -0.5,
        `${what}: board starts on screen ${JSON.stringify(client)}`);
    assert.ok(
        client.x + client.width <= width + 0.5 && client.y + client.height <= height + 0.5,
        `${what}: board ends on screen ${JSON.stringify(client)}`);
    assert.ok(
        m.menubar.y >= -0.5 && m.menubar.y + m.menubar.height <= client.y + 0.5,
        `${what}: menu bar above the board`);
    assert.ok(
        m.scrolls[0] <= width && m.scrolls[1] <= height, `${what}: nothing to scroll ${m.scrolls}`);
    // One scale for both directions and for every control in it.
    const k = client.width / CLIENT.width;
    near(client.height, CLIENT.height * k, 'height');
    for (const [name, [x, y, w, h]] of Object.entries(PLACES)) {
        const box = m.controls[name];
        near(box.x, client.x + (x / 15) * k, `${name} x`);
        near(box.y, client.y + (y / 15) * k, `${name} y`);
        near(box.width, (w / 15) * k, `${name} width`);
        near(box.height, (h / 15) * k, `${name} height`);
    }
    // As large as the window lets it be, below the menu bar.
    const room =
        Math.min(width / CLIENT.width, (height - (m.menubar.y + m.menubar.height)) / CLIENT.height);
    assert.ok(k >= 0.95 * room, `${what}: scale ${k} for room ${room}`);
}

gameTest(
    env, 'resizing and rotating keep the whole board on screen, at one scale, as large as fits', {},
    async (session) => {
        const {page} = session;
        await startMatch(page, 'Form5');
        for (const [what, width, height] of SIZES) {
            await page.setViewportSize({width, height});
            // The new scale is applied once the resize has been seen.
            await page.waitForFunction(
                () => new Promise(
                    (done) =>
                        requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
            assertFits(await measure(page, 'Form5'), width, height, what);
        }
        // The board still takes a press where it shows.
        await control(page, 'Form5', 'Command5').click();
        await waitIdle(page);
    });

gameTest(
    env, 'a touch tablet turned on its side: the times-table board follows and takes taps', {
        viewport: {width: 820, height: 1180},
        device: {isMobile: true, hasTouch: true, deviceScaleFactor: 2},
    },
    async (session) => {
        const {page} = session;
        const board = await startMatch(page, 'Form7');
        for (const [width, height] of [[1180, 820], [820, 1180]]) {
            await page.setViewportSize({width, height});
            await page.waitForFunction(
                () => new Promise(
                    (done) =>
                        requestAnimationFrame(() => requestAnimationFrame(() => done(true)))));
            assertFits(await measure(page, 'Form7'), width, height, `${width}×${height}`);
        }
        // A tap on the first digit of the answer is taken as a press: it completes a one-digit
        // answer, or shows the tens digit.
        const product = board.multiplicand * board.multiplier;
        const first = Number(String(product)[0]);
        const box = await control(page, 'Form7', `Command${first + 2}`).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        await waitIdle(page);
        if (product < 10)
            assert.equal(await control(page, 'Form7', 'Text6').textContent(), ' 2');
        else
            assert.equal(await control(page, 'Form7', 'Label35').textContent(), String(first));
    });
