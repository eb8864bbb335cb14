#pragma once
// What the first edition's scene replay and CG gallery pages share: their pictures, controls and update;
// the standing-character buttons of their choice pages (a picture of its own for the normal and the
// pointer-over look, hit inside a rectangle of the body), the rows that place them and the choice page
// itself; their tabs; and the header and footer strips of their parts pictures stretched to the screen's
// width.
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"

namespace ZelGame {

// A standing character: the normal picture, the pointer-over one loaded while the pointer is over the
// hit rectangle (relative to the control), the whole picture drawn at the control's position.
class Memory1_ButtonListener final : public ZelSDK::CGUIButton::Listener {
 public:
  // Keeps the names and the rectangle and loads the normal picture (a failure is logged by the loader
  // and leaves the button undrawn).
  void SetUp(const std::string& normal, const std::string& pointerOver, const ZelSDK::Rect& hit);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override;
  void OnLeave() override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }

 private:
  void Show(const std::string& name);

  ZelSDK::CTextuerImage m_picture;
  std::string m_normal;
  std::string m_pointerOver;
  std::string m_shown;
  ZelSDK::Rect m_hit{0, 0, 0, 0};
};

// The image buttons of these pages (back buttons and list entries) keep the menu pattern's look.
class Memory1_ButtonListener2 final : public CMenuImageButtonListener {
 public:
  Memory1_ButtonListener2() : CMenuImageButtonListener(true) {}
};

// The back picture of the pages (the menus' own).
constexpr const char* kBonusPageBackground = "system\\ExtraBG.bmp";

// What every one of these pages holds: its background and parts pictures and its controls, updated by
// the GUI manager alone (no right-button back on these pages).
class CBonusPageScene : public CMenuScene {
 public:
  void Update() {
    if (m_application) m_controls.Update();
  }
  const ZelSDK::CGUIControlManager& GetControls() const { return m_controls; }

 protected:
  // Keeps the application and the wrapper, loads the pictures (a null name loads none) and binds the
  // controls; false without an application.
  bool Open(CGameApplication* application, CSceneBase* wrapper, const char* background, const char* parts);

  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_controls;
};

// One standing character of a choice page: its control id, position and hit rectangle, and its three
// pictures, whose names end in 01, 03 and 02. An enabled character shows 03 and 02 under the pointer; a
// disabled one shows 01 and hears no pointer.
struct StandButtonRow {
  int id;
  int x, y;
  ZelSDK::Rect hit;
  const char* pictures[3];
  bool enabled;
};

// A tab of these pages' radio groups: its position and its normal, pointer-over and selected looks in
// the page's parts picture (the selected look wins over the pointer-over one).
struct PageTabRow {
  int x, y;
  ZelSDK::Rect normal, pointerOver, selected;
};

// The group's items from the rows, each a new look of the class; a hit rectangle with no size leaves the
// shown rectangle's size as the hit area.
template <class Look = ZelSDK::RadioButtonItemImage>
void BuildPageTabs(ZelSDK::CGUIRadioButton& group, const PageTabRow* rows, int count, const std::string& picture,
                   const ZelSDK::Rect& hit = {0, 0, 0, 0}) {
  group.SetItemCount(count);
  for (int i = 0; i < count; ++i) {
    auto look = std::make_shared<Look>();
    look->Setup(picture, rows[i].normal, rows[i].pointerOver, rows[i].selected);
    look->SetHitRect(hit);
    group.SetItemListener(i, look);
    group.SetItemPosition(i, rows[i].x, rows[i].y);
  }
}

// The buttons of the rows, in row order, added under their ids.
void BuildStandButtons(ZelSDK::CGUIControlManager& manager, ZelSDK::CGUIButton* buttons, const StandButtonRow* rows,
                       int count);
// A menu image button of these pages: its rectangles and picture, placed and added under the id.
void BuildPageButton(ZelSDK::CGUIControlManager& manager, ZelSDK::CGUIButton& button, int id, int x, int y,
                     const std::string& picture, const ZelSDK::Rect& normal, const ZelSDK::Rect& hover);
// The hovered character is drawn over its neighbours, the back button over everything.
void RaiseStand(ZelSDK::CGUIControlManager& manager, int id, int backId);
// The parts picture's header strip (0, 0, 512, 64) at the top and its footer strip from footerTop to
// footerBottom at y 432, both stretched 1.25 times to the screen's width.
void DrawPageStrips(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& parts, int footerTop,
                    int footerBottom);
// A standing picture of 512x512 with its feet at (120, 480).
void DrawPageCharacter(ZelSDK::CRenderDevice* device, const ZelSDK::CTextuerBase& picture);

// A choice page of N standing characters (control ids 0..N-1) and a back button (id N) at (430, 400), on
// the menus' back picture: the hovered character is raised; a click finishes the page (the decide sound
// for a character, the cancel sound for back) and hands the id to the page.
template <int N>
class CStandChoiceScene : public CBonusPageScene {
 public:
  static constexpr int kCharacterCount = N;
  static constexpr int kBackId = N;

  // The button of row (character) 0..N-1.
  ZelSDK::CGUIButton& GetCharacter(int row) { return m_characters[row]; }

 protected:
  // Open with the rows and the parts picture, whose back button looks are (0, 150, 200, 175) and (0, 200,
  // 200, 225); false without an application.
  bool OpenChoice(CGameApplication* application, CSceneBase* wrapper, const char* parts, const StandButtonRow* rows) {
    if (!Open(application, wrapper, kBonusPageBackground, parts)) return false;
    BuildStandButtons(m_controls, m_characters, rows, N);
    BuildPageButton(m_controls, m_backButton, kBackId, 430, 400, parts, {0, 150, 200, 175}, {0, 200, 200, 225});
    return true;
  }
  // The id 0..N clicked (the page is finished then), -1 for any other event.
  int ChoiceOf(int id, int event) {
    if (event == ZelSDK::kGUIEventEnter && id >= 0 && id < N) RaiseStand(m_controls, id, kBackId);
    if (event != ZelSDK::kGUIEventClick || id < 0 || id > kBackId) return -1;
    Finish(id == kBackId ? kSoundCancel : kSoundDecide);
    return id;
  }
  // The back picture, the controls and the strips.
  void DrawChoice(ZelSDK::CRenderDevice* device) {
    DrawScreenPicture(device, m_background);
    m_controls.Draw(device);
    DrawPageStrips(device, m_parts, 100, 147);
  }

  ZelSDK::CGUIButton m_characters[N];
  ZelSDK::CGUIButton m_backButton;
};

}  // namespace ZelGame
