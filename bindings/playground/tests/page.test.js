// The page itself as authors meet it, in headless chromium: its layout at the window sizes
// they have, a script their system has no font for, and a shared link too large to open.
// Screenshots go to build/wasm/screenshots like the other browser tests'.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { constants, deflateRawSync } from 'node:zlib';

import { openBrowser, root } from './browser.js';

const shots = resolve(root, process.env.VELK_SCREENSHOTS ?? 'build/wasm/screenshots');
const scratch = mkdtempSync(join(tmpdir(), 'velk-page-'));
mkdirSync(shots, { recursive: true });

let session;

before(async () => {
  session = await openBrowser();
});

after(async () => {
  await session?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function openPage(hash = '', viewport = { width: 1440, height: 900 }) {
  const page = await session.browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.setViewport(viewport);
  await page.goto(session.url + hash);
  await settled(page);
  return page;
}

// Waits until the page shows the answer to its latest request.
async function settled(page) {
  await page.waitForFunction(() => ['done', 'failed'].includes(document.body.dataset.state), { timeout: 60_000 });
}

async function setInput(page, text) {
  await page.evaluate((t) => {
    const view = window.playground.views.input;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: t } });
  }, text);
  await page.waitForFunction((n) => document.body.dataset.state === 'done' && window.playground.input.length === n,
    { timeout: 60_000 }, Buffer.byteLength(text));
}

// Where the parts of the page are, and what is under the output's last line once the output
// is scrolled to its end.
function layout(page) {
  return page.evaluate(async () => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    };
    const view = window.playground.views.output;
    view.scrollDOM.scrollTop = view.scrollDOM.scrollHeight;
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const end = view.coordsAtPos(view.state.doc.length);
    const x = view.contentDOM.getBoundingClientRect().left + 4;
    const y = (end.top + end.bottom) / 2;
    const under = document.elementFromPoint(x, y);
    const header = document.querySelector('header');
    return {
      width: innerWidth,
      height: innerHeight,
      pageWidth: document.documentElement.scrollWidth,
      pageHeight: document.documentElement.scrollHeight,
      header: box(header),
      headerItems: [...header.children].filter((e) => e.offsetParent !== null).map((e) => ({ id: e.id || e.tagName, ...box(e) })),
      panes: ['table-pane', 'input-pane', 'output-pane', 'tracebar', 'panel'].map((id) => ({ id, ...box(document.getElementById(id)) })),
      lastLine: { top: end.top, bottom: end.bottom },
      underLastLine: under && (under.closest('#output-editor') ? 'output' : under.closest('[id]')?.id ?? under.tagName),
    };
  });
}

const sizes = [[800, 600], [800, 1000], [1024, 768], [1280, 800], [1440, 900]];

test('at 800 px and wider every pane is in the window, and the output\'s last line above the trace bar', async () => {
  const many = Array.from({ length: 120 }, (_, k) => `line ${k + 1}: dharmakSetre kurukSetre samavetA yuyutsavaH`).join('\n');
  for (const [width, height] of sizes) {
    const page = await openPage('', { width, height });
    await setInput(page, `${many}\nthe last line`);
    // A long status must not push the header onto a second row or out of the window.
    await page.evaluate(() => {
      document.getElementById('status').textContent = 'converted 1,234,567 bytes in 89 ms, stopped with status 4 '.repeat(4);
    });
    const at = `${width}×${height}`;
    const l = await layout(page);
    assert.ok(l.pageWidth <= l.width && l.pageHeight <= l.height, `${at}: the page is ${l.pageWidth}×${l.pageHeight}`);
    for (const item of l.headerItems) {
      assert.ok(item.right <= l.width && item.left >= 0, `${at}: ${item.id} of the header is out of the window`);
      assert.ok(item.top >= l.header.top && item.bottom <= l.header.bottom, `${at}: ${item.id} is not on the header's row`);
    }
    assert.ok(l.header.bottom - l.header.top < 60, `${at}: the header is ${l.header.bottom - l.header.top} px high`);
    for (const p of l.panes) {
      assert.ok(p.left >= 0 && p.right <= l.width && p.top >= l.header.bottom && p.bottom <= l.height,
        `${at}: ${p.id} is not wholly in the window: ${JSON.stringify(p)}`);
    }
    const [, , output, tracebar] = l.panes;
    assert.ok(output.bottom <= tracebar.top, `${at}: the output pane runs under the trace bar`);
    assert.ok(l.lastLine.bottom <= output.bottom && l.lastLine.bottom <= tracebar.top,
      `${at}: the output's last line is at ${l.lastLine.top}–${l.lastLine.bottom}, the trace bar at ${tracebar.top}`);
    assert.equal(l.underLastLine, 'output', `${at}: the output's last line is under ${l.underLastLine}`);
    await page.screenshot({ path: join(shots, `layout-${width}x${height}.png`) });
    await page.close();
  }
});

// ---- Characters without a font.

// Whether a font of this system has `ch`, as fontconfig (which chromium asks on Linux) says.
function systemHas(ch) {
  const found = spawnSync('fc-list', [`:charset=${ch.codePointAt(0).toString(16)}`, 'family']);
  return found.status === 0 && found.stdout.toString().trim() !== '';
}
const fontconfig = spawnSync('fc-list', ['--version']).status === 0;

