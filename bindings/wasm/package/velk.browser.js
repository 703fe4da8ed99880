// velk for browsers, workers and bundlers: the package's API (api.js), nothing of node. Load
// the engine first with `await init()` (the .wasm beside this module, as vite and webpack copy
// it) or `await init(url or bytes)`.
export * from './api.js';
