// AddInFiles.cpp: writes the extension's files that name keywords, options or
// fonts, from the keyword table of the C interface, so that the Function
// Wizard's help and the template's cell styles cannot disagree with it.
//   AddInFiles xcu               CalcAddIns.xcu: function and argument names and help
//   AddInFiles components LIBRARY the .components file that registers LIBRARY
//   AddInFiles styles            the template's styles.xml: one cell style per font
//   AddInFiles content           the template's content.xml: the label sheet
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ServiceName.h"
#include "stavewise/stavewise.h"

namespace {

constexpr char STYLE_PREFIX[] = "Barcode ";
constexpr char FAMILY_PREFIX[] = "Stavewise ";

// Escapes text for element content and for attributes in double quotes. It works in one pass over
// the input, so the ampersand of an entity it has just written is not escaped again: A&B becomes
// A&amp;B. Text must come in unescaped, since a second call would escape the entities themselves.
// Bytes of UTF-8 sequences match none of the cases and pass through unchanged, which the German
// help relies on.
std::string xml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Index order here is the order of everything derived from the table: the keyword list, the font
// families and the groups in the option help. The vector holds the pointers the C interface hands
// out, not copies, and nothing here frees them.
std::vector<const stavewise_keyword_info*> keywords() {
    std::vector<const stavewise_keyword_info*> all;
    for (size_t i = 0; i < stavewise_keyword_count(); ++i) all.push_back(stavewise_keyword_at(i));
    return all;
}

// The separator goes in front of an item once out holds something, so there is none at either end
// and an empty list gives an empty string.
std::string join(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// "Stavewise Code 128" is drawn through the cell style "Barcode Code 128".
std::string styleName(const std::string& family) {
    // rfind with position 0 can match only at the start, so this is a prefix test. sizeof counts
    // the closing NUL, hence the minus one: 11 - 1 = 10 characters are cut from "Stavewise EAN",
    // which leaves "EAN" and gives "Barcode EAN". A family without the prefix keeps its whole
    // name.
    std::string name = family.rfind(FAMILY_PREFIX, 0) == 0 ? family.substr(sizeof FAMILY_PREFIX - 1) : family;
    return STYLE_PREFIX + name;
}

// The font families in table order, each once.
std::vector<std::string> families() {
    // Several keywords can share a font, so a family is added only the first time it turns up.
    // Without that, styles.xml would declare the same font face and the same cell style more than
    // once.
    std::vector<std::string> out;
    for (const stavewise_keyword_info* k : keywords()) {
        bool seen = false;
        for (const std::string& f : out) seen = seen || f == k->font_family;
        if (!seen) out.push_back(k->font_family);
    }
    return out;
}

// Which keywords read the option at `position`, grouped by what it means:
// "CheckDigit (Code39, Code93): 0 for Off or 1 for On".
std::string optionHelp(int position) {
    // A vector of pairs rather than a map, because a map would sort the groups by their text and
    // lose the table's order.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const stavewise_keyword_info* k : keywords()) {
        // position counts from 0, so a keyword with one option is in the help for position 0 and
        // skipped for position 1. The test also keeps the next line from reading names and help
        // past the keyword's own options.
        if (k->option_count <= position) continue;
        // Name and help together form the key: two keywords share a group only if both texts are
        // equal, so options with the same name but different values are explained separately. The
        // tab marks where the name ends, so an option name must not contain one.
        std::string meaning = std::string(k->option_names[position]) + "\t" + k->option_help[position];
        auto group = groups.begin();
        while (group != groups.end() && group->first != meaning) ++group;
        // insert returns an iterator to the new group. The old one could not be used after the
        // vector has grown, so it is replaced before the keyword is added through it.
        if (group == groups.end()) group = groups.insert(groups.end(), {meaning, {}});
        group->second.push_back(k->keyword);
    }
    std::vector<std::string> parts;
    for (const auto& [meaning, names] : groups) {
        size_t tab = meaning.find('\t');
        parts.push_back(meaning.substr(0, tab) + " (" + join(names, ", ") + "): " + meaning.substr(tab + 1));
    }
    return join(parts, "; ");
}

std::string keywordList() {
    std::vector<std::string> names;
    for (const stavewise_keyword_info* k : keywords()) names.push_back(k->keyword);
    return join(names, ", ");
}

// One text in each language the add-in speaks.
struct Text {
    std::string en;
    std::string de;
};

// Both texts are escaped here, so callers pass them plain. The property name is written as it is
// and must be free of markup characters.
std::string localized(const char* property, const Text& text) {
    return "<prop oor:name=\"" + std::string(property) + "\"><value xml:lang=\"en-US\">" + xml(text.en) +
           "</value><value xml:lang=\"de\">" + xml(text.de) + "</value></prop>";
}

struct Argument {
    const char* name;  // the parameter's name in the IDL
    Text displayName;
    Text description;
};

// The arguments must stand in the order of the method's parameters in the add-in class: keyword,
// data, option1, option2, option3, or the keyword alone for stavewiseFont.
struct Function {
    const char* method;  // the IDL method: with the service name, what documents store
    const char* displayName;
    Text description;
    std::vector<Argument> arguments;
};

std::vector<Function> functions() {
    const std::string list = keywordList();
    const Argument keyword{"keyword",
                           {"Keyword", "Schlüsselwort"},
                           {"The barcode type: " + list +
                                ". Add _HRT for the human-readable text, _ALL for the barcode and the text on two lines.",
                            "Die Barcode-Art: " + list +
                                ". Mit _HRT der Klartext, mit _ALL Barcode und Klartext in zwei Zeilen."}};
    const Argument data{"data",
                        {"Data", "Daten"},
                        {"The data to encode: text, or a number, which is read as its whole digits. Type numbers "
                         "with leading zeros (UPC, EAN) as text. An empty cell is empty data.",
                         "Die zu codierenden Daten: Text oder eine Zahl, die als ihre ganzen Ziffern gelesen wird. "
                         "Zahlen mit führenden Nullen (UPC, EAN) als Text eingeben. Eine leere Zelle ist leere Daten."}};
    const std::string first = optionHelp(0), second = optionHelp(1);
    const Argument option1{"option1",
                           {"Option 1", "Option 1"},
                           {first + ". A number, a boolean or text; 0 when left out.",
                            first + ". Eine Zahl, ein Wahrheitswert oder Text; 0, wenn weggelassen."}};
    const Argument option2{"option2",
                           {"Option 2", "Option 2"},
                           {second + ". Ignored by the other keywords.", second + ". Von den anderen ignoriert."}};
    const Argument option3{"option3",
                           {"Option 3", "Option 3"},
                           {"Ignored by every keyword, as surplus arguments of the stavewise command are.",
                            "Von jedem Schlüsselwort ignoriert, wie überzählige Argumente des Befehls stavewise."}};
    const std::vector<Argument> encodeArguments{keyword, data, option1, option2, option3};
    return {
        {"stavewise",
         "STAVEWISE",
         {"The text that draws the barcode when set in the keyword's barcode font (STAVEWISE.FONT), exactly as the "
          "stavewise command prints it. Data the barcode cannot carry is dropped, cut or padded as the command does.",
          "Der Text, der in der Barcode-Schrift des Schlüsselworts (STAVEWISE.FONT) den Barcode zeichnet, genau wie "
          "ihn der Befehl stavewise ausgibt. Daten, die der Barcode nicht trägt, werden wie dort entfernt, gekürzt "
          "oder aufgefüllt."},
         encodeArguments},
        {"stavewiseExact",
         "STAVEWISE.EXACT",
         {"As STAVEWISE, but an error instead of a barcode when the data would be changed to fit (characters "
          "dropped, cut, padded, a wrong check digit), as stavewise --exact rejects it, or when GS1 data is not "
          "valid GS1 (a GTIN check digit, a date, an AI's length), as stavewise --gs1 rejects it. STAVEWISE.REASON "
          "says why.",
          "Wie STAVEWISE, aber ein Fehler statt eines Barcodes, wenn die Daten dafür geändert würden (Zeichen "
          "entfernt, gekürzt, aufgefüllt, falsche Prüfziffer), wie bei stavewise --exact, oder wenn GS1-Daten nicht "
          "gültig sind (Prüfziffer einer GTIN, ein Datum, die Länge eines AI), wie bei stavewise --gs1. "
          "STAVEWISE.REASON nennt den Grund."},
         encodeArguments},
        {"stavewiseReason",
         "STAVEWISE.REASON",
         {"Why STAVEWISE.EXACT gives an error for these arguments, as stavewise --exact --gs1 says it; empty text "
          "when the barcode carries the data exactly and GS1 data is valid.",
          "Warum STAVEWISE.EXACT für diese Argumente einen Fehler ergibt, wie stavewise --exact --gs1 es sagt; leerer "
          "Text, wenn der Barcode die Daten genau trägt und GS1-Daten gültig sind."},
         encodeArguments},
        {"stavewiseFont",
         "STAVEWISE.FONT",
         {"The name of the font that draws the keyword's barcode. The cell style of the same name with "
          "\"Barcode\" for \"Stavewise\" (for example \"Barcode EAN\") applies it.",
          "Der Name der Schrift, die den Barcode des Schlüsselworts zeichnet. Die Zellvorlage gleichen Namens mit "
          "\"Barcode\" statt \"Stavewise\" (zum Beispiel \"Barcode EAN\") wendet sie an."},
         {keyword}},
    };
}

// The nesting is opened and closed by hand across several printf calls: three nodes stay open
// around the loop, and each function opens two more. A node added in one place needs its closing
// tag in the matching one.
void writeXcu() {
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<oor:component-data xmlns:oor=\"http://openoffice.org/2001/registry\" "
                "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" oor:name=\"CalcAddIns\" "
                "oor:package=\"org.openoffice.Office\">\n"
                "<node oor:name=\"AddInInfo\">\n<node oor:name=\"%s\" oor:op=\"replace\">\n"
                "<node oor:name=\"AddInFunctions\">\n",
                stavewise::calc::SERVICE_NAME);
    for (const Function& f : functions()) {
        std::printf("<node oor:name=\"%s\" oor:op=\"replace\">\n", f.method);
        // Function names are not translated, so both languages get the same one.
        std::printf("%s\n", localized("DisplayName", {f.displayName, f.displayName}).c_str());
        std::printf("%s\n", localized("Description", f.description).c_str());
        std::printf("<prop oor:name=\"Category\"><value>Add-In</value></prop>\n");
        // The display name is written here without xml(), as are the method and argument names in
        // their attributes, so none of them may contain a markup character.
        std::printf("<prop oor:name=\"CompatibilityName\"><value xml:lang=\"en-US\">%s</value></prop>\n",
                    f.displayName);
        std::printf("<node oor:name=\"Parameters\">\n");
        for (const Argument& a : f.arguments) {
            std::printf("<node oor:name=\"%s\" oor:op=\"replace\">%s%s</node>\n", a.name,
                        localized("DisplayName", a.displayName).c_str(),
                        localized("Description", a.description).c_str());
        }
        std::printf("</node>\n</node>\n");
    }
    std::printf("</node>\n</node>\n</node>\n</oor:component-data>\n");
}