// A link as the page makes them: each part raw-deflated, then base64url.
const packed = (bytes) => deflateRawSync(bytes).toString('base64url');
const link = (table, input) => `#n=velk.pat&t=${packed(Buffer.from(table))}&i=${packed(Buffer.from(input))}`;

async function fontNotes(page) {
  await page.waitForFunction(() => window.playground.glyphsCheckedFor === window.playground.requested, { timeout: 10_000 });
  return page.$$eval('#notes [data-key^="font:"]', (ps) => ps.map((p) => ({ key: p.dataset.key, text: p.textContent })));
}

test('a script no font of the system has is named in a note with what to install, as fontconfig says', { skip: !fontconfig && 'no fc-list' }, async () => {
  const cases = [['क', 'Devanagari'], ['ā', 'Latin'], ['λ', 'Greek'], ['Ж', 'Cyrillic'], ['א', 'Hebrew'], ['฿', 'Thai'],
    ['∀', 'Symbols'], ['㎡', 'Symbols']];
  const page = await openPage(link('"a" p "a"\n', 'a'));
  for (const [ch, script] of cases) {
    await setInput(page, `a ${ch} a\n`);
    const notes = await fontNotes(page);
    const code = `U+${ch.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}`;
    if (systemHas(ch)) {
      assert.deepEqual(notes, [], `${ch} has a font here`);
    } else {
      assert.equal(notes.length, 1, `${ch}: ${JSON.stringify(notes)}`);
      assert.equal(notes[0].key, `font:${script}`);
      assert.match(notes[0].text, new RegExp(`^${script} shows? as empty boxes: no font on this system has ${code.replace('+', '\\+')}\\. Install .*\\(fonts-`));
    }
  }
  // A shipped table that writes Devanagari: the note comes with its output, and goes with it.
  await page.select('#start', 'tables/iast-devanagari.pat');
  await settled(page);
  const notes = await fontNotes(page);
  assert.deepEqual(notes.map((n) => n.key), systemHas('क') ? [] : ['font:Devanagari']);
  await page.screenshot({ path: join(shots, 'font-note.png') });
  await page.select('#start', 'examples/hk-iast.pat');
  await settled(page);
  assert.deepEqual(await fontNotes(page), []);
  await page.close();
});

// ---- Links and files too large for the page.

// The raw deflate of `mib` MiB of "a", made of one MiB's deflate repeated: a full flush ends
// each piece on a byte with an empty window, so that pieces can follow one another.
function packedAs(mib) {
  const piece = deflateRawSync(Buffer.alloc(1 << 20, 'a'), { finishFlush: constants.Z_FULL_FLUSH });
  return Buffer.concat([...Array(mib).fill(piece), deflateRawSync(Buffer.alloc(0))]).toString('base64url');
}

test('a link whose input unpacks to more than the page holds is refused in a note, and the example shown', async () => {
  // 600 MiB: more than a string of the browser holds, so that the input once came out empty.
  const page = await openPage(`#n=big.pat&t=${packed(Buffer.from('"a" p "b"\n'))}&i=${packedAs(600)}`);
  const note = await page.$eval('#notes [data-key="link"]', (p) => ({ text: p.textContent, kind: p.className }));
  assert.match(note.text, /^This link's input is more than 256 MiB once unpacked: the playground takes inputs and tables of up to 256 MiB, so the link is not opened/);
  assert.equal(note.kind, 'bad');
  assert.equal(await page.$eval('#table-name', (e) => e.textContent), 'examples/hk-iast.pat');
  assert.ok(await page.evaluate(() => window.playground.input.length > 0 && window.playground.output.length > 0));
  await page.screenshot({ path: join(shots, 'link-too-large.png') });
  await page.close();
});

test('a file larger than the page holds is refused in a note, the input kept', async () => {
  const file = join(scratch, 'large.in');
  writeFileSync(file, '');
  truncateSync(file, 600 << 20);  // sparse: nothing is written
  const page = await openPage();
  const before = await page.evaluate(() => window.playground.views.input.state.doc.toString());
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([file]);
  await page.waitForSelector('#notes [data-key="refused"]');
  assert.match(await page.$eval('#notes [data-key="refused"]', (p) => p.textContent),
    /^The file large\.in is 600 MiB: the playground takes inputs and tables of up to 256 MiB, so it is not opened/);
  assert.equal(await page.evaluate(() => window.playground.views.input.state.doc.toString()), before);
  await page.close();
});

test('a table and input too large for an address make no link, and a note says why', async () => {
  const page = await openPage(link('"a" p "a"\n', 'a'));
  await page.evaluate(() => history.replaceState(null, '', location.pathname));
  // Random letters: about as long compressed as they are.
  const letters = Buffer.from(Array.from({ length: 2_300_000 }, () => 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/'[Math.floor(Math.random() * 64)]).join(''));
  await setInput(page, letters.toString());
  await page.click('#share');
  await page.waitForSelector('#notes [data-key="link"]');
  assert.match(await page.$eval('#notes [data-key="link"]', (p) => p.textContent),
    /^The table and input are too large for a link: compressed, they make an address of [\d,]+ characters, and Chromium opens addresses of up to 2,097,152\./);
  assert.equal(await page.evaluate(() => location.hash), '');
  await page.close();
});
