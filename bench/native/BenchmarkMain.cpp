// The native benchmarks: Google Benchmark's runner, with the library's log
// silenced and the summary of ratios printed after the last benchmark.
#include <benchmark/benchmark.h>

#include "Summary.hpp"
#include "log/Log.hpp"

namespace {
void discardLogLine(LogPriority, const char*, const char*) {}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setLogSink(discardLogLine);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench::printFigures();
  return 0;
}
