#pragma once
// What every menu scene's implementation shares: the application and the wrapper it marks finished,
// the wiring of its GUI controls (input, one event handler registered before any control, image buttons
// built from the scene's static rows), the system sounds, the right-button and key checks of its own
// Update, and the full-screen pictures and dimming of its Draw.
//
// A scene made without an application (a scene table exercised without a game) stays inert: it draws
// nothing and never finishes.
#include <cstddef>
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "scene/menu/ZelMenuButtonRow.h"

namespace ZelSDK {
class CRenderDevice;
class CTextuerBase;
}  // namespace ZelSDK

namespace ZelGame {

class CGameApplication;
class CMenuImageButtonListener;
class CSceneBase;

class CMenuScene {
 public:
  // System sound slots of the menus.
  enum Sound : unsigned { kSoundDecide = 0, kSoundCancel = 1 };
  static constexpr int kKeyEscape = 27;
  // The buttons of the yes/no dialogs.
  enum DialogButton { kYes = 0, kNo = 1 };

  CMenuScene() = default;
  virtual ~CMenuScene() = default;
  CMenuScene(const CMenuScene&) = delete;
  CMenuScene& operator=(const CMenuScene&) = delete;

  // The scene's controls report here: (control id, event code). Codes a scene does not act on are
  // ignored.
  virtual void OnGuiEvent(int id, int event) {
    (void)id;
    (void)event;
  }

  CGameApplication* GetApplication() const { return m_application; }

 protected:
  // Keeps the application and the wrapper; false without an application.
  bool Attach(CGameApplication* application, CSceneBase* wrapper);
  // The application's keyboard, mouse cursor and typed text, and OnGuiEvent, which every control added
  // afterwards receives.
  void BindControls(ZelSDK::CGUIControlManager& manager);
  // One button per row, in row order: a new look of the scene's class with the row's two rectangles and
  // the parts picture, placed at the row's position and added under the row's id.
  template <class Look, size_t N>
  void BuildButtons(ZelSDK::CGUIControlManager& manager, ZelSDK::CGUIButton (&buttons)[N],
                    const MenuButtonRow (&rows)[N], const std::string& picture) {
    for (size_t i = 0; i < N; ++i) {
      auto look = std::make_shared<Look>();
      SetUpLook(*look, rows[i], picture);
      buttons[i].SetListener(std::move(look));
      buttons[i].SetPosition(rows[i].x, rows[i].y);
      manager.Add(rows[i].id, &buttons[i]);
    }
  }

  // Marks the scene finished and plays the sound once.
  void Finish(unsigned sound);
  void PlaySound(unsigned slot);
  bool IsRightPressed() const;
  bool IsKeyPressed(int key) const;

  // The picture at (0, 0) with the 640x480 rectangle.
  static void DrawScreenPicture(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& picture,
                                unsigned char alpha = 255);
  // A piece of a parts picture at a position (hot spot at its top-left corner, opaque).
  static void DrawPiece(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& picture, int x, int y, int left,
                        int top, int right, int bottom);
  // A yes/no dialog's 222x123 box, the parts picture's top-left corner, at (216, 154).
  static void DrawDialogBox(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& parts) {
    DrawPiece(device, parts, 216, 154, 0, 0, 222, 123);
  }
  // The whole screen black at alpha 128, under a dialog drawn over another scene.
  static void DimScreen(ZelSDK::CRenderDevice* device);

  CGameApplication* m_application = nullptr;
  CSceneBase* m_wrapper = nullptr;

 private:
  static void SetUpLook(CMenuImageButtonListener& look, const MenuButtonRow& row, const std::string& picture);
};

}  // namespace ZelGame
