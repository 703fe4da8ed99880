// A static file server for the playground, on 127.0.0.1 only (a page from file:// cannot load
// its WebAssembly). The browser tests start one on a free port; run it to try the page:
//
//   node bindings/playground/serve.mjs [DIR] [PORT]   (default build/wasm/playground, a free port)
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
};

/** Serves `dir` on 127.0.0.1:`port` (0: a free one); resolves to { url, close }. */
export function serve(dir, port = 0) {
  const server = createServer((request, response) => {
    let found = false;
    let file = '';
    // A path that cannot be decoded (a bad % escape) or that names no file is not found; nothing
    // a client sends may end the server.
    try {
      const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
      file = join(dir, path.endsWith('/') ? `${path}index.html` : path);
      found = file.startsWith(dir) && statSync(file).isFile();
    } catch {}
    if (!found) {
      response.writeHead(404).end('not found');
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => {
    server.listen(port, '127.0.0.1', () => {
      // Closing ends the connections a browser keeps open too, which would hold it up.
      const close = () => new Promise((c) => {
        server.close(c);
        server.closeAllConnections();
      });
      done({ url: `http://127.0.0.1:${server.address().port}/`, close });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = resolve(fileURLToPath(import.meta.url), '../../..');
  const dir = resolve(root, process.argv[2] ?? 'build/wasm/playground');
  const { url } = await serve(dir, Number(process.argv[3] ?? 0));
  console.log(`serving ${dir} at ${url}`);
}
