#pragma once
// A slider: a thumb button dragged along a track to pick one of n values (0 to n - 1). The track's
// rectangle, hit area and look belong to a slider listener, the thumb's look to a button listener.
// Events: 0 to 3 from the thumb (with the slider's id) and 200 when a drag changes the value.
#include <cstdint>
#include <memory>

#include "GUI/ZelGUIButton.h"

namespace ZelSDK {

struct GUIRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class CGUISlider : public CGUIControl {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual bool HitTest(GUIPoint pos) = 0;
    // The track, relative to the slider.
    virtual void GetTrackRect(GUIRect& rect) = 0;
    virtual void Update(unsigned int) {}
    virtual void Draw(GUIPoint, CRenderDevice*, unsigned int) {}

    CGUISlider* GetOwner() const { return m_owner; }

   private:
    friend class CGUISlider;
    CGUISlider* m_owner = nullptr;
  };

  CGUISlider();
  // The thumb's events are bound to this object.
  CGUISlider(const CGUISlider&) = delete;
  CGUISlider& operator=(const CGUISlider&) = delete;

  // n values: steps n - 1 (0 for n of 1 or less). The value is left as it is.
  void SetRange(int n);
  // Moves the thumb to the value's mark on the track; values beyond the last are taken as the last.
  // Nothing with a single value. No event.
  void SetValue(unsigned int value);
  unsigned int GetValue() const { return m_value; }
  unsigned int GetSteps() const { return m_steps; }
  bool IsDragging() const { return m_dragging; }

  void SetListener(std::shared_ptr<CGUIButton::Listener> listener) { m_thumb.SetListener(std::move(listener)); }
  void SetSliderListener(std::shared_ptr<Listener> listener);
  CGUIButton& GetThumb() { return m_thumb; }

 protected:
  void UpdateSlot() override;
  void DrawSlot(GUIPoint pos, CRenderDevice* device) override;
  bool HitTestSlot(GUIPoint pos) override;
  void OnPressSlot(GUIPoint pos) override { m_thumb.OnPress(pos); }
  void OnReleaseSlot(GUIPoint pos) override { m_thumb.OnRelease(pos); }
  void OnMouseMoveSlot(GUIPoint pos) override;
  void OnKeySlot(int) override {}
  void OnTextSlot(const std::string&) override {}
  void OnStateSlot(bool, bool) override {}

 private:
  void OnThumbEvent(int id, int event);
  GUIRect TrackRect() const;
  bool TrackHit(GUIPoint pos) const { return m_track && m_track->HitTest(pos); }

  CGUIButton m_thumb;
  std::shared_ptr<Listener> m_track;
  unsigned int m_steps = 1;
  unsigned int m_value = 0;
  bool m_dragging = false;
  bool m_hover = false;
};

}  // namespace ZelSDK
