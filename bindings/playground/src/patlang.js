// Highlighting of pattern files, in the categories of the Vim and Emacs modes: comments,
// commands with their table number, unknown commands, the pattern and the replacement with
// their escapes, the action code, unknown codes, illegal lines, and what velk ignores (text
// after the last field, everything after @end).
import { HighlightStyle, StreamLanguage, syntaxHighlighting } from '@codemirror/language';
import { tags } from '@lezer/highlight';

const blanks = /[ \t\v\f\r]/;
const escape = /^\\(h[0-9A-Fa-f]{1,2}|d[0-9]{1,3}|[0-7]{1,3}|.)?/;

// A quoted string from its opening quote: the escapes apart from the rest.
function quoted(stream, state, next) {
  if (stream.match(escape)) return 'escape';
  if (stream.eat('"')) {
    state.phase = next;
    return 'string';
  }
  stream.eatWhile(/[^"\\]/);
  if (stream.eol()) state.phase = next;
  return 'string';
}

function token(stream, state) {
  if (stream.sol()) state.phase = state.ended ? 'ignored' : 'start';
  if (state.phase === 'ignored') {
    stream.skipToEnd();
    return 'ignored';
  }
  if (stream.eatWhile(blanks)) return null;
  switch (state.phase) {
    case 'start':
      if (stream.eat('%')) {
        stream.skipToEnd();
        return 'comment';
      }
      if (stream.eat('@')) {
        state.phase = 'command';
        return 'command';
      }
      if (stream.eat('"')) {
        state.phase = 'pattern';
        return 'string';
      }
      stream.skipToEnd();
      return 'invalid';
    case 'command': {
      const word = stream.match(/^[A-Za-z0-9]*/)[0];
      if (word === '') {
        stream.skipToEnd();
        return 'invalid';
      }
      if (word === 'end') {
        state.ended = true;
        state.phase = 'ignored';
        return 'command';
      }
      state.phase = 'argument';
      return word === 'patterns' || word === 'rpatterns' ? 'command' : 'invalid';
    }
    case 'argument':
      state.phase = 'ignored';
      if (stream.match(/^[0-9]+/)) {
        state.phase = 'rest';
        return 'table';
      }
      stream.skipToEnd();
      return 'ignored';
    case 'pattern':
      return quoted(stream, state, 'code');
    case 'code':
      if (stream.match(/^[A-Za-z0-9]+/)) {
        state.phase = 'text';
        return /^[pfecstT0-9]/.test(stream.current()) ? 'code' : 'invalid';
      }
      state.phase = 'text';
      return token(stream, state);
    case 'text':
      if (stream.eat('"')) {
        state.phase = 'replacement';
        return 'string';
      }
      state.phase = 'rest';
      return token(stream, state);
    case 'replacement':
      return quoted(stream, state, 'rest');
    default:
      stream.skipToEnd();
      return 'ignored';
  }
}

export const patternFile = StreamLanguage.define({
  name: 'velk',
  startState: () => ({ phase: 'start', ended: false }),
  copyState: (s) => ({ ...s }),
  token,
  tokenTable: {
    comment: tags.lineComment,
    command: tags.keyword,
    table: tags.number,
    string: tags.string,
    escape: tags.escape,
    code: tags.typeName,
    invalid: tags.invalid,
    ignored: tags.meta,
  },
  languageData: { commentTokens: { line: '%' } },
});

const style = HighlightStyle.define([
  { tag: tags.lineComment, color: '#6a737d', fontStyle: 'italic' },
  { tag: tags.keyword, color: '#8f3fbf', fontWeight: '600' },
  { tag: tags.number, color: '#b35900' },
  { tag: tags.string, color: '#1a7f37' },
  { tag: tags.escape, color: '#0550ae', fontWeight: '600' },
  { tag: tags.typeName, color: '#cf222e', fontWeight: '700' },
  { tag: tags.invalid, color: '#ffffff', backgroundColor: '#d1242f' },
  { tag: tags.meta, color: '#8c959f' },
]);

export const patternHighlighting = [patternFile, syntaxHighlighting(style)];
