// The only code on the page at its first paint: the menu is on the screen before anything else
// loads. The page's code (page.js) and the program (mirupot.js, mirupot.wasm) load after that
// paint; presses made before they have come are kept here, in order, and handed over, and the
// defaults those presses must not have are stopped at once.
'use strict';
(() => {
    const doc = document;
    // Kept out of layout until the style sheet is in (mirupot.css), which a script waits for.
    doc.querySelector('main').hidden = false;
    const kept = [];
    const keep = (e) => kept.push(e);
    // A pressed button takes no focus, so Enter or Space afterwards press nothing.
    const pointerDown = (e) => {
        if (e.target.closest && e.target.closest('button')) e.preventDefault();
        kept.push(e);
    };
    // F11 is the page's own fullscreen; the digits and Alt with a letter are the game's.
    const keyDown = (e) => {
        const plain = !e.ctrlKey && !e.metaKey && !e.shiftKey;
        if (e.key === 'F11' ||
            (plain && (e.altKey ? /^Key[A-Z]$/.test(e.code) : /^[0-9]$/.test(e.key))))
            e.preventDefault();
        kept.push(e);
    };
    doc.addEventListener('pointerdown', pointerDown, true);
    doc.addEventListener('keydown', keyDown, true);
    doc.addEventListener('click', keep);

    // Called by page.js once its own listeners are in place: the presses so far, in order.
    window.mirupotHandOver = () => {
        doc.removeEventListener('pointerdown', pointerDown, true);
        doc.removeEventListener('keydown', keyDown, true);
        doc.removeEventListener('click', keep);
        return kept.splice(0);
    };

    // What keeps the game from starting, said in place of a menu that would ignore every press.
    window.mirupotFailed = (why) => {
        for (const section of doc.querySelectorAll('section.window')) section.hidden = true;
        const box = doc.getElementById('failed');
        box.querySelector('.why').textContent = why;
        box.hidden = false;
    };

    // Once the first paint is on the screen: code evaluated before that holds the frame back,
    // and so does a file fetched meanwhile. A tab opened in the background paints nothing, so a
    // timer too. The program's module is fetched beside the scripts, for page.js to take up.
    let loading = false;
    const load = () => {
        if (loading) return;
        loading = true;
        // The program starts through page.js, which puts its own Module in place of this one:
        // without the page's code mirupot.js finds this and never starts (it would call into a
        // page that is not there).
        window.Module = {instantiateWasm: () => ({})};
        for (const name of ['page.js', 'mirupot.js']) {
            const script = doc.createElement('script');
            script.src = name;
            script.async = false;  // in this order
            script.onerror = () =>
                window.mirupotFailed(name + ' を サーバーから 読み込めませんでした。');
            doc.head.append(script);
        }
        // A fetch of its own, not a preload: WebKit fetches a preloaded module a second time.
        const module = fetch('mirupot.wasm', {credentials: 'same-origin'});
        module.catch(() => {});  // page.js tells what failed
        window.mirupotModule = module;
    };
    const timing = window.PerformanceObserver && PerformanceObserver.supportedEntryTypes;
    // A first paint of the background alone may come before the menu's.
    const menuPainted = (list) =>
        list.getEntries().some((entry) => entry.name === 'first-contentful-paint');
    if (timing && timing.includes('paint'))
        new PerformanceObserver((list) => menuPainted(list) && setTimeout(load, 0))
            .observe({type: 'paint', buffered: true});
    else
        requestAnimationFrame(() => setTimeout(load, 0));
    setTimeout(load, 300);
})();
