#pragma once
// Modal dialogs drawn by us in a small SDL window of their own, over a model that holds all of the
// dialog's logic. The model describes its controls in dialog units and answers what the user does; the
// view lays the controls out, draws them with the dialog's font and turns mouse and keys into the model's
// calls, as a Windows dialog does:
//   - a click (press and release over the same enabled control) clicks it; the control takes the focus;
//   - Tab and Shift+Tab move the focus over the enabled buttons, check boxes and radio buttons (a radio
//     group is one stop, at its checked button); the arrow keys move inside a radio group and select;
//   - Space clicks the focused control; Enter clicks the focused push button, or else the default button
//     (OnOk); Escape cancels (OnCancel); the window's close box closes (OnClose);
//   - moving the mouse reports the control under it (OnMouseOver), for help texts.
// Texts are Shift-JIS, as everywhere in the engine; "&&" in a caption shows one ampersand and a single '&'
// marks a mnemonic (not shown).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/Types.h"

namespace plat {

enum class DialogControlKind { PushButton, RadioButton, CheckBox, GroupBox, Static };

struct DialogControlInfo {
  int id;                  // -1 for controls without an id (group boxes)
  DialogControlKind kind;
  std::string caption;     // Shift-JIS
  RECT rect;               // dialog units: left, top, right, bottom
  int group = 0;           // radio buttons with the same non-zero group move together under the arrow keys
  bool sunken = false;     // static text with a sunken frame
};

class IDialogModel {
 public:
  virtual ~IDialogModel() = default;
  virtual std::string GetCaption() const = 0;
  virtual int GetWidthUnits() const = 0;
  virtual int GetHeightUnits() const = 0;
  virtual const std::vector<DialogControlInfo>& GetControls() const = 0;
  virtual bool IsControlEnabled(int id) const = 0;
  virtual bool IsControlChecked(int id) const = 0;
  // The text a static control shows now (its caption for the others).
  virtual std::string GetControlText(int id) const = 0;
  virtual int GetFocus() const = 0;
  virtual void SetFocus(int id) = 0;
  // The control under the mouse after it moved, -1 for none.
  virtual void OnMouseOver(int id) = 0;
  virtual void OnClicked(int id) = 0;
  virtual void OnOk() = 0;
  virtual void OnCancel() = 0;
  virtual void OnClose() = 0;
  virtual bool IsEnded() const = 0;
  virtual int GetEndCode() const = 0;
};

class DialogView {
 public:
  explicit DialogView(IDialogModel& model);
  ~DialogView();
  DialogView(const DialogView&) = delete;
  DialogView& operator=(const DialogView&) = delete;

  // Opens the window centred on the desktop, raised to the front, and draws it. False (and nothing open)
  // without a display. A window opened hidden takes no focus from other programs' windows (tests that
  // share a display with them).
  bool Open(bool shown = true);
  void Close();
  bool IsOpen() const;
  // Handles the pending events (waiting up to waitMs for the first one) and redraws. False once the
  // model has ended.
  bool Pump(int waitMs);
  // A control's rectangle in window pixels (all zero for an unknown id).
  RECT ControlRect(int id) const;
  uint32_t WindowId() const;
  // The drawn picture, 0xAARRGGBB, row after row.
  const std::vector<uint32_t>& Pixels() const;
  int Width() const;
  int Height() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Opens the view and runs it until the model ends; returns the model's end code, or -1 when no window
// could be opened.
int RunModalDialog(IDialogModel& model);

}  // namespace plat
