// Figures that the benchmarks set aside while they run, printed together after
// the last one: the ratios that the README's Performance section quotes.
//
// A benchmark function runs several times (Google Benchmark first looks for an
// iteration count); each run replaces the figure it recorded before, so the
// summary shows the final run's.
#pragma once

#include <optional>
#include <string>

namespace bench {

// Sets the figure named key (kept in the order first recorded).
void recordFigure(const std::string& key, double value, const std::string& unit);

// The figure named key, if recorded in this run.
std::optional<double> figure(const std::string& key);

// Prints every figure, one per line, to standard output.
void printFigures();

}  // namespace bench