constexpr char ODF_NAMESPACES[] =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
    "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\" "
    "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.3\"";

// The size that gives each font its standard X-dimension: EAN/UPC at 100 %
// (0.33 mm at 15 pt), ITF-14 for cartons (0.53 mm at 24 pt), DataBar
// Expanded at 12.6 pt (0.3175 mm, 1/80 in), the rest 12 pt.
//
// Calc's PDF export and print lay a cell's text out glyph by glyph at whole
// pixels of 1/720 in, each advance rounded on its own. DataBar Expanded's
// glyphs are single elements, most of them one module wide: at 12 pt a
// module is 8.57 such pixels and prints as 9, the symbol 3 % too wide. At
// 12.6 pt a module is 9 pixels and every glyph prints at its width.
double pointSize(const std::string& family) {
    for (const stavewise_keyword_info* k : keywords()) {
        if (family != k->font_family) continue;
        std::string name = k->keyword;
        if (name == "ITF14") return 24;
        if (name == "EAN13" || name == "UPCA" || name == "EXT2") return 15;
        if (name == "GS1DatabarExpanded") return 12.6;
    }
    return 12;
}

// Where the template's options differ from the command's (0): what prints
// the symbol a reader expects. EAN/UPC in extended style, so the fonts draw
// the leading and check digits; Code 93's and Modified Plessey's check
// characters, which readers require; ITF-14's check digit when the data is
// the 13 digits of a GTIN without it (with 14 digits it stays off, or the
// symbol would carry 15). Options typed into a row's cells override these.
struct TemplateDefault {
    const char* keyword;
    int option1;
    int option1OnAtLength;  // option 1 is 1 for data of this many characters; 0: never
    int option2;
};
constexpr TemplateDefault TEMPLATE_DEFAULTS[] = {
    {"Code93", 1, 0, 0}, {"ModifiedPlessy", 1, 0, 0}, {"UPCA", 1, 0, 0}, {"UPCE", 1, 0, 0},
    {"EAN13", 1, 0, 0},  {"EAN8", 1, 0, 0},           {"ITF14", 0, 13, 0},
};

