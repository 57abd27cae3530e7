// platform/web/serve.mjs as `make web` runs it: to this machine alone unless given a host, and
// with HOST=0.0.0.0 to the network, saying that a tablet there gets no offline use over HTTP.
// Only the loopback address is ever asked.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdtemp, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const SERVE = join(dirname(fileURLToPath(import.meta.url)), '../../platform/web/serve.mjs');

// What the server printed, and what it answered at the loopback address of its port.
async function serve(t, ...host) {
    const site = await mkdtemp(join(tmpdir(), 'mirupot-serve-'));
    t.after(() => rm(site, {recursive: true, force: true}));
    await writeFile(join(site, 'index.html'), '<title>MIRUPOT</title>');
    const server = spawn(process.execPath, [SERVE, site, '0', ...host], {stdio: 'pipe'});
    t.after(() => server.kill());
    let text = '';
    const closed = new Promise((done) => server.once('close', done));
    const port = await new Promise((done, fail) => {
        server.stdout.on('data', (chunk) => {
            text += chunk;
            const listening = /^MIRUPOT: http:\/\/\S+:(\d+)\/$/m.exec(text);
            if (listening) done(listening[1]);
        });
        server.once('exit', (code) => fail(new Error(`serve.mjs exited (${code}): ${text}`)));
    });
    const loopback = `http://127.0.0.1:${port}/`;
    const answer = await (await fetch(loopback)).text();
    // All it printed, once it has gone.
    server.kill();
    await closed;
    return {lines: text.trim().split('\n'), loopback, answer};
}

test('without a host it serves this machine alone and says nothing of HTTPS', async (t) => {
    const {lines, loopback, answer} = await serve(t);
    assert.deepEqual(lines, [`MIRUPOT: ${loopback}`]);
    assert.equal(answer, '<title>MIRUPOT</title>');
});

test(
    'HOST=0.0.0.0 serves the network, with the addresses to open and the need of HTTPS',
    async (t) => {
        const {lines, answer} = await serve(t, '0.0.0.0');
        const note = lines.pop();
        assert.match(note, /offline use .*HTTPS/);
        assert.ok(lines.length > 0);
        for (const line of lines) {
            assert.match(line, /^MIRUPOT: http:\/\/[^/]+:\d+\/$/);
            assert.doesNotMatch(line, /\/\/(127\.|\[::1\]|localhost)/);
        }
        assert.equal(answer, '<title>MIRUPOT</title>');
    });
