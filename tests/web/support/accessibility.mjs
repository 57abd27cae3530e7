// What assistive technology is handed, and the audits a school's reviewer runs. What only
// Chromium gives (its DevTools accessibility tree's descriptions and live settings, forced
// colours) the engine's page has, and a test that needs it says so for WebKit.
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const AXE = require.resolve('axe-core/axe.min.js');

// WCAG 2.0 to 2.2, levels A and AA, and axe's best practices.
export const AXE_TAGS =
    ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

// axe-core's violations on the page as it stands, one line each: rule, then the elements.
export async function axeViolations(page) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.addScript(AXE);
    const violations = await page.evaluate(
        (tags) =>
            window.axe
                .run(document, {runOnly: {type: 'tag', values: tags}, resultTypes: ['violations']})
                .then(
                    (result) => result.violations.map(
                        (v) => `${v.id} (${v.impact}): ${v.help}\n    ` +
                            v.nodes.map((n) => n.target.join(' ') + ' ' + n.failureSummary)
                                .join('\n    '))),
        AXE_TAGS);
    return violations;
}

// The page as under a Windows contrast theme.
export async function forceColours(page, on = true) { await page.forceColours(on); }

// The accessibility node of the element a selector finds, as the browser hands it to a screen
// reader: role and name; in Chromium also description, the live setting and a check mark.
export function accessibleNode(page, selector) { return page.accessible(selector); }

// Where the keyboard's focus is: "Form5 menu HAJIMARI", "Form1 Command14", "Form7 menu DAN1",
// or "none" on the page itself.
export async function focusedControl(page) {
    return page.evaluate(() => {
        const el = document.activeElement;
        const section = el && el.closest('section.window');
        if (!section) return 'none';
        const where = section.dataset.window;
        if (el.dataset.menu) return `${where} menu ${el.dataset.menu}`;
        if (el.dataset.control) return `${where} ${el.dataset.control}`;
        return `${where} ${el.tagName.toLowerCase()}`;
    });
}