TemplateDefault templateDefault(const char* keyword) {
    for (const TemplateDefault& d : TEMPLATE_DEFAULTS)
        if (std::string(d.keyword) == keyword) return d;
    return {keyword, 0, 0, 0};
}

// Each font family's example row: the first keyword of the family here.
// A family without one stops the build.
constexpr const char* EXAMPLES[][2] = {
    {"Code128B", "Label 123"},      {"EAN13", "4006381333931"},
    {"UPCA", "036000291452"},       {"EXT5", "52495"},                {"ITF14", "1234567890123"},
    {"GS1Databar14", "0001234567890"}, {"Code39", "CODE-39"},        {"Code93", "CODE93"},
    {"I2of5", "12345678"},          {"Industrial2of5", "12345"},     {"ModifiedPlessy", "1234"},
    {"Codabar", "A40156B"},         {"POSTNET", "12345"},
    {"IntelligentMail", "01234567094987654321-01234567891"},
    {"GS1DatabarExpanded", "(01)98898765432106(3103)001750(15)270131"},
    {"GS1DigitalLinkQR", "(01)09506000134352(17)271231(10)ABC"},
};

const char* const CHANGED_STYLE = "Data changed";
const char* const UNKNOWN_STYLE = "Not a keyword";
const char* const TEXT_STYLE = "Barcode text";
const char* const DATA_STYLE = "Barcode data";

