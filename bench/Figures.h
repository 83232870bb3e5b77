#pragma once

#include <string>
#include <vector>

namespace bench {

// The figures that the benchmarks measure, each against what it is to reach. Printed as one table at the end.
struct Figure {
    std::string name;
    double game = 0;
    double bare = -1;  // negative when the figure has no bare counterpart
    std::string unit;
    std::string target;
    bool passes = false;
    std::string note;
};

void note(Figure figure);
void printFigures();
bool allFiguresPass();

double median(std::vector<double> samples);

}  // namespace bench
