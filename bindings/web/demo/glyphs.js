// The outlines of a font string, read from the TrueType file of its font: for
// a symbol that every program draws the same, whether or not it has the font
// (SVG paths, and the PNG drawn from the same paths), and for the symbol's
// exact width without waiting for the browser to lay it out.

// A TrueType font: its em, line box and, for each code point, the glyph's
// advance, ink extent and contours.
export class Outlines {
  constructor(buffer) {
    const view = new DataView(buffer instanceof ArrayBuffer ? buffer : buffer.buffer, buffer.byteOffset ?? 0, buffer.byteLength);
    this.view = view;
    const tables = new Map();
    for (let t = 0; t < view.getUint16(4); t++) {
      const record = 12 + 16 * t;
      const tag = String.fromCharCode(...[0, 1, 2, 3].map((i) => view.getUint8(record + i)));
      tables.set(tag, view.getUint32(record + 8));
    }
    for (const tag of ['head', 'hhea', 'maxp', 'hmtx', 'loca', 'glyf', 'cmap'])
      if (!tables.has(tag)) throw new Error(`the font has no ${tag} table`);
    this.tables = tables;
    const head = tables.get('head');
    this.unitsPerEm = view.getUint16(head + 18);
    this.longOffsets = view.getInt16(head + 50) === 1;
    const hhea = tables.get('hhea');
    this.ascent = view.getInt16(hhea + 4);
    this.descent = view.getInt16(hhea + 6);
    this.metricCount = view.getUint16(hhea + 34);
    this.glyphCount = view.getUint16(tables.get('maxp') + 4);
    this.cmap = readCmap(view, tables.get('cmap'));
    this.glyphs = new Map();
  }

  // The glyph for a code point (the missing glyph, 0, where there is none).
  glyph(codePoint) {
    const index = this.cmap.get(codePoint) ?? 0;
    let glyph = this.glyphs.get(index);
    if (!glyph) this.glyphs.set(index, (glyph = this.readGlyph(index)));
    return glyph;
  }

  readGlyph(index) {
    const { view } = this;
    const hmtx = this.tables.get('hmtx');
    const advance = view.getUint16(hmtx + 4 * Math.min(index, this.metricCount - 1));
    const [start, end] = this.glyphRange(index);
    if (end <= start) return { advance, xMin: 0, xMax: 0, yMin: 0, yMax: 0, contours: [] };
    const at = this.tables.get('glyf') + start;
    const contourCount = view.getInt16(at);
    const [xMin, yMin, xMax, yMax] = [view.getInt16(at + 2), view.getInt16(at + 4), view.getInt16(at + 6), view.getInt16(at + 8)];
    const contours = contourCount >= 0 ? simpleContours(view, at, contourCount) : this.compositeContours(at + 10);
    return { advance, xMin, xMax, yMin, yMax, contours };
  }

  glyphRange(index) {
    const loca = this.tables.get('loca');
    return this.longOffsets
      ? [this.view.getUint32(loca + 4 * index), this.view.getUint32(loca + 4 * index + 4)]
      : [2 * this.view.getUint16(loca + 2 * index), 2 * this.view.getUint16(loca + 2 * index + 2)];
  }

  // Components placed by an x and y offset; a scaled component would be a
  // font these files never are, and is drawn unscaled.
  compositeContours(at) {
    const { view } = this;
    const contours = [];
    for (let more = true; more; ) {
      const flags = view.getUint16(at);
      const component = view.getUint16(at + 2);
      at += 4;
      const words = flags & 0x0001;
      const dx = words ? view.getInt16(at) : view.getInt8(at);
      const dy = words ? view.getInt16(at + 2) : view.getInt8(at + 1);
      at += words ? 4 : 2;
      at += flags & 0x0008 ? 2 : flags & 0x0040 ? 4 : flags & 0x0080 ? 8 : 0;
      for (const contour of this.readGlyph(component).contours)
        contours.push(contour.map(([x, y, on]) => [x + dx, y + dy, on]));
      more = (flags & 0x0020) !== 0;
    }
    return contours;
  }

  // The layout of a font string: each glyph with the x of its origin and the
  // y of its line, the widest line's advance and the ink's extent (down from
  // the top of the first line box for inkTop and inkBottom), in font units. A stacked symbol's lines (joined by line feeds) follow each other
  // a line box (ascent less descent) apart, single-spaced, as set in text.
  layout(fontString) {
    const placed = [];
    let advance = 0;
    let inkLeft = Infinity;
    let inkRight = -Infinity;
    let inkTop = Infinity;
    let inkBottom = -Infinity;
    const lines = fontString.split('\n');
    lines.forEach((line, index) => {
      const y = index * (this.ascent - this.descent);
      let x = 0;
      for (const character of line) {
        const glyph = this.glyph(character.codePointAt(0));
        if (glyph.contours.length > 0) {
          inkLeft = Math.min(inkLeft, x + glyph.xMin);
          inkRight = Math.max(inkRight, x + glyph.xMax);
          inkTop = Math.min(inkTop, y + this.ascent - glyph.yMax);
          inkBottom = Math.max(inkBottom, y + this.ascent - glyph.yMin);
        }
        placed.push({ glyph, x, y });
        x += glyph.advance;
      }
      advance = Math.max(advance, x);
    });
    if (inkLeft > inkRight) inkLeft = inkRight = inkTop = inkBottom = 0;
    return { placed, advance, inkLeft, inkRight, inkTop, inkBottom, lines: lines.length };
  }

