#pragma once
// The IME driver of one window: holds the window's input context, keeps the IME's status window hidden
// while attached, stops the IME from showing its own composition and candidate windows (the game draws
// the composition itself), follows the start and end of composition and keeps a copy of the last
// candidate list read. Committed text reaches the program as ordinary WM_CHAR bytes.
#include <cstdint>
#include <memory>
#include <vector>

#include "Auxiliary/Windows/ZelWindowMessageListener.h"
#include "Input/ZelImeDriver.h"
#include "platform/imm/Imm.h"

namespace ZelSDK {

class CImeDriverWindows : public IImeDriver, public CWindowMessageListener {
 public:
  CImeDriverWindows() = default;
  ~CImeDriverWindows() override;

  void Attach(HWND window);
  // Not in the first edition, whose driver lets go of its context only in Attach and the destructor.
  void Detach();

  void Open() override;
  void Close() override;
  bool IsOpen() override;
  bool IsComposing() override { return m_composing != 0; }
  int GetClauseEnd() override;
  int GetCursorPos() override;
  int GetCandidateCount() override;
  int GetCandidateSelection() override;
  std::string GetCandidate(int index) override;
  std::string GetCompositionString() override;

  bool OnMessage(const WindowMessage& message) override;

  HWND GetWindow() const { return m_window; }

 private:
  void ReleaseContext();
  void ReadCandidateList();

  HWND m_window = nullptr;
  plat::HIMC m_context = nullptr;
  std::shared_ptr<std::vector<uint8_t>> m_candidateBuffer;
  const plat::CANDIDATELIST* m_candidates = nullptr;
  uint8_t m_composing = 0;
};

}  // namespace ZelSDK
