#pragma once
// The input method as the text field sees it: open or closed, the composition being typed, its cursor
// and first clause (byte offsets) and the candidate list.
#include <string>

namespace ZelSDK {

class IImeDriver {
 public:
  virtual ~IImeDriver() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() = 0;
  virtual bool IsComposing() = 0;
  virtual int GetClauseEnd() = 0;
  virtual int GetCursorPos() = 0;
  virtual int GetCandidateCount() = 0;
  virtual int GetCandidateSelection() = 0;
  virtual std::string GetCandidate(int index) = 0;
  virtual std::string GetCompositionString() = 0;
};

}  // namespace ZelSDK
