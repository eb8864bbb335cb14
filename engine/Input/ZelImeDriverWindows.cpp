/*
 * Follows one window's input method through its messages and answers the text field from the input
 * context and a cached candidate list. Attach obtains the context and registers for messages; the
 * start and end messages then drive m_composing, which gates GetCompositionString, and candidate
 * notices refresh the cached list. Edition().imeHasDetach selects how the window is let go:
 * through Detach, or through ReleaseContext and Unregister.
 */
#include "Input/ZelImeDriverWindows.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Auxiliary/ZelEdition.h"
#include "platform/win32/Messages.h"

namespace ZelSDK {

CImeDriverWindows::~CImeDriverWindows() {
  if (Edition().imeHasDetach) {
    Detach();
  } else {
    ReleaseContext();
    Unregister();
  }
}

// Clearing m_context makes a repeated call do nothing, so a context is not given back twice.
void CImeDriverWindows::ReleaseContext() {
  if (!m_context) return;
  plat::ImmReleaseContext(m_window, m_context);
  m_context = nullptr;
}

// The old context goes first, because ImmReleaseContext needs the window it was obtained from and
// m_window is about to be overwritten. m_composing restarts at 0, since a composition begun in the
// previous window says nothing about this one.
void CImeDriverWindows::Attach(HWND window) {
  if (Edition().imeHasDetach) {
    Detach();
    plat::SendImeWindowMessage(plat::ImmGetDefaultIMEWnd(window), plat::WM_IME_CONTROL, plat::IMC_CLOSESTATUSWINDOW,
                               0);
  } else {
    ReleaseContext();
    Unregister();
    plat::SendImeWindowMessage(plat::ImmGetDefaultIMEWnd(window), plat::WM_CLOSE, 0, 0);
  }
  m_window = window;
  m_context = plat::ImmGetContext(window);
  m_composing = 0;
  Register(window);
}

// m_window is still needed for the release and for bringing the status window back, so it is
// cleared only after both. m_candidates points into m_candidateBuffer, so the two are dropped
// together.
void CImeDriverWindows::Detach() {
  if (!m_context) return;
  plat::ImmReleaseContext(m_window, m_context);
  plat::SendImeWindowMessage(plat::ImmGetDefaultIMEWnd(m_window), plat::WM_IME_CONTROL, plat::IMC_OPENSTATUSWINDOW, 0);
  m_window = nullptr;
  m_context = nullptr;
  m_candidates = nullptr;
  m_candidateBuffer.reset();
  m_composing = 0;
  Unregister();
}

void CImeDriverWindows::Open() {
  if (!IsOpen()) plat::ImmSetOpenStatus(m_context, 1);
}

void CImeDriverWindows::Close() {
  if (IsOpen()) plat::ImmSetOpenStatus(m_context, 0);
}

bool CImeDriverWindows::IsOpen() { return plat::ImmGetOpenStatus(m_context) != 0; }

// The system fills in clause boundaries as 32-bit byte offsets, starting with 0, so the second one
// ends the first clause: boundaries 0 and 4 give 4. If fewer than two offsets arrive, the answer
// is 0.
int CImeDriverWindows::GetClauseEnd() {
  uint32_t clauses[2] = {0, 0};
  const plat::LONG n = plat::ImmGetCompositionStringA(m_context, plat::GCS_COMPCLAUSE, clauses, sizeof clauses);
  return n >= static_cast<plat::LONG>(sizeof clauses) ? static_cast<int>(clauses[1]) : 0;
}

int CImeDriverWindows::GetCursorPos() {
  // For GCS_CURSORPOS the position is the return value itself, so no buffer is passed.
  return static_cast<int>(plat::ImmGetCompositionStringA(m_context, plat::GCS_CURSORPOS, nullptr, 0));
}

int CImeDriverWindows::GetCandidateCount() { return m_candidates ? static_cast<int>(m_candidates->dwCount) : 0; }

int CImeDriverWindows::GetCandidateSelection() {
  return m_candidates ? static_cast<int>(m_candidates->dwSelection) : 0;
}

std::string CImeDriverWindows::GetCandidate(int index) {
  if (!m_candidates || index < 0 || static_cast<uint32_t>(index) >= m_candidates->dwCount) return {};
  // The list came from outside: the offset table and the string must lie inside the buffer read.
  const size_t size = m_candidateBuffer->size();
  // Offsets in the table count from the start of the list. With the table at byte 24, index 2 has
  // its entry at 24 + 4 * 2 = 32, and all four bytes must fit before they are read.
  const size_t slot = offsetof(plat::CANDIDATELIST, dwOffset) + sizeof(uint32_t) * static_cast<size_t>(index);
  if (slot + sizeof(uint32_t) > size) return {};
  uint32_t offset = 0;
  std::memcpy(&offset, m_candidateBuffer->data() + slot, sizeof offset);
  if (offset >= size) return {};
  const char* begin = reinterpret_cast<const char*>(m_candidateBuffer->data() + offset);
  // strnlen stops at the end of the buffer when the string has no terminator.
  return std::string(begin, strnlen(begin, size - offset));
}

std::string CImeDriverWindows::GetCompositionString() {
  if (!m_composing) return {};
  // The first call only asks for the length in bytes; the second copies, and the text is then cut
  // to what was really delivered.
  const plat::LONG length = plat::ImmGetCompositionStringA(m_context, plat::GCS_COMPSTR, nullptr, 0);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length), '\0');
  const plat::LONG read = plat::ImmGetCompositionStringA(m_context, plat::GCS_COMPSTR, text.data(),
                                                         static_cast<plat::DWORD>(length));
  text.resize(read > 0 ? static_cast<size_t>(read) : 0);
  return text;
}

