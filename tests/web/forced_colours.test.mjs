// Under forced colours (a Windows contrast theme) the browser drops the red of a marked cell:
// the cell must still look different from its unmarked self. Without them it stays red.
import assert from 'node:assert/strict';
import {writeFile} from 'node:fs/promises';

import {forceColours} from './support/accessibility.mjs';
import {gameTest, siteAndBrowser} from './support/fixture.mjs';
import {control, digitsOf, pressDigits, readBoard, RED, startMatch, waitIdle, win} from './support/game.mjs';

const env = siteAndBrowser();

// The RGBA pixels of a PNG, decoded by the page itself.
async function pixelsOf(page, png) {
    return page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data);
    }, png.toString('base64'));
}

// The share of pixels that differ between two pictures of the same size.
function differing(a, b) {
    assert.equal(a.length, b.length);
    let changed = 0;
    for (let i = 0; i < a.length; i += 4) {
        if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) >
            48)
            changed += 1;
    }
    return changed / (a.length / 4);
}

function share(pixels, [r, g, b]) {
    let count = 0;
    for (let i = 0; i < pixels.length; i += 4)
        if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b) count += 1;
    return count / (pixels.length / 4);
}

gameTest(
    env, 'A marked cell looks unlike its unmarked self under forced colours, and red otherwise',
    {beyond: {webkit: 'no media emulation (forced colours) through WebDriver'}}, async ({page}) => {
        await forceColours(page);
        const first = await startMatch(page, 'Form5');
        const product = first.multiplicand * first.multiplier;
        const index = first.cells.slice(0, 16).findIndex((cell) => cell.number === product);
        assert.ok(index >= 0, 'the first product is not on the left card');
        const cell = control('Form5', `Label${index + 1}`);
        const unmarked = await pixelsOf(page, await page.shotOf(cell));

        await pressDigits(page, 'Form5', digitsOf(product));
        await waitIdle(page);
        const shot = await page.shotOf(cell);
        if (process.env.MIRUPOT_SHOTS)
            await writeFile(process.env.MIRUPOT_SHOTS, await page.shotOf(win('Form5')));
        const marked = await pixelsOf(page, shot);
        const changed = differing(unmarked, marked);
        assert.ok(
            changed > 0.2, `only ${(changed * 100).toFixed(1)} % of the cell's pixels changed`);

        // Without forced colours the mark is the red background, as ever, and no ring.
        await forceColours(page, false);
        assert.equal((await readBoard(page, 'Form5')).cells[index].back, RED);
        const plain = await pixelsOf(page, await page.shotOf(cell));
        assert.ok(share(plain, [255, 0, 0]) > 0.6, 'the marked cell is not red');
    });
