#pragma once
// The model of a message box: its text over an OK button, in a window sized to the text. Drawn by the
// dialog view, with the same font as every other dialog of the program.
#include <string>
#include <vector>

#include "platform/dialog/Dialog.h"

namespace plat {

class MessageBoxModel : public IDialogModel {
 public:
  static constexpr int kTextId = 2;
  static constexpr int kOkId = 1;

  // Caption and text are Shift-JIS; the text may hold line breaks and is wrapped to the box's width.
  MessageBoxModel(std::string caption, std::string text);

  std::string GetCaption() const override { return caption_; }
  int GetWidthUnits() const override { return width_; }
  int GetHeightUnits() const override { return height_; }
  const std::vector<DialogControlInfo>& GetControls() const override { return controls_; }
  bool IsControlEnabled(int) const override { return true; }
  bool IsControlChecked(int) const override { return false; }
  std::string GetControlText(int id) const override { return id == kTextId ? text_ : std::string(); }
  int GetFocus() const override { return kOkId; }
  void SetFocus(int) override {}
  void OnMouseOver(int) override {}
  void OnClicked(int id) override { ended_ = ended_ || id == kOkId; }
  // Enter, Escape and the close box all end the box as its only button does.
  void OnOk() override { ended_ = true; }
  void OnCancel() override { ended_ = true; }
  void OnClose() override { ended_ = true; }
  bool IsEnded() const override { return ended_; }
  int GetEndCode() const override { return 1; }  // IDOK

 private:
  std::string caption_;
  std::string text_;
  int width_ = 0;
  int height_ = 0;
  std::vector<DialogControlInfo> controls_;
  bool ended_ = false;
};

}  // namespace plat
