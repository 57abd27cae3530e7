// Compiles lesson_code_probe.wasm afresh ?compiles= times, as that many loads of the game would,
// and with each draws ?link= a few times over, as the panel does when the teacher changes a choice.
// What came out lands in the page's data-result: the distinct drawings, and the first fault.
'use strict';
(async () => {
    const params = new URLSearchParams(location.search);
    const link = new TextEncoder().encode(params.get('link'));
    const compiles = +params.get('compiles');
    const DRAWS = 20;
    const bytes = await (await fetch('lesson_code_probe.wasm')).arrayBuffer();
    const imports = {
        wasi_snapshot_preview1: {proc_exit: () => {}},
        env: {emscripten_notify_memory_growth: () => {}}
    };
    const drawings = new Set();
    let fault = null;
    for (let i = 0; i < compiles && !fault; ++i) {
        const {exports} = await WebAssembly.instantiate(await WebAssembly.compile(bytes), imports);
        exports._initialize();
        const at = exports.linkBuffer();
        new Uint8Array(exports.memory.buffer).set([...link, 0], at);
        try {
            for (let k = 0; k < DRAWS; ++k) {
                const heap = new Uint8Array(exports.memory.buffer);
                const start = exports.drawLink();
                drawings.add(
                    new TextDecoder().decode(heap.subarray(start, heap.indexOf(0, start))));
            }
        } catch (error) {
            fault = `${String(error.message).replace(/\s+/g, ' ')} (compile ${i + 1})`;
        }
    }
    document.documentElement.dataset.result = JSON.stringify({fault, drawings: [...drawings]});
})();