void writeStyles() {
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles %s>\n<office:font-face-decls>\n",
                ODF_NAMESPACES);
    for (const std::string& family : families())
        std::printf("<style:font-face style:name=\"%s\" svg:font-family=\"&apos;%s&apos;\"/>\n",
                    xml(family).c_str(), xml(family).c_str());
    std::printf("</office:font-face-decls>\n<office:styles>\n"
                "<number:text-style style:name=\"TextData\"><number:text-content/></number:text-style>\n"
                "<style:style style:name=\"Default\" style:family=\"table-cell\">"
                "<style:table-cell-properties style:vertical-align=\"middle\"/></style:style>\n"
                "<style:style style:name=\"%s\" style:family=\"table-cell\" "
                "style:parent-style-name=\"Default\" style:data-style-name=\"TextData\"/>\n"
                "<style:style style:name=\"%s\" style:family=\"table-cell\" style:parent-style-name=\"Default\">"
                "<style:table-cell-properties fo:wrap-option=\"wrap\"/></style:style>\n"
                "<style:style style:name=\"%s\" style:family=\"table-cell\" style:parent-style-name=\"Default\">"
                "<style:table-cell-properties fo:background-color=\"#ffd8a8\"/>"
                "<style:text-properties fo:font-weight=\"bold\"/></style:style>\n"
                "<style:style style:name=\"%s\" style:family=\"table-cell\" style:parent-style-name=\"%s\"/>\n",
                DATA_STYLE, TEXT_STYLE, CHANGED_STYLE, UNKNOWN_STYLE, CHANGED_STYLE);
    // Barcodes are wide and must never wrap: a wrapped symbol does not scan.
    // Calc sets a cell's text in the font of its script, and LibreOffice
    // counts the Braille patterns of the matrix symbols as complex text: each
    // style gives its family to all three scripts, or the symbol is drawn in
    // another font's Braille dots.
    for (const std::string& family : families()) {
        const std::string font = xml(family);
        const double size = pointSize(family);
        std::printf("<style:style style:name=\"%s\" style:family=\"table-cell\" style:parent-style-name=\"Default\">"
                    "<style:table-cell-properties fo:wrap-option=\"no-wrap\" style:vertical-align=\"middle\"/>"
                    "<style:text-properties style:font-name=\"%s\" fo:font-size=\"%gpt\" "
                    "style:font-name-asian=\"%s\" style:font-size-asian=\"%gpt\" "
                    "style:font-name-complex=\"%s\" style:font-size-complex=\"%gpt\"/></style:style>\n",
                    xml(styleName(family)).c_str(), font.c_str(), size, font.c_str(), size, font.c_str(), size);
    }
    // Printed labels carry no page header or footer, and are never scaled:
    // a scaled symbol has another X-dimension.
    std::printf("</office:styles>\n<office:automatic-styles>\n"
                "<style:page-layout style:name=\"Labels\"><style:page-layout-properties "
                "style:print=\"objects charts drawings\" style:scale-to=\"100%%\"/></style:page-layout>\n"
                "</office:automatic-styles>\n<office:master-styles>\n"
                "<style:master-page style:name=\"Default\" style:page-layout-name=\"Labels\"/>\n"
                "</office:master-styles>\n</office:document-styles>\n");
}

