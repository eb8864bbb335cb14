#pragma once
// The benchmarks print their results as ratios against a baseline run. This reporter prints the runs as
// usual and keeps each run's time by benchmark name, so that main (or a Finalize override) can divide them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelbench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }

  // Time of run a over time of run b; none when either did not run or b took no time.
  std::optional<double> Ratio(const std::string& a, const std::string& b) const {
    const auto ta = times.find(a), tb = times.find(b);
    if (ta == times.end() || tb == times.end() || tb->second <= 0) return std::nullopt;
    return ta->second / tb->second;
  }

  // Prints "a / b = ratio" when both ran.
  void PrintRatio(const std::string& a, const std::string& b) const {
    if (const auto r = Ratio(a, b)) std::printf("%-22s / %-18s = %.3g\n", a.c_str(), b.c_str(), *r);
  }

  // Real time per iteration in nanoseconds (runs may report in different units).
  std::map<std::string, double> times;

 private:
  static double NanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      case benchmark::kSecond: return 1e9;
      default: return 1;
    }
  }
};

}  // namespace zelbench
