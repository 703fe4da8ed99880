// velk for node: the package's API (api.js), with the engine loaded as the module is imported
// from the .wasm beside it, and Tables.fromFile reading through node's file system.
import { readFileSync } from 'node:fs';

import { init } from './api.js';
import { files } from './files.js';

files.read = readFileSync;
await init(readFileSync(new URL('./velk-core.wasm', import.meta.url)));

export * from './api.js';