// Without a style the attribute is left out, and the cell then takes the default cell style of its
// column.
std::string cell(const std::string& text, const char* style = nullptr) {
    std::string attributes = style ? " table:style-name=\"" + xml(style) + "\"" : "";
    return "<table:table-cell" + attributes + " office:value-type=\"string\"><text:p>" + xml(text) +
           "</text:p></table:table-cell>";
}

std::string numberCell(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + std::string(text) + "\"><text:p>" +
           text + "</text:p></table:table-cell>";
}

std::string formulaCell(const std::string& formula) {
    return "<table:table-cell table:formula=\"of:=" + xml(formula) + "\"/>";
}

// The Keywords sheet: what each keyword draws with and what its options
// mean, and the defaults the label rows look up in it.
struct KeywordColumn {
    const char* heading;
    double widthCm;
};
constexpr KeywordColumn KEYWORD_COLUMNS[] = {
    {"Keyword", 3},       {"Font", 5},          {"Size (pt)", 2},        {"Cell style", 5},
    {"Option 1", 4},      {"Option 1 default", 3}, {"Option 1 is 1 for data this long", 3},
    {"Option 2", 4},      {"Option 2 default", 3}, {"The font draws the digits", 3},
};
constexpr int KEYWORD_OPTION1_DEFAULT = 6, KEYWORD_OPTION1_AT = 7, KEYWORD_OPTION2_DEFAULT = 9,
              KEYWORD_DRAWS_TEXT = 10;

// The Keywords sheet's rows, columns A to `last`.
std::string keywordRange(char last = 'J') {
    return "[$Keywords.$A$2:.$" + std::string(1, last) + "$" + std::to_string(stavewise_keyword_count() + 1) + "]";
}

// The formulas of label row `row`: an empty option cell takes the keyword's
// default from the Keywords sheet.
struct RowFormulas {
    std::string barcode, text, check;
};

