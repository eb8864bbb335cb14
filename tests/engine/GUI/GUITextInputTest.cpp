/*
 * Checks the text field twice: alone, by calling OnKey and OnText directly, and inside a GUI
 * manager with an IME driver attached. Text is held as bytes in which a Japanese character takes
 * two, and the caret and the length limit count bytes, so edits must not split a pair. In the
 * manager test typed text and held keys take effect when a frame runs, while IME events pass
 * through the message queue first. Listeners record what is drawn, which shows when the caret and
 * the composition appear.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelApplicationContext.h"
#include "GUI/ZelGUITextInput.h"
#include "GuiTestSupport.h"
#include "Input/ZelImeDriverWindows.h"
#include "platform/imm/ImeSdl.h"
#include "platform/imm/Imm.h"
#include "platform/win32/Messages.h"
#include "support/SdlTextEvents.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

constexpr int kLeft = 0x25, kRight = 0x27, kDelete = 0x2E;

// One edit: a key (text empty) or a typed text.
struct Edit {
  // Not looked at when text is filled in: the loop tells the two kinds of edit apart by an empty
  // text.
  int key;
  std::string text;
};
Edit Key(int k) { return {k, ""}; }
Edit Typed(std::string t) { return {0, std::move(t)}; }

struct Case {
  const char* name;
  std::string start;  // set with SetText
  int maxLength;      // 0: leave the default of 30
  std::vector<Edit> edits;
  std::string text;
  int caret;
};

}  // namespace

TEST(GUITextInput, EditsAndTheByteLimit) {
  const std::string letters29(29, 'a');
  // Carets are byte offsets. In "aかb" two steps right go 0, 1, 3, so Z lands at 3 and the caret
  // ends at 4. With 29 letters in place, a two-byte character would make 31 bytes, and cutting at
  // 30 would halve it, so it goes entirely. Whether a byte is a lead or a trail byte depends on
  // what precedes it: the second byte of 亜 has a lead byte's value, so stepping left has to judge
  // it from the text before it.
  const std::vector<Case> cases = {
      {"31 letters keep 30", "", 0, {Typed(std::string(31, 'b'))}, std::string(30, 'b'), 30},
      {"a double-byte character past the limit is dropped whole", "", 0, {Typed(letters29), Typed("字")},
       letters29, 29},
      {"Backspace at the start", "abc", 0, {Typed("\b")}, "abc", 0},
      {"Backspace after a double-byte character", "", 0, {Typed("aあ"), Typed("\b")}, "a", 1},
      {"Backspace in the middle", "", 0, {Typed("aあb"), Key(kLeft), Typed("\b")}, "ab", 1},
      {"Delete at the end", "", 0, {Typed("xy"), Key(kDelete)}, "xy", 2},
      {"Delete before a double-byte character", "かa", 0, {Key(kDelete)}, "a", 0},
      {"arrows step over whole characters", "aかb", 0, {Key(kRight), Key(kRight), Typed("Z")}, "aかZb", 4},
      {"left stops at 0, right at the end", "ab", 0, {Key(kLeft), Key(kRight), Key(kRight), Key(kRight)}, "ab", 2},
      {"left after a trail byte that looks like a lead byte", "", 0, {Typed("表"), Key(kLeft), Typed("x")}, "x表", 1},
      {"left over a single byte after a trail byte with a lead byte's value", "", 0,
       {Typed("亜a"), Key(kLeft), Typed("x")}, "亜xa", 3},
      {"an IME result is inserted whole and cut after", "", 6, {Typed("ab"), Typed("日本語")}, "ab日本", 6},
      {"a Backspace typed with other characters is inserted", "", 0, {Typed("a\bb")}, "a\bb", 3},
      {"Tab, line feed and Enter do nothing", "", 0, {Typed("q"), Typed("\t"), Typed("\n"), Typed("\r")}, "q", 1},
      {"a set text is not cut by arrows or Delete", std::string(40, 'c'), 0, {Key(kRight), Key(kDelete)},
       std::string(39, 'c'), 1},
      {"a set text is cut by the next typed text", std::string(40, 'c'), 0, {Typed("d")},
       "d" + std::string(29, 'c'), 1},
      {"a lone lead byte at the end is one character", "a\x82", 0, {Key(kRight), Key(kRight), Key(kRight), Typed("z")},
       "a\x82z", 3},
      {"Delete of a lone lead byte at the end", "\x82", 0, {Key(kDelete)}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGUITextInput field;
    if (c.maxLength) field.SetMaxLength(c.maxLength);
    // SetText leaves the caret at 0 and does not apply the limit, so a start text may be longer
    // than the maximum until something is typed.
    field.SetText(c.start);
    for (const Edit& e : c.edits) {
      if (e.text.empty()) field.OnKey(e.key);
      else field.OnText(e.text);
    }
    EXPECT_EQ(field.GetText(), c.text);
    EXPECT_EQ(field.GetCaret(), c.caret);
  }
}

TEST(GUITextInput, SetMaxLengthCutsAtOnceAndPullsTheCaretIn) {
  CGUITextInput field;
  field.OnText("あいう");
  EXPECT_EQ(field.GetCaret(), 6);
  // The limit of 5 falls inside the third character, so the cut goes back to 4 bytes and the caret
  // follows from 6 to 4. A negative limit leaves room for nothing.
  field.SetMaxLength(5);
  EXPECT_EQ(field.GetText(), "あい");
  EXPECT_EQ(field.GetCaret(), 4);
  field.SetMaxLength(-1);
  EXPECT_EQ(field.GetText(), "");
  EXPECT_EQ(field.GetCaret(), 0);
}

namespace {

// Text and caret are separate entries, so a test can tell a focused field from one that is merely
// drawn.
class Box : public CGUITextInput::Listener {
 public:
  void Draw(GUIPoint, const std::string& text, CRenderDevice*) override { drawn.push_back("text " + text); }
  void DrawCaret(GUIPoint, int caret, CRenderDevice*) override { drawn.push_back("caret " + std::to_string(caret)); }
  std::vector<std::string> drawn;
};

// Records nothing unless a composition is running, so an empty list means that no composition was
// drawn.
class Fep : public CGUITextInput::FepListener {
 public:
  void Draw(GUIPoint, IImeDriver* ime, int caret, CRenderDevice*) override {
    if (ime && ime->IsComposing())
      drawn.push_back("ime " + ime->GetCompositionString() + " " + std::to_string(ime->GetCursorPos()) + " @" +
                      std::to_string(caret));
  }
  std::vector<std::string> drawn;
};

// Empties the message queue, handing each message straight to WindowProc. The fixture's window
// handle is just a number, with no created window behind it.
void Pump() {
  plat::MSG m;
  while (plat::PeekMessageA(&m, nullptr, 0, 0, plat::PM_REMOVE)) WindowProc(m.hwnd, m.message, m.wParam, m.lParam);
}

class TextEntry : public zeltest::GuiTest {
 protected:
  // IME state and queued messages live outside the fixture, so they are cleared before and after
  // each test; leftovers could otherwise reach the next one.
  void SetUp() override {
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
    GuiTest::SetUp();
    ime.Attach(window);
    manager.SetInput(&keyboard, &mouse, &ime);
  }
  void TearDown() override {
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
  }
  HWND window = reinterpret_cast<HWND>(static_cast<intptr_t>(0x3D3D));
  // Declared before ime, so it exists when the driver is constructed and is destroyed after it.
  CApplicationContext context{nullptr, nullptr, "", 1};
  CImeDriverWindows ime;
};

}  // namespace

TEST_F(TextEntry, TypingWithCompositionThroughTheManager) {
  auto box = std::make_shared<Box>();
  auto fep = std::make_shared<Fep>();
  CGUIButton ok;
  CGUITextInput field;
  field.SetListener(box);
  field.SetFepListener(fep);
  // The first control added takes the manager's focus, so the field does not have it until
  // SetFocus(2).
  manager.Add(1, &ok);
  manager.Add(2, &field);
  field.SetEnabled(false);

  // Entry starts: the field is enabled and given the focus; the caret is drawn only then.
  manager.Draw(nullptr);
  EXPECT_EQ(box->drawn, (std::vector<std::string>{"text "}));
  field.SetEnabled(true);
  manager.SetFocus(2);
  Type("Ab");
  Frame(-10, -10);
  Hold(kLeft, true);
  Frame(-10, -10);
  Hold(kLeft, false);
  EXPECT_EQ(field.GetText(), "Ab");
  EXPECT_EQ(field.GetCaret(), 1);

  // A composition is drawn over the field by the IME look while it lasts; the result arrives as typed
  // characters and is inserted at the caret.
  plat::ImeTranslateSdlEvent(Editing(u8"にっき", 3));
  Pump();
  Frame(-10, -10);
  box->drawn.clear();
  manager.Draw(nullptr);
  EXPECT_EQ(box->drawn, (std::vector<std::string>{"text Ab", "caret 1"}));
  // The event's cursor, 3 characters in, is reported as 6 bytes. The 1 after the @ is the field's
  // own caret, unmoved while composing. The list was not cleared before, so the first Draw added
  // nothing to it.
  EXPECT_EQ(fep->drawn, (std::vector<std::string>{"ime にっき 6 @1"}));
  plat::ImeTranslateSdlEvent(Text(u8"日記"));
  Pump();
  Type("日記");  // the window layer's characters for the result
  Frame(-10, -10);
  EXPECT_EQ(field.GetText(), "A日記b");
  // The caret was at 1 and the two inserted characters take 4 bytes.
  EXPECT_EQ(field.GetCaret(), 5);
  fep->drawn.clear();
  manager.Draw(nullptr);
  EXPECT_TRUE(fep->drawn.empty());

  // Typed Backspace removes the character before the caret; Delete the one at it.
  Type("\b");
  Frame(-10, -10);
  Hold(kDelete, true);
  Frame(-10, -10);
  Hold(kDelete, false);
  // Backspace at 5 removed 記 and left the caret at 3; Delete then removed the b.
  EXPECT_EQ(field.GetText(), "A日");

  // Entry ends: the focus flag goes and the field is disabled; typing reaches nothing.
  manager.SetFocus(-1);
  // Taking the focus flag is not enough, as the manager would still send keys and text to this
  // control. Disabling it is what stops them.
  field.SetEnabled(false);
  Type("zz");
  Frame(-10, -10);
  EXPECT_EQ(field.GetText(), "A日");
  box->drawn.clear();
  manager.Draw(nullptr);
  // A disabled field is still drawn, but without its caret.
  EXPECT_EQ(box->drawn, (std::vector<std::string>{"text A日"}));
  EXPECT_FALSE(field.HitTest(GUIPoint{0, 0}));
}
