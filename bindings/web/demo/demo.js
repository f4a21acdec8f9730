// The demo page: every keyword, its options as the library lists them, the
// symbol set in its web font, and a label sheet from pasted records.
import { encode, encodeExact, encodeMany, encodeManyExact, keywords, ExactError } from '../stavewise.js';

const $ = (id) => document.getElementById(id);
const byKeyword = new Map(keywords().map((info) => [info.keyword, info]));

// "0 for Off or 1 for On" offers a choice of the two; other help, a number.
function optionControl(option, index) {
  const id = `option-${index + 1}`;
  const field = document.createElement('div');
  field.className = 'field';
  const label = document.createElement('label');
  label.htmlFor = id;
  label.textContent = option.name;
  const choices = option.help.match(/^0 for (.+) or 1 for (.+)$/);
  let control;
  if (choices) {
    control = document.createElement('select');
    [choices[1], choices[2]].forEach((text, value) => control.add(new Option(`${value}: ${text}`, String(value))));
  } else {
    control = document.createElement('input');
    control.type = 'number';
    control.setAttribute('aria-description', option.help);
  }
  control.id = id;
  control.value = String(option.default);
  control.dataset.option = String(index);
  field.append(label, control);
  return field;
}

function showOptions() {
  const info = byKeyword.get($('keyword').value);
  const fieldset = $('options');
  fieldset.querySelectorAll('.field').forEach((field) => field.remove());
  $('no-options').hidden = info.options.length > 0;
  info.options.forEach((option, i) => fieldset.append(optionControl(option, i)));
}

function chosenOptions() {
  return [...$('options').querySelectorAll('[data-option]')].map((control) => control.value);
}

// The quiet zone, 10 modules each side, as padding in em of the symbol's font.
function quietZone(info) {
  return `${(10 * info.moduleUnits) / info.unitsPerEm}em`;
}

// One symbol: the font string in the keyword's font and the human-readable
// text under it, announced as an image whose name says what it carries.
function symbolFigure(figure, info, font, text) {
  const symbol = figure.querySelector('[role="img"]');
  symbol.className = info.fontClass;
  symbol.textContent = font;
  symbol.style.padding = `0 ${quietZone(info)}`;
  symbol.setAttribute('aria-label', `${info.keyword} barcode: ${text}`);
  // Retail EAN/UPC and the add-ons draw their digits in the font; a text line
  // under them would print each digit twice.
  const caption = figure.querySelector('figcaption');
  caption.textContent = text;
  caption.hidden = info.fontDrawsText;
}

function render() {
  const info = byKeyword.get($('keyword').value);
  const data = $('data').value;
  const options = chosenOptions();
  const figure = $('symbol-figure');
  figure.style.fontSize = $('size').value;
  try {
    const font = ($('exact').checked ? encodeExact : encode)(info.keyword, data, ...options);
    symbolFigure(figure, info, font, encode(`${info.keyword}_HRT`, data, ...options));
    figure.hidden = false;
    $('message').textContent = '';
  } catch (error) {
    if (!(error instanceof ExactError)) throw error;
    figure.hidden = true;
    $('message').textContent = `Not encoded: ${error.reason}`;
  }
}

// RFC 4180 fields: quotes around a field may hold commas, line breaks and
// doubled quotes.
function csvRows(textIn) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < textIn.length; i++) {
    const c = textIn[i];
    if (quoted) {
      if (c === '"' && textIn[i + 1] === '"') field += textIn[++i];
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') row.push(field), (field = '');
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && textIn[i + 1] === '\n') i++;
      row.push(field), rows.push(row), (row = []), (field = '');
    } else field += c;
  }
  if (field !== '' || row.length > 0) row.push(field), rows.push(row);
  return rows;
}

function records() {
  const textIn = $('records').value;
  let rows = $('csv').checked
    ? csvRows(textIn).map((row) => row[Math.max(1, Number($('column').value) || 1) - 1] ?? '')
    : textIn.split(/\r?\n/);
  if ($('header').checked) rows = rows.slice(1);
  // A trailing line break makes no label.
  while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
  return rows;
}

function layOutLabels() {
  const info = byKeyword.get($('keyword').value);
  const options = chosenOptions();
  const values = records();
  const sheet = $('sheet');
  sheet.style.setProperty('--across', String(Number($('across').value) || 2));
  sheet.style.setProperty('--label-width', `${Number($('label-width').value) || 95}mm`);
  sheet.style.setProperty('--label-height', `${Number($('label-height').value) || 40}mm`);
  sheet.replaceChildren();
  let fonts;
  try {
    fonts = ($('exact').checked ? encodeManyExact : encodeMany)(info.keyword, values, ...options);
  } catch (error) {
    if (!(error instanceof ExactError)) throw error;
    $('labels-message').textContent = `Record ${error.index + 1} not encoded: ${error.reason}`;
    return;
  }
  const texts = encodeMany(`${info.keyword}_HRT`, values, ...options);
  const size = $('size').value;
  fonts.forEach((font, i) => {
    const figure = document.createElement('figure');
    figure.className = 'label symbol-figure';
    figure.style.fontSize = size;
    figure.append(document.createElement('div'), document.createElement('figcaption'));
    figure.firstChild.setAttribute('role', 'img');
    symbolFigure(figure, info, font, texts[i]);
    sheet.append(figure);
  });
  $('labels-message').textContent = values.length === 0 ? 'No records to lay out.' : '';
}

function printView(view) {
  document.body.classList.add(view);
  window.addEventListener('afterprint', () => document.body.classList.remove(view), { once: true });
  window.print();
}

function start() {
  const select = $('keyword');
  for (const info of keywords()) select.add(new Option(info.keyword, info.keyword));
  select.value = 'Code128Auto';
  showOptions();
  select.addEventListener('change', () => (showOptions(), render(), layOutLabels()));
  $('options').addEventListener('change', layOutLabels);
  $('symbol-form').addEventListener('input', render);
  $('symbol-form').addEventListener('change', render);
  $('symbol-form').addEventListener('submit', (event) => event.preventDefault());
  $('print-symbol').addEventListener('click', () => printView('print-symbol'));
  $('labels-form').addEventListener('submit', (event) => (event.preventDefault(), layOutLabels()));
  $('print-labels').addEventListener('click', () => (layOutLabels(), printView('print-labels')));
  render();
  layOutLabels();
  document.documentElement.dataset.ready = 'true';
}

start();
