/*
 * Groups the keyword table's fonts by the fraction of the em that one module takes, then prints a
 * legend line and a column for each group, with a row for each whole number of dots. parseDpi()
 * turns the user's text into the resolution; printSizes() divides by it without checking, so it
 * must be positive.
 */
#include "cli/Sizes.h"

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "api/KeywordTable.h"
#include "cli/Messages.h"

namespace stavewise::cli {

namespace {

constexpr double POINTS_PER_INCH = 72;
constexpr double MM_PER_INCH = 25.4;

// The fonts of one module-to-em ratio, in keyword table order.
struct ModuleGroup {
    unsigned unitsPerEm;
    unsigned moduleUnits;
    std::vector<const char*> families;
};

std::vector<ModuleGroup> moduleGroups() {
    std::vector<ModuleGroup> groups;
    for (std::size_t i = 0; i < api::KEYWORD_COUNT; ++i) {
        const stavewise_keyword_info& info = api::KEYWORD_TABLE[i].info;
        ModuleGroup* group = nullptr;
        // Cross-multiplying compares the ratios without rounding: 1 unit of 16 and 128 of 2048
        // fall into one group.
        for (ModuleGroup& g : groups)
            if (static_cast<unsigned long>(g.unitsPerEm) * info.font_module_units ==
                static_cast<unsigned long>(info.font_units_per_em) * g.moduleUnits)
                group = &g;
        if (!group) {
            groups.push_back({info.font_units_per_em, info.font_module_units, {}});
            // Taken after push_back(), which may move the groups; the pointer is used only within
            // this pass.
            group = &groups.back();
        }
        bool listed = false;
        // Keywords can share a family, so a name is added once, compared by its text and not its
        // address.
        for (const char* family : group->families) listed = listed || std::string_view(family) == info.font_family;
        if (!listed) group->families.push_back(info.font_family);
    }
    return groups;
}

// "1/16 em": the module as a fraction of the em, in lowest terms.
std::string emFraction(const ModuleGroup& group) {
    // For 128 units of 2048 the divisor is 128, which gives 1/16 em.
    const unsigned divisor = std::gcd(group.unitsPerEm, group.moduleUnits);
    return std::to_string(group.moduleUnits / divisor) + "/" + std::to_string(group.unitsPerEm / divisor) + " em";
}

}  // namespace

std::optional<int> parseDpi(std::string_view text) {
    // Five digits are at most 99999, so the sum below cannot overflow. Leading zeros count: 00300
    // is 300, but 000300 is refused.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int dpi = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        dpi = dpi * 10 + (c - '0');
    }
    if (dpi < 1 || dpi > MAX_DPI) return std::nullopt;
    return dpi;
}

void printSizes(Output& out, int dpi) {
    const std::vector<ModuleGroup> groups = moduleGroups();
    out.item(std::string(SIZES_HEADING) + std::to_string(dpi) + " dpi:");
    std::string header(SIZES_COLUMNS);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const char letter = static_cast<char>('A' + g);
        std::string fonts = std::string(1, letter) + ": ";
        for (std::size_t f = 0; f < groups[g].families.size(); ++f)
            fonts.append(f ? ", " : "").append(groups[g].families[f]);
        out.item(fonts + " (1 module = " + emFraction(groups[g]) + ")");
        // Seven spaces and a letter are as wide as a size cell below, two spaces and six
        // characters, so the letter stands over the last digit.
        header.append(7, ' ').append(1, letter);
    }
    out.item(SIZES_NOTE);
    out.item("");
    out.item(header);
    const double dotMm = MM_PER_INCH / dpi;
    // At least the one-dot row; the margin keeps a module of exactly MAX_X_MM
    // (15 dots at 300 dpi) that floating point puts a hair above it.
    for (int dots = 1; dots == 1 || dots * dotMm <= MAX_X_MM + 1e-9; ++dots) {
        char cell[32];
        // The widths 11, 6 and 7 are those of the headings in SIZES_COLUMNS. Three dots at 300 dpi
        // give 0.254 mm and 10.0 mil.
        std::snprintf(cell, sizeof cell, "%11d  %6.3f  %7.1f", dots, dots * dotMm, dots * 1000.0 / dpi);
        std::string line = cell;
        for (const ModuleGroup& group : groups) {
            // One module is moduleUnits/unitsPerEm of the point size.
            const double points = dots * POINTS_PER_INCH / dpi * group.unitsPerEm / group.moduleUnits;
            // Three dots at 300 dpi are 0.72 points, so a module of 1/16 em needs 11.52 points.
            std::snprintf(cell, sizeof cell, "  %6.2f", points);
            line += cell;
        }
        out.item(line);
    }
}

}  // namespace stavewise::cli