// The new list replaces the old one only after both calls succeed, so a failed read leaves the
// previous list usable. Moving the shared pointer does not move the bytes, so list stays valid as
// m_candidates.
void CImeDriverWindows::ReadCandidateList() {
  const plat::DWORD size = plat::ImmGetCandidateListA(m_context, 0, nullptr, 0);
  if (size == 0) return;  // no list now (the window closed): the last one is kept
  if (size < sizeof(plat::CANDIDATELIST)) return;
  auto buffer = std::make_shared<std::vector<uint8_t>>(size);
  auto* list = reinterpret_cast<plat::CANDIDATELIST*>(buffer->data());
  if (plat::ImmGetCandidateListA(m_context, 0, list, size) == 0) return;
  m_candidateBuffer = std::move(buffer);
  m_candidates = list;
}

bool CImeDriverWindows::OnMessage(const WindowMessage& message) {
  switch (message.message) {
    case plat::WM_IME_STARTCOMPOSITION:
      m_composing = 1;
      return true;
    case plat::WM_IME_ENDCOMPOSITION:
      m_composing = 0;
      return true;
    case plat::WM_IME_COMPOSITION:
      if (static_cast<uint32_t>(message.lParam) & plat::GCS_RESULTSTR) {
        std::string result(static_cast<size_t>(std::max<plat::LONG>(
                               0, plat::ImmGetCompositionStringA(m_context, plat::GCS_RESULTSTR, nullptr, 0))),
                           '\0');
        if (!result.empty())
          plat::ImmGetCompositionStringA(m_context, plat::GCS_RESULTSTR, result.data(),
                                         static_cast<plat::DWORD>(result.size()));
      }
      return true;
    case plat::WM_IME_SETCONTEXT:
      return false;  // the IME shows none of its own windows
    case plat::WM_IME_NOTIFY:
      if (message.wParam == plat::IMN_CHANGECANDIDATE || message.wParam == plat::IMN_CLOSECANDIDATE ||
          message.wParam == plat::IMN_OPENCANDIDATE)
        ReadCandidateList();
      return true;
    default:
      return true;
  }
}

}  // namespace ZelSDK