RowFormulas rowFormulas(int row) {
    const std::string r = std::to_string(row);
    const std::string keyword = "[.$A" + r + "]", data = "[.$B" + r + "]";
    const std::string service = stavewise::calc::SERVICE_NAME;
    // A keyword the sheet does not list (a suffixed one, say) is an error in
    // all three cells, never a symbol of something else.
    auto lookup = [&](int column) {
        return "VLOOKUP(" + keyword + ";" + keywordRange() + ";" + std::to_string(column) + ";0)";
    };
    const std::string option1 = "IF(ISBLANK([.$C" + r + "]);" + lookup(KEYWORD_OPTION1_DEFAULT) + "+IF(LEN(" + data +
                                ")=" + lookup(KEYWORD_OPTION1_AT) + ";1;0);[.$C" + r + "])";
    const std::string option2 = "IF(ISBLANK([.$D" + r + "]);" + lookup(KEYWORD_OPTION2_DEFAULT) + ";[.$D" + r + "])";
    const std::string arguments = ";" + data + ";" + option1 + ";" + option2 + ")";
    const std::string symbol = service + ".stavewise(" + keyword + arguments;
    const std::string readable = service + ".stavewise(" + keyword + "&\"_HRT\"" + arguments;
    const std::string reason = service + ".stavewiseReason(" + keyword + arguments;
    // Empty data gives empty cells rather than the symbol of nothing, so
    // that a blank row prints nothing and merges as no label.
    const std::string blank = "IF(" + data + "=\"\";\"\";";
    return {blank + symbol + ")",
            // The retail fonts draw their digits: a second line would print them twice.
            blank + "IF(" + lookup(KEYWORD_DRAWS_TEXT) + ";\"\";" + readable + "))",
            blank + "IFERROR(IF(" + reason + "=\"\";\"\";" + reason + "&\". The symbol carries \"&" + readable +
                "&\".\");\"No symbol: the keyword or an option is not valid (see the sheet Keywords).\"))"};
}

// What the label sheet shows and prints, by column.
struct LabelColumn {
    const char* heading;
    double widthCm;
    const char* style;  // the column's cell style; null: Default
    const char* note;   // the heading's comment
};
constexpr LabelColumn LABEL_COLUMNS[] = {
    {"Keyword", 2.6, nullptr, "A keyword of the sheet Keywords, such as EAN13 or Code128B."},
    {"Data", 3.6, DATA_STYLE, "What the symbol is to carry. Empty: the row stays blank."},
    {"Option 1", 1.6, nullptr, "Empty: the keyword's default (sheet Keywords)."},
    {"Option 2", 1.6, nullptr, "Empty: the keyword's default (sheet Keywords)."},
    {"Barcode", 8.4, nullptr, "Drag the last row's Barcode, Text and Check cells down to add rows."},
    {"Text", 4.3, TEXT_STYLE, "The human-readable line; empty where the font draws the digits."},
    {"Check", 3.9, TEXT_STYLE, "Empty when the symbol carries the data as typed."},
};
constexpr int FIRST_PRINTED_COLUMN = 4;  // Barcode, Text and Check print
// Rows that conditional formats and the print range cover: every row a
// sheet can have, so that rows a user adds behave as the example rows.
constexpr int LAST_ROW = 1048576;

