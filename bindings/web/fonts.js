// The CSS class that sets a font file's family: "StavewiseCode128.ttf" is set
// by .stavewise-code128. The style sheet is made from the fonts folder by this
// rule, and keywords() names each keyword's class by it.
export function fontClass(fontFile) {
  const stem = String(fontFile).replace(/\.(ttf|woff2)$/, '');
  return 'stavewise-' + stem.replace(/^Stavewise/, '').toLowerCase();
}
