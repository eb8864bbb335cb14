/*
 * Feeds hand-made SDL events to ImeTranslateSdlEvent and checks what they leave behind: the window
 * messages in the queue, read by Drain, and the strings that ImmGetCompositionStringA then
 * answers. The return value is checked as well, since true means the event is used up and false
 * leaves it to the window layer. Input method state and message queue live outside the fixture, so
 * it clears both before and after each test. Drain empties the queue, so each comparison covers
 * just the events sent since the previous one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/imm/ImeSdl.h"
#include "platform/imm/Imm.h"
#include "platform/win32/Messages.h"
#include "support/SdlTextEvents.h"

using namespace zeltest;

namespace {

// The same made-up handle on every call and no real window behind it, so two ImmGetContext calls
// can be compared for giving one context.
plat::HWND FakeWindow() { return reinterpret_cast<plat::HWND>(static_cast<intptr_t>(0x7A10)); }

struct Posted {
  plat::UINT message;
  plat::WPARAM wParam;
  plat::LPARAM lParam;
  // Lets EXPECT_EQ compare whole vectors, so the order and number of messages are checked along
  // with their fields.
  bool operator==(const Posted&) const = default;
};

std::vector<Posted> Drain() {
  std::vector<Posted> out;
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) out.push_back({m.message, m.wParam, m.lParam});
  return out;
}

// Asks for the size with a null buffer first, then fills a string of exactly that size. The size
// is in bytes and counts no terminator, so an empty composition comes back as "".
std::string CompositionOf(plat::HIMC context) {
  std::string s(static_cast<size_t>(plat::ImmGetCompositionStringA(context, plat::GCS_COMPSTR, nullptr, 0)), '\0');
  plat::ImmGetCompositionStringA(context, plat::GCS_COMPSTR, s.data(), static_cast<plat::DWORD>(s.size()));
  return s;
}

class Imm : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
    context = plat::ImmGetContext(FakeWindow());
  }
  void TearDown() override {
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
  }
  plat::HIMC context = nullptr;
};

// The lParam of an ordinary update: both the text and the cursor position can be read anew.
constexpr plat::LPARAM kCompose = plat::GCS_COMPSTR | plat::GCS_CURSORPOS;

}  // namespace

TEST_F(Imm, CompositionResultAndCancelBecomeImeMessages) {
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(plat::ImmGetContext(FakeWindow()), context);

  // "かんじ" with the cursor after the second character: byte 4 in Shift-JIS.
  EXPECT_TRUE(plat::ImeTranslateSdlEvent(Editing(U8(u8"かんじ"), 2)));
  // The first editing text opens the composition, so the start message must come before the
  // update.
  EXPECT_EQ(Drain(),
            (std::vector<Posted>{{plat::WM_IME_STARTCOMPOSITION, 0, 0}, {plat::WM_IME_COMPOSITION, 0, kCompose}}));
  EXPECT_EQ(CompositionOf(context), "\x82\xA9\x82\xF1\x82\xB6");
  EXPECT_EQ(plat::ImmGetCompositionStringA(context, plat::GCS_CURSORPOS, nullptr, 0), 4);

  // A sentence longer than the short editing event holds, with ASCII mixed in: only one composition
  // message, no second start. The cursor beyond the text stops at its end.
  const char* sentence = U8(u8"今日はいい天気ですね、OKです");
  EXPECT_TRUE(plat::ImeTranslateSdlEvent(EditingExt(sentence, 99)));
  EXPECT_EQ(Drain(), (std::vector<Posted>{{plat::WM_IME_COMPOSITION, 0, kCompose}}));
  const std::string sjis = CompositionOf(context);
  // Thirteen double-byte characters and two ASCII letters: 13 * 2 + 2 = 28 bytes. The cursor asked
  // for at 99 is therefore reported as 28.
  EXPECT_EQ(sjis.size(), 28u);
  EXPECT_EQ(plat::ImmGetCompositionStringA(context, plat::GCS_CURSORPOS, nullptr, 0), 28);
  char part[4] = {};
  // A buffer shorter than the text is no error: it gets the first 4 of the 28 bytes, and the call
  // returns the number copied.
  EXPECT_EQ(plat::ImmGetCompositionStringA(context, plat::GCS_COMPSTR, part, 4), 4);
  EXPECT_EQ(std::string(part, 4), "\x8D\xA1\x93\xFA");  // 今日

  // Keys pressed while composing belong to the input method.
  EXPECT_TRUE(plat::ImeTranslateSdlEvent(KeyDown(SDL_SCANCODE_RETURN)));
  const auto keys = Drain();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].message, plat::WM_KEYDOWN);
  EXPECT_EQ(keys[0].wParam, plat::VK_PROCESSKEY);

  // The committed text: result, then the end; the window layer still posts its characters.
  EXPECT_FALSE(plat::ImeTranslateSdlEvent(Text(U8(u8"漢字"))));
  EXPECT_EQ(Drain(), (std::vector<Posted>{{plat::WM_IME_COMPOSITION, 0, plat::GCS_RESULTSTR},
                                          {plat::WM_IME_ENDCOMPOSITION, 0, 0}}));
  // The result stays readable after the end message has been posted, while the composition string
  // is already empty.
  std::string result(4, '\0');
  EXPECT_EQ(plat::ImmGetCompositionStringA(context, plat::GCS_RESULTSTR, result.data(), 4), 4);
  EXPECT_EQ(result, "\x8A\xBF\x8E\x9A");
  EXPECT_EQ(CompositionOf(context), "");

  // Not composing: keys, typed text and an empty editing text are left alone.
  EXPECT_FALSE(plat::ImeTranslateSdlEvent(KeyDown(SDL_SCANCODE_RETURN)));
  EXPECT_FALSE(plat::ImeTranslateSdlEvent(Text("a")));
  // The empty editing event counts as handled although it posts nothing, unlike the key and the
  // typed text above.
  EXPECT_TRUE(plat::ImeTranslateSdlEvent(Editing("", 0)));
  EXPECT_TRUE(Drain().empty());

  // An emptied composition is a cancel: no result.
  plat::ImeTranslateSdlEvent(Editing("k", 1));
  plat::ImeTranslateSdlEvent(Editing("", 0));
  // The second update carries no flags, which tells a cancel from a commit: a commit would carry
  // GCS_RESULTSTR there.
  EXPECT_EQ(Drain(), (std::vector<Posted>{{plat::WM_IME_STARTCOMPOSITION, 0, 0},
                                          {plat::WM_IME_COMPOSITION, 0, kCompose},
                                          {plat::WM_IME_COMPOSITION, 0, 0},
                                          {plat::WM_IME_ENDCOMPOSITION, 0, 0}}));
}

TEST_F(Imm, EditingOfAWindowWithoutContextIsDropped) {
  // Editing text for an unknown window id is swallowed without a message, but typed text still
  // returns false so that it can arrive as plain characters.
  SDL_Event e = EditingExt(U8(u8"あ"), 1);
  e.editExt.windowID = 42;
  EXPECT_TRUE(plat::ImeTranslateSdlEvent(e));
  SDL_Event t = Text("x");
  t.text.windowID = 42;
  EXPECT_FALSE(plat::ImeTranslateSdlEvent(t));
  EXPECT_TRUE(Drain().empty());
}

TEST_F(Imm, OpenStatusIsOurFlagAndThereIsNoClauseOrCandidateData) {
  EXPECT_FALSE(plat::ImmGetOpenStatus(context));
  plat::ImmSetOpenStatus(context, 1);
  EXPECT_TRUE(plat::ImmGetOpenStatus(context));
  plat::ImmSetOpenStatus(context, 0);
  EXPECT_FALSE(plat::ImmGetOpenStatus(context));
  EXPECT_FALSE(plat::ImmGetOpenStatus(nullptr));

  // A composition is open during the next checks, so their zeros mean that no clause or candidate
  // data is supplied, not that there is no text.
  plat::ImeTranslateSdlEvent(Editing(U8(u8"あい"), 1));
  uint32_t clauses[2] = {7, 7};
  EXPECT_EQ(plat::ImmGetCompositionStringA(context, plat::GCS_COMPCLAUSE, clauses, sizeof clauses), 0);
  EXPECT_EQ(plat::ImmGetCandidateListA(context, 0, nullptr, 0), 0u);
  EXPECT_EQ(plat::ImmGetCompositionStringA(nullptr, plat::GCS_COMPSTR, nullptr, 0), 0);
}