void writeContent() {
    const std::string service = stavewise::calc::SERVICE_NAME;
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content %s>\n"
                "<office:automatic-styles>\n",
                ODF_NAMESPACES);
    std::vector<double> widths;
    for (const LabelColumn& c : LABEL_COLUMNS) widths.push_back(c.widthCm);
    for (const KeywordColumn& c : KEYWORD_COLUMNS) widths.push_back(c.widthCm);
    for (size_t i = 0; i < widths.size(); ++i)
        std::printf("<style:style style:name=\"co%zu\" style:family=\"table-column\">"
                    "<style:table-column-properties style:column-width=\"%gcm\"/></style:style>\n",
                    i, widths[i]);
    std::printf("<style:style style:name=\"heading\" style:family=\"table-cell\" style:parent-style-name=\"Default\">"
                "<style:text-properties fo:font-weight=\"bold\"/></style:style>\n"
                "</office:automatic-styles>\n<office:body>\n<office:spreadsheet>\n");

    // Labels: the heading, one example row per font family, and conditional
    // formats that give each row's barcode cell its keyword's cell style.
    // A conditional format also makes Calc measure each cell's text in its
    // font, so rows grow to their symbols' height (see docs/calc.md).
    const char columnLetter[] = "ABCDEFG";
    std::printf("<table:table table:name=\"Labels\" table:print-ranges=\"Labels.%c1:Labels.G%d\">\n",
                columnLetter[FIRST_PRINTED_COLUMN], LAST_ROW);
    for (size_t i = 0; i < sizeof LABEL_COLUMNS / sizeof LABEL_COLUMNS[0]; ++i)
        std::printf("<table:table-column table:style-name=\"co%zu\" table:default-cell-style-name=\"%s\"/>\n", i,
                    xml(LABEL_COLUMNS[i].style ? LABEL_COLUMNS[i].style : "Default").c_str());
    std::printf("<table:table-row>");
    for (const LabelColumn& c : LABEL_COLUMNS)
        std::printf("<table:table-cell table:style-name=\"heading\" office:value-type=\"string\"><office:annotation>"
                    "<text:p>%s</text:p></office:annotation><text:p>%s</text:p></table:table-cell>",
                    xml(c.note).c_str(), xml(c.heading).c_str());
    std::printf("</table:table-row>\n");
    int row = 2;
    for (const std::string& family : families()) {
        const char* const* example = nullptr;
        for (const auto& e : EXAMPLES) {
            const stavewise_keyword_info* k = stavewise_keyword_find(e[0], nullptr);
            if (!example && k && family == k->font_family) example = e;
        }
        if (!example) {
            std::fprintf(stderr, "AddInFiles: no example row for the font family %s\n", family.c_str());
            std::exit(1);
        }
        const RowFormulas f = rowFormulas(row);
        std::printf("<table:table-row>%s%s<table:table-cell table:number-columns-repeated=\"2\"/>%s%s%s"
                    "</table:table-row>\n",
                    cell(example[0]).c_str(), cell(example[1], DATA_STYLE).c_str(), formulaCell(f.barcode).c_str(),
                    formulaCell(f.text).c_str(), formulaCell(f.check).c_str());
        ++row;
    }
    // The keyword and data cells have conditional formats too, which makes
    // Calc measure the row again when they are typed into: Calc refits a
    // row after input only where the cell typed into has such a format.
    auto format = [](const char* base, const std::string& style, const std::string& condition) {
        return "<calcext:condition calcext:apply-style-name=\"" + xml(style) + "\" calcext:value=\"formula-is(" +
               xml(condition) + ")\" calcext:base-cell-address=\"Labels." + base + "\"/>\n";
    };
    auto formats = [](const std::string& range, const std::string& conditions) {
        return "<calcext:conditional-format calcext:target-range-address=\"" + range + "\">\n" + conditions +
               "</calcext:conditional-format>\n";
    };
    const std::string rows = std::to_string(LAST_ROW);
    // The cell of a column in the row evaluated, found by its row number.
    // Relative references would be shorter, but LibreOffice 7.4 breaks them
    // when the first row of the format's range is deleted, and with them the
    // styles of every row: deleting the first example row printed every
    // barcode of the sheet in the default font.
    auto at = [&rows](char column) {
        return std::string("INDEX([.$") + column + "$1:.$" + column + "$" + rows + "];ROW())";
    };
    // An error or empty text stays in the default font: "#N/A" set in a
    // barcode font would draw bars.
    std::string barcodes;
    for (const std::string& family : families())
        barcodes += format("E2", styleName(family),
                           "AND(ISTEXT(" + at('E') + ");" + at('E') + "<>\"\";" + service + ".stavewiseFont(" + at('A') +
                               ")=\"" + family + "\")");
    std::printf("<calcext:conditional-formats>\n%s%s%s%s</calcext:conditional-formats>\n</table:table>\n",
                formats("Labels.A2:Labels.A" + rows,
                        format("A2", UNKNOWN_STYLE,
                               "AND(" + at('A') + "<>\"\";OR(ISERROR(" + service + ".stavewiseFont(" + at('A') +
                                   "));ISNA(MATCH(" + at('A') + ";" + keywordRange('A') + ";0))))"))
                    .c_str(),
                formats("Labels.B2:Labels.D" + rows, format("B2", CHANGED_STYLE, "LEN(" + at('G') + ")>0")).c_str(),
                formats("Labels.E2:Labels.E" + rows, barcodes).c_str(),
                formats("Labels.G2:Labels.G" + rows, format("G2", CHANGED_STYLE, "LEN(" + at('G') + ")>0")).c_str());

    // Keywords: for reading, and for the label rows' defaults; not printed.
    std::printf("<table:table table:name=\"Keywords\" table:print=\"false\">\n");
    for (size_t i = 0; i < sizeof KEYWORD_COLUMNS / sizeof KEYWORD_COLUMNS[0]; ++i)
        std::printf("<table:table-column table:style-name=\"co%zu\" table:default-cell-style-name=\"Default\"/>\n",
                    i + sizeof LABEL_COLUMNS / sizeof LABEL_COLUMNS[0]);
    std::printf("<table:table-row>");
    for (const KeywordColumn& c : KEYWORD_COLUMNS) std::printf("%s", cell(c.heading, "heading").c_str());
    std::printf("</table:table-row>\n");
    for (const stavewise_keyword_info* k : keywords()) {
        const TemplateDefault d = templateDefault(k->keyword);
        auto option = [&](int i) { return k->option_count > i ? std::string(k->option_names[i]) + ": " + k->option_help[i] : std::string(); };
        std::printf("<table:table-row>%s%s%s%s%s%s%s%s%s"
                    "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"%s\"><text:p>%s</text:p>"
                    "</table:table-cell></table:table-row>\n",
                    cell(k->keyword).c_str(), cell(k->font_family).c_str(),
                    numberCell(pointSize(k->font_family)).c_str(),
                    cell(styleName(k->font_family)).c_str(), cell(option(0)).c_str(),
                    k->option_count > 0 ? numberCell(d.option1).c_str() : "<table:table-cell/>",
                    d.option1OnAtLength ? numberCell(d.option1OnAtLength).c_str() : "<table:table-cell/>",
                    cell(option(1)).c_str(), k->option_count > 1 ? numberCell(d.option2).c_str() : "<table:table-cell/>",
                    k->font_draws_text ? "true" : "false", k->font_draws_text ? "TRUE" : "FALSE");
    }
    std::printf("</table:table>\n</office:spreadsheet>\n</office:body>\n</office:document-content>\n");
}

