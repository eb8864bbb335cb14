#pragma once
// The yes/no dialogs of the game end and the go-to-title question: the 222x123 box of the parts picture
// at (216, 154), a caption from the same picture, and the yes (0) and no (1) image buttons, over the
// screen below, dimmed when the dialog's input says so.
#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuScene.h"

namespace ZelGame {

class CMenuDialog : public CMenuScene {
 public:
  static constexpr int kButtonCount = 2;
  // The same places and looks in both dialogs' parts pictures.
  static constexpr MenuButtonRow kRows[kButtonCount] = {
      {kYes, 245, 230, 250, 0, 322, 28, 250, 50, 322, 78},
      {kNo, 345, 230, 350, 0, 422, 28, 350, 50, 422, 78},
  };
  // Where a caption stands and its rectangle in the parts picture.
  struct Caption {
    int x, y;
    int left, top, right, bottom;
  };

  void Update() {
    if (m_application) m_controls.Update();
  }
  bool IsDimmed() const { return m_dim; }

 protected:
  // The controls bound, the two buttons with the scene's look and the parts picture loaded.
  template <class Look>
  void BuildDialog(const char* parts, bool dim) {
    m_dim = dim;
    BindControls(m_controls);
    BuildButtons<Look>(m_controls, m_buttons, kRows, parts);
    m_parts.Load(parts);
  }
  // The dimming, the box, the caption, then the buttons.
  void DrawDialog(ZelSDK::CRenderDevice* device, const Caption& caption);

 private:
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[kButtonCount];
  ZelSDK::CTextuerImage m_parts;
  bool m_dim = false;
};

}  // namespace ZelGame
