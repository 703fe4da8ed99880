// The playground in a real browser, used as a table author uses it: a table and an input typed
// in, the output, the reports, a click on a report, the trace under the pointer, coverage marks,
// a shared link reopened, a shipped table's round trip, the download, and a 16 MiB input
// converted while the page stays responsive. The oracles are the native velk and velkcheck.
// Screenshots of the main states are kept under build/wasm/screenshots.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';

import { openBrowser, root } from './browser.js';

const native = resolve(root, process.env.VELK_NATIVE ?? 'build/release/velk');
const nativeCheck = resolve(native, '../velkcheck');
const shots = resolve(root, process.env.VELK_SCREENSHOTS ?? 'build/wasm/screenshots');
const scratch = mkdtempSync(join(tmpdir(), 'velk-playground-'));
mkdirSync(shots, { recursive: true });

let session;
let page;

before(async () => {
  session = await openBrowser();
  page = await session.browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.goto(session.url);
  await done();
  await shot('start');
});

after(async () => {
  await session?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// Waits until the page shows the answer to its latest request, coverage included.
async function done() {
  await page.waitForFunction(() => ['done', 'failed'].includes(document.body.dataset.state)
    && !/counting/.test(document.getElementById('coverage-summary').textContent), { timeout: 60_000 });
}

const doc = (name) => page.evaluate((n) => window.playground.views[n].state.doc.toString(), name);
const shot = (name) => page.screenshot({ path: join(shots, `${name}.png`) });

// Replaces an editor's text by typing it, as a person would.
async function typeInto(name, text) {
  await page.click(`#${name}-editor .cm-content`);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  for (const line of text.split('\n')) {
    await page.keyboard.type(line);
    if (line !== text.split('\n').at(-1)) await page.keyboard.press('Enter');
  }
}

function runNative(table, input) {
  writeFileSync(join(scratch, 'typed.pat'), table);
  writeFileSync(join(scratch, 'typed.in'), input);
  const run = spawnSync(native, ['-p', 'typed.pat', 'typed.in', 'typed.out'], { cwd: scratch });
  return { output: readFileSync(join(scratch, 'typed.out')), stderr: run.stderr.toString() };
}

// Where a text place of an editor is on the screen, for the pointer.
async function pointAt(name, at) {
  const box = await page.evaluate((n, a) => {
    const c = window.playground.views[n].coordsAtPos(a);
    return { x: (c.left + c.right) / 2 + 1, y: (c.top + c.bottom) / 2 };
  }, name, at);
  await page.mouse.move(box.x, box.y);
}

const table = [
  '% vowels up, digits refused',
  '@rpatterns 0',
  '"a" p "A"',
  '"e" p "E"',
  '"o" p "O"',
  '" " p " "',
  '"\\n" p "\\n"',
  '"b" p "b"',
  '"r" p "r"',
  '"z" p "z"',
  '"x" e "no x please"',
  '"zz" p "Z"',
  '"q" p "Q"',
  '"q" p "K"',
  '"u" w "U"',
  '',
].join('\n');
const input = 'a boa\nzzebra ex 1 ore\n';

test('a typed table and input give the command\'s output and reports, with the diagnostics on their lines', async () => {
  await typeInto('table', table);
  await typeInto('input', input);
  await done();
  assert.equal(await doc('table'), table);
  const expected = runNative(table, input);
  assert.equal(await doc('output'), expected.output.toString());
  const messages = await page.$$eval('#reports li .message', (items) => items.map((li) => li.textContent));
  assert.deepEqual(messages, expected.stderr.trimEnd().split('\n'));
  const places = await page.$$eval('#reports li .place', (items) => items.map((li) => li.textContent));
  assert.deepEqual(places, ['2:9', '2:11']);
  // velkcheck's diagnostics: the duplicate "q" (a warning) and the unknown code w (an error).
  await page.waitForSelector('.cm-lint-marker-error');
  assert.equal(await page.$eval('#lint-info', (e) => e.textContent), '1 errors, 1 warnings');
  const marked = await page.$$eval('#table-editor .cm-lintRange', (r) => r.map((e) => e.className));
  assert.ok(marked.some((c) => /error/.test(c)) && marked.some((c) => /warning/.test(c)), marked.join());
  await shot('typed-table-and-input');
});

test('a click on a report selects its place in the input', async () => {
  await page.click('#reports li:nth-child(2)');
  const selected = await page.evaluate(() => {
    const view = window.playground.views.input;
    const { from, to } = view.state.selection.main;
    const line = view.state.doc.lineAt(from);
    return { text: view.state.sliceDoc(from, to), line: line.number, column: from - line.from + 1 };
  });
  assert.deepEqual(selected, { text: '1', line: 2, column: 11 });
});

test('pointing at the output shows the pattern line and the input that made it, and the other way round', async () => {
  const output = await doc('output');
  await pointAt('output', output.indexOf('Z'));
  await page.waitForFunction(() => /"zz"/.test(document.getElementById('tracebar').textContent));
  assert.equal(await page.$eval('#tracebar', (e) => e.textContent), 'input 2:1 · table 0 · "zz" p (line 12) → "Z"');
  assert.equal(await page.$eval('#input-editor .cm-traced', (e) => e.textContent), 'zz');
  assert.equal(await page.$eval('#output-editor .cm-traced', (e) => e.textContent), 'Z');
  await page.waitForSelector('#table-editor .cm-traced-line');
  assert.equal(await page.$eval('#table-editor .cm-traced-line', (e) => e.textContent), '"zz" p "Z"');
  await shot('trace-from-output');

  await pointAt('input', input.indexOf('ore'));
  await page.waitForFunction(() => /line 5\)/.test(document.getElementById('tracebar').textContent));
  assert.equal(await page.$eval('#output-editor .cm-traced', (e) => e.textContent), 'O');
  assert.equal(await page.$eval('#table-editor .cm-traced-line', (e) => e.textContent), '"o" p "O"');
});

test('pattern lines that never matched the input are marked, as velkcheck --coverage says', async () => {
  await page.click('[data-tab="coverage"]');
  const marked = await page.$$eval('#table-editor .cm-never-matched', (lines) => lines.map((l) => l.textContent));
  const check = spawnSync(nativeCheck, ['-p', 'typed.pat', '-c', 'typed.in', '--coverage'], { cwd: scratch });
  const never = check.stdout.toString().split('\n').filter((l) => /never matched/.test(l))
    .map((l) => table.split('\n')[Number(l.split(':')[1]) - 1]);
  assert.ok(never.length > 0);
  assert.deepEqual(marked, never);
  await shot('coverage');
});

test('a shared link reopens the same table and input', async () => {
  await page.click('#share');
  await page.waitForFunction(() => location.hash.includes('t='));
  const link = await page.evaluate(() => location.href);
  const other = await session.browser.newPage();
  await other.goto(link);
  await other.waitForFunction(() => document.body.dataset.state === 'done');
  const reopened = await other.evaluate(() => ['table', 'input', 'output'].map((n) => window.playground.views[n].state.doc.toString()));
  assert.deepEqual(reopened, [table, input, runNative(table, input).output.toString()]);
  await other.close();
});

test('the download holds the output\'s bytes', async () => {
  const folder = join(scratch, 'downloads');
  mkdirSync(folder);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.click('#download');
  let files = [];
  for (let k = 0; k < 100 && files.length === 0; k += 1) {
    await new Promise((r) => setTimeout(r, 100));
    files = readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
  }
  assert.equal(files.length, 1);
  assert.match(files[0], /\.out$/);
  assert.ok(readFileSync(join(folder, files[0])).equals(runNative(table, input).output));
});

test('a shipped table\'s round trip through its inverted table brings the input back', async () => {
  await page.select('#start', 'tables/latin1-utf8.pat');
  await done();
  assert.match(await page.$eval('#table-name', (e) => e.textContent), /latin1-utf8/);
  await page.click('#roundtrip');
  await page.waitForFunction(() => !/inverting/.test(document.getElementById('roundtrip-summary').textContent));
  assert.match(await page.$eval('#roundtrip-summary', (e) => e.textContent), /gives the input again, byte for byte/);
  await shot('round-trip');

  await page.select('#start', 'examples/markup.pat');
  await done();
  await page.click('#roundtrip');
  await page.waitForFunction(() => !/inverting/.test(document.getElementById('roundtrip-summary').textContent));
  assert.match(await page.$eval('#roundtrip-summary', (e) => e.textContent), /cannot be inverted/);
});

test('each report says what it is about and where, in characters and bytes; where velk stops too', async () => {
  // As utf8-latex.pat reports a character it does not map: at its lead byte, the rest dropped.
  const latexLike = '"\\hE2" e "unmapped UTF-8 character"\n"\\h98" f\n"\\h83" f\n"d" q "D"\n';
  await typeInto('table', latexLike);
  await typeInto('input', 'éjà ☃\nd');
  await done();
  const items = await page.$$eval('#reports li', (lis) => lis.map((li) => [...li.children].map((c) => c.textContent)));
  assert.deepEqual(items, [
    // velk's own message counts to the end of its window: the place is exact.
    ['1:5 (byte 7)', 'Error: unmapped UTF-8 character near line 2', '"☃"'],
    ['2:1', 'Internal error: unknown action', '"d"'],
  ]);
  await page.click('[data-tab="reports"]');
  await page.click('#reports li:nth-child(2)');
  const selected = await page.evaluate(() => {
    const { from, to } = window.playground.views.input.state.selection.main;
    return window.playground.views.input.state.sliceDoc(from, to);
  });
  assert.equal(selected, 'd');
  await shot('reports-with-their-matches');
});

test('the trace shows a replacement\'s characters, and hexadecimal only for bytes that are no UTF-8', async () => {
  await typeInto('table', '"a" p "é\\hFF\\t"\n');
  await typeInto('input', 'xa');
  await done();
  await pointAt('output', 1);
  await page.waitForFunction(() => /"a" p/.test(document.getElementById('tracebar').textContent));
  assert.equal(await page.$eval('#tracebar', (e) => e.textContent), 'input 1:2 · table 0 · "a" p (line 1) → "é\\hFF\\t"');
});

test('a table that velk stops loading shows why, and nothing of the run before it', async () => {
  await typeInto('table', 'junk\n"a" p "A"\n@patterns 12\n');
  await done();
  // The whole table replaced: it is no longer the shipped one, by name either.
  assert.equal(await page.$eval('#table-name', (e) => e.textContent), '');
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'failed');
  const messages = await page.$$eval('#reports li .message', (items) => items.map((li) => li.textContent));
  assert.deepEqual(messages, ["Error: illegal line 'junk' in velk.pat\nI will forget it", 'Error: illegal table number 12']);
  assert.equal(await doc('output'), '');
  assert.equal(await page.$$eval('.cm-never-matched, .cm-traced, .cm-traced-line', (marks) => marks.length), 0);
  await page.waitForSelector('#table-editor .cm-lint-marker-error');
  await shot('stopped-load');
});

