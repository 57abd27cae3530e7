// A PDF read back with Debian's readers (poppler-utils), as a person's PDF viewer shows it: the
// same reading as the desktop's test (tests/qt/sheet_pdf.cpp).
import {execFileSync} from 'node:child_process';

const run = (program, args) => execFileSync(program, args, {encoding: 'utf8'});

// pdfinfo's "Field:  value".
export function pdfInfo(pdf, field) {
    const line = run('pdfinfo', [pdf]).split('\n').find((l) => l.startsWith(`${field}:`));
    return line ? line.slice(field.length + 1).trim() : '';
}

// The names of the fonts pdffonts says are embedded.
export function embeddedFonts(pdf) {
    return run('pdffonts', [pdf])
        .split('\n')
        .slice(2)
        .map((line) => line.split(/\s+/))
        .filter((fields) => fields.length >= 6 && fields[fields.length - 5] === 'yes')
        .map((f) => f[0]);
}

// One page's text (from 1), every run of blanks (the ideographic one too) one space.
export function pageText(pdf, page) {
    return run('pdftotext', ['-f', String(page), '-l', String(page), '-layout', pdf, '-'])
        .replace(/[\s\u3000]+/g, ' ')
        .trim();
}

// The page's words as pdftotext places them, in points from its top-left corner.
export function pageWords(pdf, page) {
    const html = run('pdftotext', ['-f', String(page), '-l', String(page), '-bbox', pdf, '-']);
    const words = [];
    for (
        const m of html.matchAll(
            /<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)) {
        const [xMin, yMin, xMax, yMax] = m.slice(1, 5).map(Number);
        words.push({xMin, yMin, xMax, yMax, text: m[5], yMid: (yMin + yMax) / 2});
    }
    return words;
}

// Words on one line of a drawing lie within this of each other's middle, in points.
const SAME_LINE = 3;
const circled = (text) => {
    const c = text.length === 1 ? text.codePointAt(0) : 0;
    return c >= 0x2460 && c <= 0x2473 ? c - 0x2460 + 1 : 0;
};

// The problems of a sheet as read: each its number ("①" is 1) and the rows of text at and below
// it, each row's words left to right run together in ASCII ("７" is 7, "＝" is =). Each word
// belongs to the nearest number above it and left of its middle; only words between top and
// bottom count.
export function readProblems(all, top = 0, bottom = Infinity) {
    const inside = all.filter((w) => w.yMid >= top && w.yMid < bottom);
    const numbers = inside.filter((w) => circled(w.text));
    const owned = new Map(numbers.map((n) => [n, []]));
    for (const w of inside.filter((w) => !circled(w.text))) {
        let owner = null;
        for (const n of numbers) {
            if (n.xMin > (w.xMin + w.xMax) / 2 || n.yMid > w.yMid + SAME_LINE) continue;
            const lower = !owner || n.yMid > owner.yMid + SAME_LINE;
            const sameLine = owner && Math.abs(n.yMid - owner.yMid) <= SAME_LINE;
            if (lower || (sameLine && n.xMin > owner.xMin)) owner = n;
        }
        if (owner) owned.get(owner).push(w);
    }
    return numbers
        .map((n) => {
            const words = owned.get(n).sort((a, b) => a.yMid - b.yMid);
            const rows = [];
            for (let i = 0; i < words.length;) {
                let end = i;
                while (end < words.length && words[end].yMid <= words[i].yMid + SAME_LINE) end += 1;
                rows.push(words.slice(i, end)
                              .sort((a, b) => a.xMin - b.xMin)
                              .map((w) => w.text)
                              .join('')
                              .normalize('NFKC'));
                i = end;
            }
            return {number: circled(n.text), rows};
        })
        .sort((a, b) => a.number - b.number);
}
