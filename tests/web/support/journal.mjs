// One ordered journal of what a pupil sees and hears, as the recording toolkit keeps it for the
// logic tests: the page's own sound log ("mirupot: play ..."), with every screen change made
// before each of its lines written in front of it. The script only watches: it changes nothing
// on the page and the game never sees it. Where the driver hears no console (WebDriver), the
// lines, with when each was written, and the page's uncaught errors wait in a buffer instead,
// for the driver to collect.
export function journalScript({buffered = false} = {}) {
    return `(() => {
    const buffered = ${buffered};
    const buffer = (window.__mirupotJournal = []);
    const say = buffered
        ? (text) => buffer.push({text, at: performance.timeOrigin + performance.now()})
        : console.debug.bind(console);
    if (buffered) {
        addEventListener('error', (event) => buffer.push({error: String(event.error ?? event.message)}));
        addEventListener('unhandledrejection', (event) => buffer.push({error: String(event.reason)}));
    }
    const scratch = document.createElement('div');
    const backOf = (style) => {
        scratch.style.cssText = style || '';
        return scratch.style.backgroundColor;
    };
    // A record gives the value before its change; the value after it is the next record's
    // before, or for the last one the current value.
    const withValues = (records) => {
        const later = new Map();
        for (let i = records.length - 1; i >= 0; i -= 1) {
            const record = records[i];
            if (record.type === 'childList') {
                record.value = Array.from(record.addedNodes, (node) => node.textContent).join('');
                continue;
            }
            const key = record.target;
            const slot = later.get(key) ?? new Map();
            later.set(key, slot);
            const what = record.attributeName ?? '#text';
            record.value = slot.has(what) ? slot.get(what)
                : what === '#text' ? record.target.data : record.target.getAttribute(what);
            slot.set(what, record.oldValue);
        }
        return records;
    };
    const described = (record) => {
        const element = record.target.nodeType === 1 ? record.target : record.target.parentElement;
        if (!element) return null;
        const windowElement = element.closest('[data-window]');
        if (!windowElement) return null;
        const where = windowElement.dataset.window;
        if (element === windowElement)
            return record.attributeName === 'hidden'
                ? 'window ' + where + (record.value === null ? ' shown' : ' hidden') : null;
        const control = element.closest('[data-control]');
        if (!control) return null;
        const name = where + ' ' + control.dataset.control;
        if (record.type !== 'attributes') return name + ' text ' + JSON.stringify(record.value);
        if (record.attributeName === 'hidden') return name + ' visible ' + (record.value === null ? 'yes' : 'no');
        if (record.attributeName === 'data-picture') return name + ' picture ' + record.value;
        if (record.attributeName === 'style' && control === element) return name + ' back ' + backOf(record.value);
        return null;
    };
    let last = null;
    const flush = (records) => {
        for (const record of withValues(records)) {
            const line = described(record);
            if (line && line !== last) say('dom ' + line);
            if (line) last = line;
        }
    };
    const observer = new MutationObserver(flush);
    observer.observe(document, { subtree: true, childList: true, characterData: true,
        characterDataOldValue: true, attributes: true, attributeOldValue: true,
        attributeFilter: ['hidden', 'style', 'data-picture'] });
    for (const name of ['log', 'info', 'debug', 'warn', 'error']) {
        const original = console[name];
        console[name] = function (...args) {
            flush(observer.takeRecords());
            last = null;
            if (buffered) say(args.map(String).join(' '));
            return original.apply(this, args);
        };
    }
})();`;
}

export const JOURNAL_SCRIPT = journalScript();

// Sound-log lines of the journal, without their prefix: "play CLKANS.WAV sync", "end BUU.WAV".
export function soundLines(journal) {
    return journal.filter((line) => line.startsWith('mirupot: ')).map((line) => line.slice(9));
}

// Every synchronous play has ended before the next sound starts. A play that turns out silent
// ends at once.
export function assertNoOverlap(sounds) {
    let playing = null;
    for (const line of sounds) {
        const [what, file, mode] = line.split(' ');
        if (what === 'play') {
            if (playing !== null) throw new Error(`${line} while ${playing} still plays`);
            if (mode === 'sync') playing = file;
        } else if (what === 'end') {
            if (file !== playing) throw new Error(`end of ${file} while ${playing} plays`);
            playing = null;
        }
    }
}

// Waits until the journal holds a line equal to `line` (or matching it, for a RegExp) at or
// after index `from`; returns its index.
export async function untilLine(journal, line, {from = 0, timeout = 10000} = {}) {
    const matches = (text) => (line instanceof RegExp ? line.test(text) : text === line);
    const end = Date.now() + timeout;
    for (;;) {
        const index = journal.findIndex((text, i) => i >= from && matches(text));
        if (index >= 0) return index;
        if (Date.now() > end) throw new Error(`no "${line}" in the journal after ${timeout} ms`);
        await new Promise((done) => setTimeout(done, 10));
    }
}