// The implementation and service names are the constants the add-in itself reports and registers
// in its factory table, so the two sides cannot drift apart. The library goes into the uri
// attribute as given and must hold no markup characters.
void writeComponents(const char* library) {
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<components xmlns=\"http://openoffice.org/2010/uno-components\">\n"
                "<component loader=\"com.sun.star.loader.SharedLibrary\" environment=\"gcc3\" uri=\"%s\">\n"
                "<implementation name=\"%s\"><service name=\"%s\"/></implementation>\n"
                "</component>\n</components>\n",
                library, stavewise::calc::IMPLEMENTATION_NAME, stavewise::calc::SERVICE_NAME);
}

}  // namespace

int main(int argc, char** argv) {
    // Without an argument this is the empty string, which matches no branch and ends in the usage
    // message.
    const std::string what = argc > 1 ? argv[1] : "";
    // The argument count must fit exactly, so a surplus argument or a missing LIBRARY gives the
    // usage message and status 2, with nothing written to standard output.
    if (what == "xcu" && argc == 2) writeXcu();
    else if (what == "components" && argc == 3) writeComponents(argv[2]);
    else if (what == "styles" && argc == 2) writeStyles();
    else if (what == "content" && argc == 2) writeContent();
    else {
        std::fprintf(stderr, "usage: AddInFiles xcu|components LIBRARY|styles|content\n");
        return 2;
    }
    // Output is buffered, so a full disk may show only at this flush. Status 1 tells the caller
    // that the file is not complete.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
