// Pack archive hot paths against their limits, in one run:
//  - reading a large zlib-packed member through the pack registry against raw zlib inflate of the same
//    bytes already in memory;
//  - opening 10,000 stored members by name against opening the pack file 10,000 times with fopen (the
//    stream every stored member needs) and against a hash-map lookup of the same names.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelPackFile.h"
#include "Auxiliary/ZelWarningLog.h"
#include "support/RatioReporter.h"
#include "tools/ZelPackWriter.h"

namespace {

// 32 << 20 is 33,554,432 bytes, the unpacked size that both the pack read and the raw inflate
// report as processed.
constexpr size_t kBigSize = 32u << 20;
// The small members, the fopen calls and the items reported per iteration share this count, so the
// ratios printed at the end compare equal amounts of work.
constexpr int kMembers = 10000;

struct Fixture {
  std::filesystem::path folder;
  std::vector<unsigned char> big;     // the member's bytes
  std::vector<unsigned char> packed;  // its zlib stream
  std::vector<std::string> names;     // request paths of the small members

  Fixture() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a modifiable
    // string rather than a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelbench-pack-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    // The pack is written, registered and opened by fopen under the relative name bench.dat, so
    // the working directory must stay here while the benchmarks run.
    std::filesystem::current_path(folder);
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });

    // Picture-like data: runs and gradients with some noise, which packs about 3:1.
    std::mt19937 random(1);
    big.resize(kBigSize);
    // Each value holds for 64 bytes and wraps after 251 steps: at i = 6400 the base is 100, and
    // about one byte in eight gets 0 to 15 added. The fixed seed gives the same bytes on each run.
    for (size_t i = 0; i < big.size(); ++i)
      big[i] = static_cast<unsigned char>((i / 64) % 251 + (random() % 8 == 0 ? random() % 16 : 0));

    std::vector<zeltools::PackMember> members;
    members.push_back({"big.bin", big, true});
    for (int i = 0; i < kMembers; ++i) {
      char name[64];
      // Spreads the members over 40 folders of 250 each; i = 41 lands in folder ch01 as
      // v00041.ogg. The index in the name keeps the names unique.
      std::snprintf(name, sizeof name, "voice\\ch%02d\\v%05d.ogg", i % 40, i);
      members.push_back({name, std::vector<unsigned char>(32, static_cast<unsigned char>(i)), false});
      // A request path is the pack's file name without its extension, then the member's name,
      // while the member list itself holds names without that prefix.
      names.push_back(std::string("bench\\") + name);
    }
    std::vector<unsigned char> pack;
    if (!zeltools::BuildPack(members, pack)) std::abort();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before AddPackFile reads it.
    std::ofstream("bench.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
    if (ZelSDK::CPackFileManager::GetInstance().AddPackFile("bench.dat") != 0) std::abort();

    // compressBound gives the worst-case size for the buffer; compress2 then replaces length with
    // the real size, and the second resize trims the vector to exactly the stream.
    uLongf length = compressBound(big.size());
    packed.resize(length);
    compress2(packed.data(), &length, big.data(), big.size(), Z_DEFAULT_COMPRESSION);
    packed.resize(length);
  }
  ~Fixture() {
    std::error_code ec;
    // Leaves the folder before deleting it. Errors go into ec because a destructor must not throw.
    std::filesystem::current_path(folder.parent_path(), ec);
    std::filesystem::remove_all(folder, ec);
  }
};

// Built on the first call and shared by the benchmarks. They call it ahead of their timed loops,
// so the setup cost stays out of the results.
Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_PackMemberRead(benchmark::State& state) {
  Fixture& f = TheFixture();
  std::vector<unsigned char> out;
  for (auto _ : state) {
    if (ZelSDK::ReadWholeFile("bench\\big.bin", out) != 0) state.SkipWithError("member not read");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.big.size()));
}
BENCHMARK(BM_PackMemberRead)->Unit(benchmark::kMillisecond);

void BM_RawInflate(benchmark::State& state) {
  Fixture& f = TheFixture();
  std::vector<unsigned char> out(f.big.size());
  for (auto _ : state) {
    // uncompress takes the buffer's capacity in length and returns the unpacked size in it, so it
    // is set again for each round.
    uLongf length = out.size();
    uncompress(out.data(), &length, f.packed.data(), f.packed.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.big.size()));
}
BENCHMARK(BM_RawInflate)->Unit(benchmark::kMillisecond);

void BM_OpenMembersByName(benchmark::State& state) {
  Fixture& f = TheFixture();
  char byte;
  for (auto _ : state) {
    for (const std::string& name : f.names) {
      // A new reader for each name makes the loop pay for a full open, and the one-byte read
      // mirrors the fread in BM_FopenPackFile.
      ZelSDK::CFileRead file;
      if (file.Open(name) != 0) state.SkipWithError("member not found");
      file.Read(&byte, 1);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMembers);
}
BENCHMARK(BM_OpenMembersByName)->Unit(benchmark::kMillisecond);

void BM_FopenPackFile(benchmark::State& state) {
  // Called for its side effects: it writes bench.dat and makes its folder current.
  TheFixture();
  char byte;
  for (auto _ : state) {
    for (int i = 0; i < kMembers; ++i) {
      FILE* file = std::fopen("bench.dat", "rb");
      // Seeks to a different offset each time, up to 256 + 9999 = 10255, which lies well inside
      // the file since the stored members alone take 320,000 bytes.
      std::fseek(file, 256 + i, SEEK_SET);
      benchmark::DoNotOptimize(std::fread(&byte, 1, 1, file));
      std::fclose(file);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMembers);
}
BENCHMARK(BM_FopenPackFile)->Unit(benchmark::kMillisecond);

void BM_HashMapLookup(benchmark::State& state) {
  Fixture& f = TheFixture();
  std::unordered_map<std::string, int> map;
  // Filled before timing starts from the same strings that are looked up, so the loop measures
  // successful finds.
  for (size_t i = 0; i < f.names.size(); ++i) map[f.names[i]] = static_cast<int>(i);
  for (auto _ : state) {
    for (const std::string& name : f.names) benchmark::DoNotOptimize(map.find(name));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMembers);
}
BENCHMARK(BM_HashMapLookup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The names must match the registered benchmark functions; renaming one means changing it here
  // too.
  reporter.PrintRatio("BM_PackMemberRead", "BM_RawInflate");
  reporter.PrintRatio("BM_OpenMembersByName", "BM_FopenPackFile");
  reporter.PrintRatio("BM_OpenMembersByName", "BM_HashMapLookup");
  benchmark::Shutdown();
  return 0;
}
