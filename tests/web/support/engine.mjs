// The browser engine a test file runs in, from MIRUPOT_BROWSER: chromium (the default) or webkit.
import {ChromiumBrowser} from './chromium.mjs';
import {WebKitBrowser} from './webkit.mjs';

export const ENGINES = {
    chromium: ChromiumBrowser,
    webkit: WebKitBrowser
};

export const ENGINE = process.env.MIRUPOT_BROWSER ?? 'chromium';

export function launchEngine() {
    const engine = ENGINES[ENGINE];
    if (!engine) throw new Error(`no browser engine "${ENGINE}" (chromium or webkit)`);
    return engine.launch();
}
