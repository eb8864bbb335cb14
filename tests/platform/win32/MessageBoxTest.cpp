/*
 * Puts a hook in place of the system message box and checks that the text, caption and type passed
 * to MessageBoxA reach it unchanged and that its result comes back to the caller.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/MessageBox.h"

using namespace plat;

TEST(MessageBox, HookGetsTheShiftJisTextAndCaption) {
  std::string text, caption = "unset";
  bool hadCaption = true;
  SetMessageBoxHook([&](HWND, const char* t, const char* c, UINT type) {
    text = t;
    hadCaption = c != nullptr;
    if (c) caption = c;
    EXPECT_EQ(type, MB_OK);
    return IDOK;
  });
  const std::string sjis = "\x83\x54\x83\x45\x83\x93\x83\x68";  // サウンド
  EXPECT_EQ(MessageBoxA(nullptr, sjis.c_str(), nullptr, MB_OK), IDOK);
  EXPECT_EQ(text, sjis);
  EXPECT_FALSE(hadCaption);  // no caption: the system's default is the hook's to choose
  MessageBoxA(nullptr, "a", "b", MB_OK);
  EXPECT_EQ(caption, "b");
  // The hook captures locals by reference, so it has to be removed before they go out of scope.
  SetMessageBoxHook(nullptr);
}
