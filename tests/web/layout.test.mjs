// The board scales as a whole to fit the browser window, on phones, tablets turned either way,
// desktops and a 4K classroom display, and follows when the window is resized or rotated.
import assert from 'node:assert/strict';

import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {clickMenu, control, MENU_BUTTON, openListItems, openWindow, startMatch, waitIdle, win} from './support/game.mjs';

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

// A phone held upright has the board in its upright arrangement (upright.test.mjs); there only
// its fitting on the screen is checked here, as the window is turned.
const SIZES = [
    ['desktop', 1280, 800],
    ['desktop made narrow', 700, 800],
    ['phone upright', 390, 844, {upright: true}],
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

function assertFits(m, width, height, what, {upright = false} = {}) {
    const {client} = m;
    if (upright) {
        assert.ok(
            client.x >= -0.5 && client.y >= m.menubar.y + m.menubar.height - 0.5 &&
                client.x + client.width <= width + 0.5 && client.y + client.height <= height + 0.5,
            `${what}: board and keypad on screen ${JSON.stringify(client)}`);
        assert.ok(
            m.scrolls[0] <= width && m.scrolls[1] <= height,
            `${what}: nothing to scroll ${m.scrolls}`);
        // The keys below the cards.
        assert.ok(m.controls.Command11.y > m.controls.Label32.y + m.controls.Label32.height);
        return;
    }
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
        for (const [what, width, height, how] of SIZES) {
            await page.setViewport(width, height);
            // The new scale is applied once the resize has been seen.
            await page.frames();
            assertFits(await measure(page, 'Form5'), width, height, what, how);
        }
        // The board still takes a press where it shows.
        await page.click(control('Form5', 'Command5'));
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
            await page.setViewport(width, height);
            await page.frames();
            assertFits(await measure(page, 'Form7'), width, height, `${width}×${height}`);
        }
        // A tap on the first digit of the answer is taken as a press: it completes a one-digit
        // answer, or shows the tens digit.
        const product = board.multiplicand * board.multiplier;
        const first = Number(String(product)[0]);
        const box = await page.box(control('Form7', `Command${first + 2}`));
        // (WebKitGTK's WebDriver hands a touch pointer to the page as a mouse.)
        await page.tap(box.x + box.width / 2, box.y + box.height / 2);
        await waitIdle(page);
        if (product < 10)
            assert.equal(await page.text(control('Form7', 'Text6')), ' 2');
        else
            assert.equal(await page.text(control('Form7', 'Label35')), String(first));
    });

// Every game window is there, laid out ahead and hidden, once the page has placed them all (the
// menu and one window for each of its buttons).
async function windowsPlaced(page) {
    await page.waitForFunction(
        (windows) => document.querySelectorAll('section.window').length === windows &&
            !document.querySelector('section.window.priming'),
        1 + Object.keys(MENU_BUTTON).length, {timeout: 15000});
}

// A game window is laid out while it waits hidden, at the size the browser window had then; it
// opens at the size the browser window has now, its menu bar wrapped as it wraps there.
gameTest(
    env, 'a window laid out while hidden opens at the size of the browser window it opens in', {},
    async (session) => {
        const {page} = session;
        await windowsPlaced(page);
        for (const [what, width, height, how] of [SIZES[2], SIZES[3], SIZES[0]]) {
            await page.setViewport(width, height);
            await page.frames();
            await openWindow(page, 'Form5');
            await waitIdle(page);
            assertFits(await measure(page, 'Form5'), width, height, what, how);
            await clickMenu(page, 'Form5', 'MENU_END');
            await waitIdle(page);
        }
        await page.click(control('Form1', 'Command14'));
        await waitIdle(page);
    });

// How many pixels of two screenshots (PNG) differ, decoded by the browser; a corner's smoothing
// that moves by a shade is not counted.
async function differentPixels(page, a, b) {
    return page.evaluate(async (urls) => {
        const [x, y] = await Promise.all(urls.map(async (url) => {
            const bitmap = await createImageBitmap(await (await fetch(url)).blob());
            const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
            context.drawImage(bitmap, 0, 0);
            return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        }));
        if (x.length !== y.length) return Infinity;
        let count = 0;
        for (let i = 0; i < x.length; i += 4)
            if (Math.max(...[0, 1, 2].map((c) => Math.abs(x[i + c] - y[i + c]))) > 16) ++count;
        return count;
    }, [a, b].map((png) => `data:image/png;base64,${png.toString('base64')}`));
}

// Windows laid out ahead stand behind the menu: nothing of them is seen or reached by Tab, while
// they are being laid out, afterwards, and once one has been shown and closed again.
gameTest(env, 'the windows laid out ahead are out of sight', {}, async (session) => {
    const {page} = session;
    const placing = await page.screenshot();
    await windowsPlaced(page);
    const placed = await page.screenshot();
    assert.equal(
        await differentPixels(page, placing, placed), 0, 'pixels changed once all were placed');
});

