// A school's strict Content-Security-Policy: no inline script, no inline style, the program
// compiled as 'wasm-unsafe-eval' allows.
export const STRICT_POLICY =
    'default-src \'self\'; script-src \'self\' \'wasm-unsafe-eval\'; style-src \'self\'; ' +
    'img-src \'self\' data:; media-src \'self\' blob: data:; connect-src \'self\'; worker-src \'self\'; ' +
    'manifest-src \'self\'; object-src \'none\'; base-uri \'none\'; frame-ancestors \'self\'';

// Every securitypolicyviolation event of the page, from before its first script.
export const RECORD_VIOLATIONS = `window.__violations = [];
document.addEventListener('securitypolicyviolation', (e) =>
    window.__violations.push(e.violatedDirective + ' ' + e.blockedURI + ' ' + e.sourceFile + ':' + e.lineNumber));`;
