// The playground's file server: a request it cannot make sense of is not found, and the server
// goes on serving.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serve } from '../serve.mjs';

// The status of GET `path`, sent as it is (no client-side checking of the escapes).
function status(url, path) {
  return new Promise((done, fail) => {
    const { hostname, port } = new URL(url);
    request({ hostname, port, path, agent: false }, (response) => {
      response.resume();
      done(response.statusCode);
    }).on('error', fail).end();
  });
}

test('a malformed escape is not found and does not end the server', async (t) => {
  const dir = mkdtempSync(join(tmpdir(), 'velk-serve-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  writeFileSync(join(dir, 'index.html'), '<!doctype html>');
  const server = await serve(dir);
  t.after(() => server.close());
  for (const path of ['/%', '/%E0%A4%A', '/a%ZZb.html', '/..%2f..%2fetc%2fpasswd']) {
    assert.equal(await status(server.url, path), 404, path);
  }
  assert.equal(await status(server.url, '/'), 200);
});