gameTest(env, 'the windows laid out ahead are out of Tab\'s reach', {}, async (session) => {
    const {page} = session;
    for (const when of ['placing', 'placed', 'closed']) {
        if (when === 'placed') await windowsPlaced(page);
        if (when === 'closed') {
            await openWindow(page, 'Form5');
            await waitIdle(page);
            await clickMenu(page, 'Form5', 'MENU_END');
            await page.waitFor(`${win('Form1')}.front`, {state: 'visible'});
            await waitIdle(page);
        }
        const reached = [];
        for (let i = 0; i < 8; ++i) {
            await page.press('Tab');
            reached.push(await page.evaluate(
                () => document.activeElement.closest('section')?.dataset.window ?? '-'));
        }
        assert.ok(
            reached.every((w) => w === 'Form1' || w === '-'), `${when}: Tab reached ${reached}`);
    }
});

// The runs of line pixels (not the cells' green) along one row or one column of pixels of the
// part `clip` (CSS pixels) of a screenshot of the viewport (PNG), decoded by the browser: each
// run's width in device pixels.
async function lineRuns(page, png, clip, {row, column}) {
    return page.evaluate(async ({data, clip, row, column}) => {
        const bitmap = await createImageBitmap(await (await fetch(data)).blob());
        const scale = bitmap.width / innerWidth;
        const [left, top] = [Math.round(clip.x * scale), Math.round(clip.y * scale)];
        const width = Math.round((clip.x + clip.width) * scale) - left;
        const height = Math.round((clip.y + clip.height) * scale) - top;
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, left, top, width, height, 0, 0, width, height);
        const pixels = context.getImageData(0, 0, width, height).data;
        const line = (x, y) => pixels[(y * width + x) * 4 + 1] < 240;
        const runs = [];
        const length = row !== undefined ? width : height;
        let run = 0;
        for (let i = 0; i < length; ++i) {
            const on = row !== undefined ? line(i, Math.round(row * (height - 1))) :
                                           line(Math.round(column * (width - 1)), i);
            if (on) {
                ++run;
            } else if (run) {
                runs.push(run);
                run = 0;
            }
        }
        if (run) runs.push(run);
        return runs;
    }, {data: `data:image/png;base64,${png.toString('base64')}`, clip, row, column});
}

// Small boards on phones, where a layout pixel is a fraction of two device pixels, and fractional
// device scales: there two borders drawn on one line came out double.
for (const [what, width, height, deviceScaleFactor] of [
         ['phone upright', 390, 844, 3],
         ['small phone upright', 360, 800, 3],
         ['phone upright at 2.625', 412, 915, 2.625],
         ['phone turned', 844, 390, 3],
         ['tablet', 1024, 768, 2],
         ['laptop at 125 %', 1536, 864, 1.25],
]) {
    gameTest(
        env, `on a ${what}, the lines between a card's cells are as wide as its edges`, {
            viewport: {width, height},
            device: {deviceScaleFactor},
            beyond: {
                webkit: Number.isInteger(deviceScaleFactor) ?
                    null :
                    'WebKitGTK takes its device scale from GDK_SCALE, in whole steps only'
            },
        },
        async (session) => {
            const {page} = session;
            assert.equal(await page.evaluate(() => devicePixelRatio), deviceScaleFactor);
            await openWindow(page, 'Form5');
            await waitIdle(page);
            const first = await page.box(control('Form5', 'Label1'));
            const last = await page.box(control('Form5', 'Label16'));
            const card = {
                x: first.x - 2,
                y: first.y - 2,
                width: last.x + last.width - first.x + 4,
                height: last.y + last.height - first.y + 4
            };
            const png = await page.screenshot();
            const across =
                await lineRuns(page, png, card, {row: (2 + first.height / 2) / card.height});
            const down =
                await lineRuns(page, png, card, {column: (2 + first.width / 2) / card.width});
            for (const [runs, which] of [[across, 'across'], [down, 'down']]) {
                assert.equal(runs.length, 5, `${which}: the edges of four cells ${runs}`);
                // A device pixel more or less where the scale is fractional; not two lines' worth.
                assert.ok(
                    Math.max(...runs) - Math.min(...runs) <= 1,
                    `${which}: every line as wide as the others ${runs}`);
            }
        });
}

