// One ordered journal of what a pupil sees and hears, as the recording toolkit keeps it for the
// logic tests: the page's own sound log ("mirupot: play ..."), with every screen change made
// before each of its lines written in front of it. The script only watches: it changes nothing
// on the page and the game never sees it.
export const JOURNAL_SCRIPT = `(() => {
    const say = console.debug.bind(console);
    const described = (record) => {
        const element = record.target.nodeType === 1 ? record.target : record.target.parentElement;
        if (!element) return null;
        const windowElement = element.closest('[data-window]');
        if (!windowElement) return null;
        const where = windowElement.dataset.window;
        if (element === windowElement) {
            if (record.attributeName !== 'hidden') return null;
            return ['window ' + where, element.hidden ? 'hidden' : 'shown'];
        }
        const control = element.closest('[data-control]');
        if (!control) return null;
        const name = where + ' ' + control.dataset.control;
        if (record.type !== 'attributes') return [name + ' text', JSON.stringify(control.textContent)];
        if (record.attributeName === 'hidden') return [name + ' visible', control.hidden ? 'no' : 'yes'];
        if (record.attributeName === 'data-picture') return [name + ' picture', control.dataset.picture];
        if (record.attributeName === 'style' && control === element)
            return [name + ' back', getComputedStyle(control).backgroundColor];
        return null;
    };
    const flush = (records) => {
        const lines = new Map();
        for (const record of records) {
            const line = described(record);
            if (line) {
                lines.delete(line[0]);
                lines.set(line[0], line[1]);
            }
        }
        for (const [what, value] of lines) say('dom ' + what + ' ' + value);
    };
    const observer = new MutationObserver(flush);
    observer.observe(document, { subtree: true, childList: true, characterData: true,
        attributes: true, attributeFilter: ['hidden', 'style', 'data-picture'] });
    for (const name of ['log', 'info', 'debug', 'warn', 'error']) {
        const original = console[name];
        console[name] = function (...args) {
            flush(observer.takeRecords());
            return original.apply(this, args);
        };
    }
})();`;

// Sound-log lines of the journal, without their prefix: "play CLKANS.WAV sync", "end BUU.WAV".
export function soundLines(journal) {
    return journal.filter((line) => line.startsWith('mirupot: ')).map((line) => line.slice(9));
}
