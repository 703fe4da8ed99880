// The .wasm as a bundler's file loader gives it (esbuild --loader:.wasm=file): its URL.
declare const url: string;
export default url;