  // SVG path data of a layout, y downwards from the top of the line box,
  // shifted right by dx and down by dy; quadratic curves as TrueType draws them.
  pathData(layout, dx = 0, dy = 0) {
    const parts = [];
    const point = (x, y) => `${x + dx} ${this.ascent - y + dy}`;
    for (const { glyph, x, y } of layout.placed) {
      for (const contour of glyph.contours) {
        const points = contour.map(([px, py, on]) => [px + x, py - y, on]);
        const n = points.length;
        // Start at an on-curve point, or midway between two off-curve ones.
        let first = points.findIndex((p) => p[2]);
        let startPoint;
        if (first < 0) {
          startPoint = midpoint(points[0], points[1 % n]);
          first = 0;
        } else startPoint = points[first];
        parts.push(`M${point(startPoint[0], startPoint[1])}`);
        let control = null;
        for (let k = 1; k <= n; k++) {
          const p = points[(first + k) % n];
          if (p[2]) {
            parts.push(control ? `Q${point(control[0], control[1])} ${point(p[0], p[1])}` : `L${point(p[0], p[1])}`);
            control = null;
          } else {
            if (control) {
              const mid = midpoint(control, p);
              parts.push(`Q${point(control[0], control[1])} ${point(mid[0], mid[1])}`);
            }
            control = p;
          }
        }
        if (control) parts.push(`Q${point(control[0], control[1])} ${point(startPoint[0], startPoint[1])}`);
        parts.push('Z');
      }
    }
    return parts.join('');
  }
}

function midpoint(a, b) {
  return [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, true];
}

// Format 4 (the BMP) and format 12 (beyond it) of the Windows Unicode subtables.
function readCmap(view, cmap) {
  const map = new Map();
  const count = view.getUint16(cmap + 2);
  for (let i = 0; i < count; i++) {
    const record = cmap + 4 + 8 * i;
    const [platform, encoding] = [view.getUint16(record), view.getUint16(record + 2)];
    if (!(platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10)))) continue;
    const table = cmap + view.getUint32(record + 4);
    const format = view.getUint16(table);
    if (format === 4) {
      const segments = view.getUint16(table + 6) / 2;
      const ends = table + 14;
      const starts = ends + 2 * segments + 2;
      const deltas = starts + 2 * segments;
      const ranges = deltas + 2 * segments;
      for (let s = 0; s < segments; s++) {
        const [first, last] = [view.getUint16(starts + 2 * s), view.getUint16(ends + 2 * s)];
        const delta = view.getInt16(deltas + 2 * s);
        const range = view.getUint16(ranges + 2 * s);
        for (let c = first; c <= last && c !== 0xffff; c++) {
          let glyph;
          if (range === 0) glyph = (c + delta) & 0xffff;
          else {
            glyph = view.getUint16(ranges + 2 * s + range + 2 * (c - first));
            if (glyph !== 0) glyph = (glyph + delta) & 0xffff;
          }
          if (glyph !== 0 && !map.has(c)) map.set(c, glyph);
        }
      }
    } else if (format === 12) {
      const groups = view.getUint32(table + 12);
      for (let g = 0; g < groups; g++) {
        const group = table + 16 + 12 * g;
        const [first, last, glyph] = [view.getUint32(group), view.getUint32(group + 4), view.getUint32(group + 8)];
        for (let c = first; c <= last; c++) if (!map.has(c)) map.set(c, glyph + c - first);
      }
    }
  }
  return map;
}

// A simple glyph's contours as [x, y, onCurve] points.
function simpleContours(view, at, contourCount) {
  const ends = [];
  for (let c = 0; c < contourCount; c++) ends.push(view.getUint16(at + 10 + 2 * c));
  const pointCount = contourCount === 0 ? 0 : ends[contourCount - 1] + 1;
  let p = at + 10 + 2 * contourCount;
  p += 2 + view.getUint16(p); // the instructions
  const flags = [];
  while (flags.length < pointCount) {
    const flag = view.getUint8(p++);
    flags.push(flag);
    if (flag & 0x08) for (let r = view.getUint8(p++); r > 0; r--) flags.push(flag);
  }
  const coordinates = (short, same) => {
    const values = [];
    let value = 0;
    for (const flag of flags) {
      if (flag & short) {
        const d = view.getUint8(p++);
        value += flag & same ? d : -d;
      } else if (!(flag & same)) {
        value += view.getInt16(p);
        p += 2;
      }
      values.push(value);
    }
    return values;
  };
  const xs = coordinates(0x02, 0x10);
  const ys = coordinates(0x04, 0x20);
  const contours = [];
  let first = 0;
  for (const end of ends) {
    const contour = [];
    for (let i = first; i <= end; i++) contour.push([xs[i], ys[i], (flags[i] & 0x01) !== 0]);
    contours.push(contour);
    first = end + 1;
  }
  return contours;
}
