// Script tokenizing against its limit: cutting a megabyte of commands and Shift-JIS text into tokens
// and splitting every command into its tag and arguments, against a plain scan of the same bytes for
// every "<" with memchr.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene/adv/ZelScriptReader.h"
#include "support/RatioReporter.h"

namespace {

// About a megabyte: pages of Japanese text with ruby, names, waits, flag commands and comments.
const std::string& Script() {
  static const std::string text = [] {
    std::string s;
    for (int i = 0; s.size() < (1u << 20); ++i) {
      s += "; scene " + std::to_string(i) + "\r\n";
      s += "<Name 案内人>\r\n";
      s += "ソースとボールとマークの{よみ 漢字}が並ぶ一行目です。\r\n<LW>二行目――ここまで。<PW>\r\n";
      s += "<Calc 20 [20]+" + std::to_string(i % 7) + ">\r\n<If [20] ge 3>\r\n<Wait 30>\r\n<EndIf>\r\n";
      s += "<LoadBG 1, 100" + std::to_string(i % 10) + "><Alpha 1 100 30>\r\n";
    }
    return s;
  }();
  return text;
}

void BM_TokenizeAndSplit(benchmark::State& state) {
  const std::string& text = Script();
  ZelGame::CScriptReader reader;
  std::vector<std::string> parts;
  for (auto _ : state) {
    reader.SetText(text);
    size_t tokens = 0;
    for (;;) {
      const std::string token = reader.NextToken();
      if (token.empty()) break;
      if (token[0] == '<') ZelGame::SplitCommandLine(token, parts);
      ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_TokenizeAndSplit)->Unit(benchmark::kMillisecond);

void BM_MemchrScan(benchmark::State& state) {
  const std::string& text = Script();
  for (auto _ : state) {
    size_t found = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while ((p = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)))) != nullptr) {
      ++found;
      ++p;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_MemchrScan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_TokenizeAndSplit", "BM_MemchrScan");
  benchmark::Shutdown();
  return 0;
}
