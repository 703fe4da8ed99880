// Headless chromium for the playground's tests and benchmark, driven by puppeteer-core from
// build/npm-wasm: the installed browser, a fresh profile, nothing fetched from the network.
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../serve.mjs';

export const root = resolve(fileURLToPath(import.meta.url), '../../../..');
export const site = resolve(root, process.env.VELK_PLAYGROUND ?? 'build/wasm/playground');
const modules = resolve(root, process.env.VELK_NPM_MODULES ?? 'build/npm-wasm/node_modules');
const puppeteer = createRequire(join(modules, 'noop.js'))('puppeteer-core');

/** The playground served on 127.0.0.1 and a headless chromium; close() stops both. */
export async function openBrowser() {
  const server = await serve(site);
  const profile = mkdtempSync(join(tmpdir(), 'velk-chromium-'));
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`, '--window-size=1440,900'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: { width: 1440, height: 900 },
    // Chromium's configuration and cache go to the fresh profile too, not to the home folder.
    env: { ...process.env, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile },
  });
  return {
    browser,
    url: server.url,
    async close() {
      await browser.close();
      await server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
