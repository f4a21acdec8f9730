// AddInFiles.cpp: writes the extension's files that name keywords, options or
// fonts, from the keyword table of the C interface, so that the Function
// Wizard's help and the template's cell styles cannot disagree with it.
//   AddInFiles xcu               CalcAddIns.xcu: function and argument names and help
//   AddInFiles components LIBRARY the .components file that registers LIBRARY
//   AddInFiles styles            the template's styles.xml: one cell style per font
//   AddInFiles content           the template's content.xml: the label sheet
#include <cstdio>
#include <string>
#include <vector>

#include "ServiceName.h"
#include "stavewise/stavewise.h"

namespace {

constexpr char STYLE_PREFIX[] = "Barcode ";
constexpr char FAMILY_PREFIX[] = "Stavewise ";
// What the template's sample row shows, and how many rows it is ready for.
constexpr char SAMPLE_KEYWORD[] = "EAN13";
constexpr char SAMPLE_DATA[] = "400638133393";
constexpr int LABEL_ROWS = 200;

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

std::vector<const stavewise_keyword_info*> keywords() {
    std::vector<const stavewise_keyword_info*> all;
    for (size_t i = 0; i < stavewise_keyword_count(); ++i) all.push_back(stavewise_keyword_at(i));
    return all;
}

std::string join(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// "Stavewise Code 128" is drawn through the cell style "Barcode Code 128".
std::string styleName(const std::string& family) {
    std::string name = family.rfind(FAMILY_PREFIX, 0) == 0 ? family.substr(sizeof FAMILY_PREFIX - 1) : family;
    return STYLE_PREFIX + name;
}

// The font families in table order, each once.
std::vector<std::string> families() {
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
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const stavewise_keyword_info* k : keywords()) {
        if (k->option_count <= position) continue;
        std::string meaning = std::string(k->option_names[position]) + "\t" + k->option_help[position];
        auto group = groups.begin();
        while (group != groups.end() && group->first != meaning) ++group;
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

std::string localized(const char* property, const Text& text) {
    return "<prop oor:name=\"" + std::string(property) + "\"><value xml:lang=\"en-US\">" + xml(text.en) +
           "</value><value xml:lang=\"de\">" + xml(text.de) + "</value></prop>";
}

struct Argument {
    const char* name;  // the parameter's name in the IDL
    Text displayName;
    Text description;
};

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
        std::printf("%s\n", localized("DisplayName", {f.displayName, f.displayName}).c_str());
        std::printf("%s\n", localized("Description", f.description).c_str());
        std::printf("<prop oor:name=\"Category\"><value>Add-In</value></prop>\n");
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
    "xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\" office:version=\"1.3\"";

// The size that gives each font its standard X-dimension: EAN/UPC at 100 %
// (0.33 mm at 15 pt), ITF-14 for cartons (0.53 mm at 24 pt), the rest 12 pt.
double pointSize(const std::string& family) {
    for (const stavewise_keyword_info* k : keywords()) {
        if (family != k->font_family) continue;
        std::string name = k->keyword;
        if (name == "ITF14") return 24;
        if (name == "EAN13" || name == "UPCA" || name == "EXT2") return 15;
    }
    return 12;
}

void writeStyles() {
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles %s>\n<office:font-face-decls>\n",
                ODF_NAMESPACES);
    for (const std::string& family : families())
        std::printf("<style:font-face style:name=\"%s\" svg:font-family=\"&apos;%s&apos;\"/>\n",
                    xml(family).c_str(), xml(family).c_str());
    std::printf("</office:font-face-decls>\n<office:styles>\n"
                "<number:text-style style:name=\"TextData\"><number:text-content/></number:text-style>\n"
                "<style:style style:name=\"Default\" style:family=\"table-cell\"/>\n"
                "<style:style style:name=\"Barcode data\" style:family=\"table-cell\" "
                "style:parent-style-name=\"Default\" style:data-style-name=\"TextData\"/>\n");
    // Barcodes are wide and must never wrap: a wrapped symbol does not scan.
    for (const std::string& family : families())
        std::printf("<style:style style:name=\"%s\" style:family=\"table-cell\" style:parent-style-name=\"Default\">"
                    "<style:table-cell-properties fo:wrap-option=\"no-wrap\" style:vertical-align=\"middle\"/>"
                    "<style:text-properties style:font-name=\"%s\" fo:font-size=\"%gpt\"/></style:style>\n",
                    xml(styleName(family)).c_str(), xml(family).c_str(), pointSize(family));
    std::printf("</office:styles>\n</office:document-styles>\n");
}

std::string cell(const std::string& text, const char* style = nullptr) {
    std::string attributes = style ? " table:style-name=\"" + xml(style) + "\"" : "";
    return "<table:table-cell" + attributes + " office:value-type=\"string\"><text:p>" + xml(text) +
           "</text:p></table:table-cell>";
}

std::string formulaCell(const std::string& formula, const std::string& style) {
    return "<table:table-cell table:style-name=\"" + xml(style) + "\" table:formula=\"of:=" + xml(formula) +
           "\"/>";
}

void writeContent() {
    const stavewise_keyword_info* sample = stavewise_keyword_find(SAMPLE_KEYWORD, nullptr);
    const std::string barcodeStyle = styleName(sample->font_family);
    const std::string stavewise = std::string(stavewise::calc::SERVICE_NAME) + ".stavewise";
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content %s>\n"
                "<office:automatic-styles>\n"
                "<style:style style:name=\"wide\" style:family=\"table-column\">"
                "<style:table-column-properties style:column-width=\"6cm\"/></style:style>\n"
                "<style:style style:name=\"narrow\" style:family=\"table-column\">"
                "<style:table-column-properties style:column-width=\"3cm\"/></style:style>\n"
                "</office:automatic-styles>\n<office:body>\n<office:spreadsheet>\n"
                "<table:table table:name=\"Labels\">\n"
                "<table:table-column table:style-name=\"narrow\" table:default-cell-style-name=\"Default\"/>\n"
                "<table:table-column table:style-name=\"narrow\" table:default-cell-style-name=\"Barcode data\"/>\n"
                "<table:table-column table:style-name=\"wide\" table:default-cell-style-name=\"%s\"/>\n"
                "<table:table-column table:style-name=\"narrow\" table:default-cell-style-name=\"Default\"/>\n",
                ODF_NAMESPACES, xml(barcodeStyle).c_str());
    std::printf("<table:table-row>%s%s%s%s</table:table-row>\n", cell("Keyword").c_str(), cell("Data").c_str(),
                cell("Barcode", "Default").c_str(), cell("Text").c_str());
    // Empty data gives an empty cell rather than the symbol of nothing, so
    // that unused rows print no labels.
    for (int row = 2; row <= LABEL_ROWS + 1; ++row) {
        const std::string a = "[.A" + std::to_string(row) + "]", b = "[.B" + std::to_string(row) + "]";
        std::printf("<table:table-row>%s%s%s%s</table:table-row>\n", cell(SAMPLE_KEYWORD).c_str(),
                    row == 2 ? cell(SAMPLE_DATA, "Barcode data").c_str() : "<table:table-cell/>",
                    formulaCell("IF(" + b + "=\"\";\"\";" + stavewise + "(" + a + ";" + b + "))", barcodeStyle).c_str(),
                    formulaCell("IF(" + b + "=\"\";\"\";" + stavewise + "(" + a + "&\"_HRT\";" + b + "))", "Default")
                        .c_str());
    }
    std::printf("</table:table>\n</office:spreadsheet>\n</office:body>\n</office:document-content>\n");
}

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
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "xcu" && argc == 2) writeXcu();
    else if (what == "components" && argc == 3) writeComponents(argv[2]);
    else if (what == "styles" && argc == 2) writeStyles();
    else if (what == "content" && argc == 2) writeContent();
    else {
        std::fprintf(stderr, "usage: AddInFiles xcu|components LIBRARY|styles|content\n");
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
