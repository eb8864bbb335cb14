#pragma once
// A one-line Shift-JIS text field: takes the frame's typed text (IME results included) while it has the
// focus, keeps a caret on a character boundary, edits with Backspace, Delete and the arrow keys, and
// keeps the text within a number of bytes without splitting a double-byte character. Its look belongs
// to a box listener (text and caret) and an IME listener (the composition drawn over it). The pointer
// never presses it: it takes the focus from the manager only.
#include <memory>
#include <string>

#include "GUI/ZelGUIControl.h"

namespace ZelSDK {

class IImeDriver;

class CGUITextInput : public CGUIControl {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void Update() {}
    virtual void Draw(GUIPoint, const std::string&, CRenderDevice*) {}
    virtual void DrawCaret(GUIPoint, int, CRenderDevice*) {}

    CGUITextInput* GetOwner() const { return m_owner; }

   private:
    friend class CGUITextInput;
    CGUITextInput* m_owner = nullptr;
  };

  class FepListener {
   public:
    virtual ~FepListener() = default;
    virtual void Update() {}
    // ime: the IME driver given to the manager, or null.
    virtual void Draw(GUIPoint, IImeDriver*, int, CRenderDevice*) {}

    CGUITextInput* GetOwner() const { return m_owner; }

   private:
    friend class CGUITextInput;
    CGUITextInput* m_owner = nullptr;
  };

  CGUITextInput() = default;

  void SetListener(std::shared_ptr<Listener> listener);
  void SetFepListener(std::shared_ptr<FepListener> listener);
  // Replaces the text (not cut to the maximum) and puts the caret at the start.
  void SetText(const std::string& text);
  const std::string& GetText() const { return m_text; }
  void SetMaxLength(int bytes);
  int GetMaxLength() const { return m_maxLength; }
  int GetCaret() const { return static_cast<int>(m_caret); }

 protected:
  void UpdateSlot() override;
  void DrawSlot(GUIPoint pos, CRenderDevice* device) override;
  bool HitTestSlot(GUIPoint) override { return false; }
  void OnPressSlot(GUIPoint) override {}
  void OnReleaseSlot(GUIPoint) override {}
  void OnMouseMoveSlot(GUIPoint) override {}
  void OnKeySlot(int key) override;
  void OnTextSlot(const std::string& text) override;
  void OnStateSlot(bool, bool) override {}

 private:
  // Bytes of the character starting at `at` (1 or 2, never past the end).
  size_t CharSize(size_t at) const;
  void Cut();

  std::shared_ptr<Listener> m_listener;
  std::shared_ptr<FepListener> m_fep;
  std::string m_text;
  size_t m_caret = 0;
  int m_maxLength = 30;
};

}  // namespace ZelSDK