// The classroom display's full screen, from the menu bar's button or F11, and back by the same
// or by Esc, in the menu and in a game window.
for (const {form, enter, leave} of
         [{form: 'Form1', enter: 'button', leave: 'button'},
          {form: 'Form5', enter: 'F11', leave: 'F11'},
          {form: 'Form7', enter: 'button', leave: 'Escape'},
]) {
    gameTest(env, `${form}: full screen by ${enter}, back by ${leave}`, {}, async (session) => {
        const {page} = session;
        if (form !== 'Form1') {
            await openWindow(page, form);
            await waitIdle(page);
        }
        const button = `${win(form)} button.fullscreen`;
        assert.ok(await page.visible(button), 'the full-screen button shows');
        const press = async (how) => {
            if (how === 'button')
                await page.click(button);
            else
                await page.press(how);
        };
        const inFullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
        await press(enter);
        await page.waitForFunction(
            () => document.fullscreenElement === document.documentElement, null, {timeout: 5000});
        // The element is in full screen before the window has grown (WebKit): the page follows.
        await page.waitForFunction(() => window.innerWidth === screen.width, null, {timeout: 5000})
            .catch(async () => {
                const widths = await page.evaluate(() => [window.innerWidth, screen.width]);
                assert.fail(`the page is ${widths[0]} wide on a screen of ${widths[1]}`);
            });
        await press(leave);
        await page.waitForFunction(
            () => document.fullscreenElement === null, null, {timeout: 5000});
        assert.equal(await inFullScreen(), false);
    });
}

// A narrow window (a phone's split screen, a side panel): every item of every menu bar, the
// full-screen button included, and of its drop-down menus is on the screen (a list longer than
// the screen scrolled), apart from the others, and takes a press.
gameTest(
    env, 'at 200 px wide every menu item is on the screen and takes a press', {
        viewport: {width: 200, height: 400},
        beyond: {webkit: 'MiniBrowser\'s window is no narrower than about 300 px (its tool bar)'},
    },
    async (session) => {
        const {page} = session;
        const onScreen = async (form, selector) => {
            const boxes = [];
            for (const item of await page.all(`${win(form)} ${selector}`)) {
                // Items of another window's menus are there, hidden.
                if (!(await page.visible(item))) continue;
                const label = (await page.attribute(item, 'aria-label')) ?? (await page.text(item));
                const box = await page.box(item);
                assert.ok(
                    box.x >= 0 && box.y >= 0 && box.x + box.width <= 200 + 0.5 &&
                        box.y + box.height <= 400 + 0.5,
                    `${form} ${label}: ${JSON.stringify(box)} off the 200×400 screen`);
                for (const other of boxes) {
                    const apart = box.x >= other.box.x + other.box.width - 0.5 ||
                        other.box.x >= box.x + box.width - 0.5 ||
                        box.y >= other.box.y + other.box.height - 0.5 ||
                        other.box.y >= box.y + box.height - 0.5;
                    assert.ok(apart, `${form} ${label} covers ${other.label}`);
                }
                boxes.push({label, box});
            }
            assert.ok(boxes.length > 0, `${form}: no ${selector}`);
        };
        // A list longer than the screen scrolls: each item, scrolled into view, is on the
        // screen, and none covers another.
        const inList = async (form) => {
            const items = await openListItems(page, form);
            assert.ok(items.length >= 2, `${form}: no list`);
            for (const [i, {label, box, at}] of items.entries()) {
                assert.ok(
                    box.x >= 0 && box.y >= 0 && box.x + box.width <= 200 + 0.5 &&
                        box.y + box.height <= 400 + 0.5,
                    `${form} ${label}: ${JSON.stringify(box)} off the 200×400 screen`);
                for (const other of items.slice(0, i)) {
                    const apart = at.x >= other.at.x + other.at.width - 0.5 ||
                        other.at.x >= at.x + at.width - 0.5 ||
                        at.y >= other.at.y + other.at.height - 0.5 ||
                        other.at.y >= at.y + at.height - 0.5;
                    assert.ok(apart, `${form} ${label} covers ${other.label}`);
                }
            }
        };
        await onScreen('Form1', 'nav.menubar > button');
        for (const form of Object.keys(MENU_BUTTON)) {
            await openWindow(page, form);
            await waitIdle(page);
            await onScreen(form, 'nav.menubar > button, nav.menubar > .dropdown-host > button');
            for (const host of await page.all(`${win(form)} nav.menubar .dropdown-host`)) {
                if (!(await page.visible(host))) continue;
                await page.click(`${host} > button`);
                await inList(form);
                await page.press('Escape');
            }
            // The last item, the full screen's, still takes a trusted press.
            await page.click(`${win(form)} button.fullscreen`);
            await page.waitForFunction(
                () => document.fullscreenElement !== null, null, {timeout: 5000});
            await page.press('F11');
            await page.waitForFunction(
                () => document.fullscreenElement === null, null, {timeout: 5000});
            await clickMenu(page, form, 'MENU_END');
            await waitIdle(page);
        }
    });
