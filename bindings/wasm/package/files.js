// What the package reads files with: set by the node entry point (velk.js) to node's own, and
// left empty in browsers, so that a browser bundle holds nothing of node.
export const files = { read: null };
