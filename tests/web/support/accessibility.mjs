// What assistive technology is handed, and the audits a school's reviewer runs. The calls that
// only one engine has (the DevTools accessibility tree, forced colours) stay in this file.
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
const AXE = require.resolve('axe-core/axe.min.js');

// WCAG 2.0 to 2.2, levels A and AA, and axe's best practices.
export const AXE_TAGS =
    ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

// axe-core's violations on the page as it stands, one line each: rule, then the elements.
export async function axeViolations(page) {
    if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({path: AXE});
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
export async function forceColours(page, on = true) {
    await page.emulateMedia({forcedColors: on ? 'active' : 'none'});
}

// The accessibility node of the element a selector finds: role, name, description and the live
// setting, as the browser hands them to a screen reader.
export async function accessibleNode(page, selector) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const {root} = await cdp.send('DOM.getDocument', {depth: 0});
        const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector});
        if (!nodeId) throw new Error(`no ${selector}`);
        const {nodes} =
            await cdp.send('Accessibility.getPartialAXTree', {nodeId, fetchRelatives: false});
        const node = nodes[0];
        const property = (name) => node.properties?.find((p) => p.name === name)?.value.value;
        return {
            role: node.role?.value ?? null,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
            live: property('live') ?? 'off',
            ignored: node.ignored,
        };
    } finally {
        await cdp.detach();
    }
}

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
