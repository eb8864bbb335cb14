/*
 * Runs the IME driver through simulated composition and checks what it reports, once per edition.
 * Text events are translated into window messages and queued, Pump passes them to the window
 * procedure, and that reaches the listeners registered for the window. Some tests skip the queue
 * and call the window procedure directly. The window handles are plain numbers, so no real window
 * is created. Queue and IME state outlive a single test, so the fixture clears both before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "Auxiliary/ZelEdition.h"
#include "Input/ZelImeDriverWindows.h"
#include "platform/imm/ImeSdl.h"
#include "platform/imm/Imm.h"
#include "platform/win32/Messages.h"
#include "support/SdlTextEvents.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

HWND Window(intptr_t n) { return reinterpret_cast<HWND>(n); }

// Hands the queued messages to the engine's window procedure, as the main loop does.
void Pump() {
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) WindowProc(m.hwnd, m.message, m.wParam, m.lParam);
}

// Returns true for each message, so it records without holding anything back.
class Recorder : public CWindowMessageListener {
 public:
  bool OnMessage(const WindowMessage& m) override {
    seen.push_back(m.message);
    return true;
  }
  std::vector<UINT> seen;
};

class ImeDriver : public ::testing::TestWithParam<EditionId> {
 protected:
  void SetUp() override {
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
  }
  void TearDown() override {
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
  }
  // Declared before the context because members are built in order: the edition is already set
  // when the context is constructed, and stays set until the context is destroyed.
  ScopedEdition edition{GetParam()};
  CApplicationContext context{nullptr, nullptr, "", 1};
};

}  // namespace

TEST_P(ImeDriver, FollowsTheCompositionOfItsWindow) {
  Recorder older;
  // Registered before the driver attaches, so this listener comes after it and sees just what the
  // driver lets through.
  older.Register(Window(1));
  CImeDriverWindows ime;
  ime.Attach(Window(1));
  EXPECT_FALSE(ime.IsComposing());
  EXPECT_EQ(ime.GetCompositionString(), "");

  plat::ImeTranslateSdlEvent(Editing(U8(u8"にほんご"), 3));
  Pump();
  EXPECT_TRUE(ime.IsComposing());
  EXPECT_EQ(ime.GetCompositionString(), "にほんご");
  // The event gives the cursor in characters, the driver in bytes of the double-byte text: 3
  // characters times 2 bytes is 6.
  EXPECT_EQ(ime.GetCursorPos(), 6);
  EXPECT_EQ(ime.GetClauseEnd(), 0);
  EXPECT_EQ(ime.GetCandidateCount(), 0);
  EXPECT_EQ(ime.GetCandidateSelection(), 0);
  EXPECT_EQ(ime.GetCandidate(0), "");

  // Notifications about candidates find no list and keep the none there was.
  WindowProc(Window(1), plat::WM_IME_NOTIFY, plat::IMN_OPENCANDIDATE, 0);
  EXPECT_EQ(ime.GetCandidateCount(), 0);

  // The IME's own windows are never asked for: the set-context message goes no further.
  older.seen.clear();
  EXPECT_EQ(WindowProc(Window(1), plat::WM_IME_SETCONTEXT, 1, 0), 0);
  EXPECT_TRUE(older.seen.empty());

  plat::ImeTranslateSdlEvent(Text(U8(u8"日本語")));
  Pump();
  EXPECT_FALSE(ime.IsComposing());
  EXPECT_EQ(ime.GetCompositionString(), "");
  // The list was cleared after the composition began, so it holds just what the committed text
  // produced, in order.
  EXPECT_EQ(older.seen, (std::vector<UINT>{plat::WM_IME_COMPOSITION, plat::WM_IME_ENDCOMPOSITION}));
}

TEST_P(ImeDriver, OpenAndCloseKeepTheFlag) {
  CImeDriverWindows ime;
  ime.Attach(Window(1));
  EXPECT_FALSE(ime.IsOpen());
  ime.Close();
  EXPECT_FALSE(ime.IsOpen());
  ime.Open();
  // A second Open must not toggle the flag back.
  ime.Open();
  EXPECT_TRUE(ime.IsOpen());
  ime.Close();
  EXPECT_FALSE(ime.IsOpen());
}

TEST_P(ImeDriver, AttachingAgainLetsGoOfTheFirstWindow) {
  CImeDriverWindows ime;
  ime.Attach(Window(1));
  ime.Attach(Window(2));
  EXPECT_EQ(ime.GetWindow(), Window(2));
  // A start message for the first window must no longer reach the driver.
  WindowProc(Window(1), plat::WM_IME_STARTCOMPOSITION, 0, 0);
  EXPECT_FALSE(ime.IsComposing());
  WindowProc(Window(2), plat::WM_IME_STARTCOMPOSITION, 0, 0);
  EXPECT_TRUE(ime.IsComposing());
  WindowProc(Window(2), plat::WM_IME_ENDCOMPOSITION, 0, 0);
  EXPECT_FALSE(ime.IsComposing());
}

TEST_P(ImeDriver, StatusWindowOfTheEdition) {
  const bool second = GetParam() == EditionId::Second;
  {
    // The inner scope ends the driver's life before the final state is read.
    CImeDriverWindows ime;
    ime.Attach(Window(1));
    const plat::ImeWindowState attached = plat::GetImeWindowState(Window(1));
    if (second) {
      EXPECT_FALSE(attached.statusWindowOpen);
      EXPECT_EQ(attached.closeCount, 0);
      ime.Detach();
      EXPECT_TRUE(plat::GetImeWindowState(Window(1)).statusWindowOpen);
      WindowProc(Window(1), plat::WM_IME_STARTCOMPOSITION, 0, 0);
      EXPECT_FALSE(ime.IsComposing());  // no longer listening
      ime.Attach(Window(1));
    } else {
      EXPECT_EQ(attached.closeCount, 1);
      EXPECT_EQ(attached.controlCount, 0);
    }
  }
  // The destructor detaches in the second edition and sends nothing in the first.
  const plat::ImeWindowState after = plat::GetImeWindowState(Window(1));
  if (second) {
    EXPECT_TRUE(after.statusWindowOpen);
    // Two attaches and two detaches, the last by the destructor, send one control message each.
    EXPECT_EQ(after.controlCount, 4);
  } else {
    EXPECT_EQ(after.closeCount, 1);
    EXPECT_EQ(after.controlCount, 0);
  }
  // Nothing listens any more.
  WindowProc(Window(1), plat::WM_IME_SETCONTEXT, 1, 0);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ImeDriver, ::testing::Values(EditionId::First, EditionId::Second),
                         [](const auto& info) { return info.param == EditionId::First ? "First" : "Second"; });
