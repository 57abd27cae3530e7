// The system's Chromium (Debian's package), headless, driven by playwright-core: no browser is
// downloaded. Each launch gets a fresh temporary profile (user-data-dir) from playwright.
import {accessSync, constants} from 'node:fs';
import {delimiter, join} from 'node:path';
import {chromium} from 'playwright-core';

export function findChromium() {
    for (const dir of (process.env.PATH ?? '').split(delimiter)) {
        if (!dir) continue;
        const candidate = join(dir, 'chromium');
        try {
            accessSync(candidate, constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    return '/usr/bin/chromium';
}

// Quiet and offline but for the page's own origin: no sync, no component or field-trial fetches.
export const CHROMIUM_ARGS = [
    '--headless',
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export function launchChromium(options = {}) {
    return chromium.launch({
        executablePath: findChromium(),
        headless: true,
        args: CHROMIUM_ARGS,
        ...options,
    });
}