test('a 16 MiB input is converted in the worker while the page goes on answering', async () => {
  await page.select('#start', 'examples/utf8-latex.pat');
  await done();
  const sample = readFileSync(join(root, 'examples/utf8-latex.in'));
  const big = Buffer.concat(Array.from({ length: Math.ceil((16 << 20) / sample.length) }, () => sample)).subarray(0, 16 << 20);
  const file = join(scratch, 'big.in');
  writeFileSync(file, big);
  spawnSync(native, ['-p', join(root, 'examples/utf8-latex.pat'), file, join(scratch, 'big.out')], { stdio: 'ignore' });
  const expected = createHash('sha256').update(readFileSync(join(scratch, 'big.out'))).digest('hex');

  // Count the page's turns while the conversion runs, and click a tab in one of them: a page
  // that converted on its own thread would have no turn between the request and the output.
  await page.evaluate(() => {
    window.responsive = { turns: 0, clicked: false };
    const tab = document.querySelector('[data-tab="coverage"]');
    const tick = () => {
      if (document.body.dataset.state === 'converting') {
        window.responsive.turns += 1;
        if (!window.responsive.clicked) {
          tab.click();
          window.responsive.clicked = tab.getAttribute('aria-selected') === 'true';
        }
      }
      setTimeout(tick, 0);
    };
    tick();
  });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([file]);
  await page.waitForFunction((n) => window.playground.output.length > 0 && window.playground.input.length === n
    && document.body.dataset.state === 'done', { timeout: 120_000 }, big.length);
  const got = await page.evaluate(async () => {
    const digest = await crypto.subtle.digest('SHA-256', window.playground.output);
    return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
  });
  assert.equal(got, expected);
  const responsive = await page.evaluate(() => window.responsive);
  assert.ok(responsive.turns > 0 && responsive.clicked, JSON.stringify(responsive));
  await shot('sixteen-mib');
});
