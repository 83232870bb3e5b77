/*
 * Collects measured figures in one process-wide list that note() appends to and that the table and
 * the overall verdict both read, so a figure counts only if it is noted before they are called.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

}  // namespace

void note(Figure figure) { figures().push_back(std::move(figure)); }

void printFigures() {
    std::printf("\n%-44s %12s %12s %7s  %-26s %s\n", "figure", "game", "bare", "ratio", "to reach", "result");
    for (const Figure& figure : figures()) {
        char bare[32] = "";
        char ratio[16] = "";
        // A negative bare leaves both columns blank, and a bare of 0 is printed without a ratio,
        // which would divide by zero. A game value of 3 against a bare 2 gives "1.50x".
        if (figure.bare >= 0) {
            std::snprintf(bare, sizeof bare, "%.3f %s", figure.bare, figure.unit.c_str());
            if (figure.bare > 0) std::snprintf(ratio, sizeof ratio, "%.2fx", figure.game / figure.bare);
        }
        std::printf("%-44s %8.3f %-3s %12s %7s  %-26s %s%s%s\n", figure.name.c_str(), figure.game, figure.unit.c_str(),
                    bare, ratio, figure.target.c_str(), figure.passes ? "pass" : "FAIL",
                    figure.note.empty() ? "" : "  ", figure.note.c_str());
    }
}

bool allFiguresPass() {
    // With nothing noted this is true.
    return std::ranges::all_of(figures(), [](const Figure& figure) { return figure.passes; });
}

double median(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // Once sorted, {4, 1, 3, 2} has middle 2 and gives (2 + 3) / 2 = 2.5, while {3, 1, 2} gives
    // its middle sample, 2.
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

}  // namespace bench
