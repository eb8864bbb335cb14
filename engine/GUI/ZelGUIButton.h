#pragma once
// The push button: hover, press and click through a state machine; its look and hit area belong to a
// listener object of the scene.
#include <memory>

#include "GUI/ZelGUIControl.h"

namespace ZelSDK {

class CGUIButton : public CGUIControl {
 public:
  // The scene's delegate for one button: hit area, look and what to do on each step.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual bool HitTest(GUIPoint) { return false; }
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void OnClick() {}
    virtual void OnState(bool, bool) {}
    virtual void Update() {}
    virtual void Draw(GUIPoint, CRenderDevice*) {}
    virtual void OnFocus(bool) {}

    CGUIButton* GetOwner() const { return m_owner; }

   private:
    friend class CGUIButton;
    CGUIButton* m_owner = nullptr;
  };

  enum State { kNormal = 0, kHover = 1, kPressedInside = 2, kPressedOutside = 3 };

  CGUIButton() = default;
  CGUIButton(const CGUIButton& other) = default;
  // Copies everything, the listener shared.
  CGUIButton& operator=(const CGUIButton& other);

  void SetListener(std::shared_ptr<Listener> listener);
  Listener* GetListener() const { return m_listener.get(); }
  int GetButtonState() const { return m_state; }

 protected:
  void UpdateSlot() override;
  void DrawSlot(GUIPoint pos, CRenderDevice* device) override;
  bool HitTestSlot(GUIPoint pos) override;
  void OnPressSlot(GUIPoint pos) override;
  void OnReleaseSlot(GUIPoint pos) override;
  void OnMouseMoveSlot(GUIPoint pos) override;
  void OnKeySlot(int) override {}
  void OnTextSlot(const std::string&) override {}
  void OnStateSlot(bool enabled, bool visible) override;
  void OnFocusSlot(bool focused) override;

 private:
  std::shared_ptr<Listener> m_listener;
  int m_state = kNormal;
};

}  // namespace ZelSDK
