#pragma once
// Measures the heap a piece of code asks for: while a PeakAllocation lives, every allocation of the
// process is counted through the sanitizer's allocator hooks (the tests run under AddressSanitizer).
// Available() is false in a build without them; tests then skip.
#include <cstddef>

namespace zeltest {

class PeakAllocation {
 public:
  PeakAllocation();
  ~PeakAllocation();
  PeakAllocation(const PeakAllocation&) = delete;
  PeakAllocation& operator=(const PeakAllocation&) = delete;

  static bool Available();
  // The most bytes held at once since construction, above what was held then (other threads count too).
  size_t Peak() const;
  // The largest single request since construction.
  size_t Largest() const;
};

}  // namespace zeltest
