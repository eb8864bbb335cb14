// The dialog view's window under a real X server: it is made once, in its final form, and keeps its X
// window from opening to closing, so that nothing sent to it is lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dialog/Dialog.h"
// Last: the X headers it brings define names (None, Status) that others use.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

// The smallest model: one static text and an OK button.
class OneButtonModel : public plat::IDialogModel {
 public:
  std::string GetCaption() const override { return "test"; }
  int GetWidthUnits() const override { return 120; }
  int GetHeightUnits() const override { return 60; }
  const std::vector<plat::DialogControlInfo>& GetControls() const override { return controls_; }
  bool IsControlEnabled(int) const override { return true; }
  bool IsControlChecked(int) const override { return false; }
  std::string GetControlText(int) const override { return "text"; }
  int GetFocus() const override { return 1; }
  void SetFocus(int) override {}
  void OnMouseOver(int) override {}
  void OnClicked(int) override { ended_ = true; }
  void OnOk() override { ended_ = true; }
  void OnCancel() override { ended_ = true; }
  void OnClose() override { ended_ = true; }
  bool IsEnded() const override { return ended_; }
  int GetEndCode() const override { return 1; }

 private:
  std::vector<plat::DialogControlInfo> controls_ = {
      {2, plat::DialogControlKind::Static, "text", {7, 7, 113, 30}},
      {1, plat::DialogControlKind::PushButton, "OK", {35, 38, 85, 52}},
  };
  bool ended_ = false;
};

unsigned long XWindowOf(uint32_t sdlId) {
  SDL_Window* window = SDL_GetWindowFromID(sdlId);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

}  // namespace

TEST(DialogWindow, OneXWindowFromOpeningToClosing) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  OneButtonModel model;
  plat::DialogView view(model);
  ASSERT_TRUE(view.Open(false));
  const unsigned long first = XWindowOf(view.WindowId());
  ASSERT_NE(first, 0u);
  // SDL makes a window over again when a renderer needs other flags than it was made with: the view
  // draws through the window's own surface, with no renderer on it.
  SDL_Window* window = SDL_GetWindowFromID(view.WindowId());
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL, 0u);
  EXPECT_EQ(SDL_GetRenderer(window), nullptr);
  for (int i = 0; i < 10; ++i) {
    view.Pump(5);
    EXPECT_EQ(XWindowOf(view.WindowId()), first) << i;
  }
}
