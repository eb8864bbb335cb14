// The adventure scene's menus and the player's shortcuts: the choice menu (mode 4), the system menu
// (mode 5) with the picture (mode 6), the backlog (mode 8), the requests for the scenes the scene manager
// opens over this one, and the keys of the reading modes.
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelAdvKeys.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPictureFile = "system\\adv\\parts02.png";

// System menu results.
enum MenuResult {
  kMenuCancel = 0, kMenuSave = 1, kMenuLoad = 2, kMenuConfig = 3, kMenuBacklog = 4, kMenuSkip = 5, kMenuAuto = 6,
  kMenuPicture = 7, kMenuHide = 8, kMenuTitle = 9, kMenuGameEnd = 10, kMenuOpen = 11,
};

// The scene numbers of the requests.
constexpr int kSceneConfig = 2, kSceneSave = 4, kSceneLoad = 5, kSceneGameEnd = 15, kSceneTitle = 16;

}  // namespace

void CSceneAdvImpl::SetUpMenus() {
  ZelSDK::CRenderDevice& device = m_app->GetRenderDevice();
  m_menuFont.reset();
  device.CreateFont(m_menuFont, SystemData().GetFontName(), 12, 24);
  m_selectMenu.Init(&m_app->GetKeyboard(), &m_app->GetMouse(), m_menuFont);
  m_systemMenu.Create(&m_app->GetKeyboard(), &m_app->GetMouse(), &m_app->GetSoundTable());
  m_backlog.Create(&m_app->GetKeyboard(), &m_app->GetMouse(), m_menuFont, &m_app->GetVoicePlayer());
}

// ---------------------------------------------------------------------------------------------------------
// The choice menu.

void CSceneAdvImpl::OpenChoice() {
  m_app->GetMouse().PushCursorKind(0);
  m_selectMenu.Build();
  m_choiceShown = 1;
  m_skip = 0;
  m_skipMode = 0;
  m_mode = kModeChoice;
}

void CSceneAdvImpl::StepChoice() {
  UpdateLayers();
  if (m_selectMenu.GetResult() == -1) m_selectMenu.Update();
  const int result = m_selectMenu.GetResult();
  if (result == -1) return;
  m_choiceShown = 0;
  m_flags.SetNumber(2, result);
  m_app->GetMouse().PopCursorKind();
  m_mode = kModeText;
  if (!RunScript()) SetFinished();
}

// ---------------------------------------------------------------------------------------------------------
// The system menu and its picture.

void CSceneAdvImpl::OpenSystemMenu(bool byPlayer) {
  m_systemMenu.Open(!m_replayMode);
  if (byPlayer) {
    m_app->GetSoundTable().Play(1, 1);
    m_app->GetMouse().PushCursorKind(0);
    m_previousMode = m_mode;
  }
  m_mode = kModeSystemMenu;
}

void CSceneAdvImpl::StepSystemMenu() {
  switch (m_systemMenu.GetResult()) {
    case kMenuOpen:
      m_systemMenu.Update();
      break;
    case kMenuCancel:
      m_app->GetMouse().PopCursorKind();
      m_mode = m_previousMode;
      break;
    case kMenuBacklog:
      m_mode = kModeBacklog;
      m_backlog.Show();
      break;
    case kMenuSkip:
      m_app->GetMouse().PopCursorKind();
      if (m_skipMode) {
        m_skipMode = 0;
      } else if (SystemData().GetSkipUnread() || SystemData().IsLineRead(m_scriptNumber, m_tokenCounter)) {
        m_skipMode = 1;
      }
      m_mode = m_previousMode;
      break;
    case kMenuAuto:
      m_app->GetMouse().PopCursorKind();
      ToggleAuto();
      m_mode = m_previousMode;
      break;
    case kMenuPicture:
      m_app->GetMouse().PopCursorKind();
      m_picture.Load(kPictureFile);  // a missing picture is logged by the texture cache
      m_mode = kModePicture;
      break;
    case kMenuHide:
      m_app->GetMouse().PopCursorKind();
      if (m_previousMode == kModeText || m_previousMode == kModeLineWait || m_previousMode == kModePageWait) {
        m_mode = kModeHidden;
      } else {
        m_mode = m_previousMode;
      }
      break;
    default:
      // Save, load, configuration, title and game end wait for the scene manager to take the request.
      break;
  }
}

void CSceneAdvImpl::StepPicture() {
  if (m_app->GetMouse().IsRightPressed() || KeyPressed(AdvKey::kEscape)) {
    m_picture.Release();
    m_mode = m_previousMode;
  }
}

void CSceneAdvImpl::StepBacklog() {
  m_backlog.Update();
  if (!m_backlog.IsClosed()) return;
  m_app->GetMouse().PopCursorKind();
  m_mode = m_previousMode;
}

void CSceneAdvImpl::DrawMenus(ZelSDK::CRenderDevice* device) {
  switch (m_mode) {
    case kModeSystemMenu:
      m_textWindow.Draw(device);
      m_systemMenu.Draw(device);
      break;
    case kModePicture: {
      m_textWindow.Draw(device);
      const ZelSDK::Color black{0, 0, 0, 128};
      device->FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, black, black, black, black);
      const int w = m_picture.GetWidth(), h = m_picture.GetHeight();
      device->DrawTexture({320.0f, 200.0f}, m_picture, ZelSDK::Rect{0, 0, w, h},
                          {static_cast<float>(w / 2), static_cast<float>(h / 2)}, 255);
      break;
    }
    case kModeBacklog: {
      const ZelSDK::Color grey{64, 64, 64, 178};
      device->FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, grey, grey, grey, grey);
      m_backlog.Draw(device);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------------------
// The shortcuts of the reading modes (not in ending mode).

bool CSceneAdvImpl::HandleShortcuts() {
  ZelSDK::CKeyboard& keyboard = m_app->GetKeyboard();
  ZelSDK::CMouseCursor& mouse = m_app->GetMouse();
  if (mouse.IsRightPressed() || keyboard.IsPressed(AdvKey::kEscape)) {
    OpenSystemMenu(true);
    return true;
  }
  if (!m_replayMode) {
    if (keyboard.IsPressed(AdvKey::kF5)) {
      m_app->QuickSave(m_textWindow.GetSummary());
      return true;
    }
    if (keyboard.IsPressed(AdvKey::kF6) && m_app->HasQuickSave()) {
      m_request = kRequestQuickLoad;
      SetFinished();
      return true;
    }
    if (keyboard.IsPressed('S')) {
      m_app->GetSoundTable().Play(0, 1);
      m_request = kRequestSave;
      return true;
    }
    if (keyboard.IsPressed('L')) {
      m_app->GetSoundTable().Play(0, 1);
      m_request = kRequestLoad;
      return true;
    }
  }
  if (keyboard.IsPressed('C')) {
    m_app->GetSoundTable().Play(0, 1);
    m_request = kRequestConfig;
    return true;
  }
  if (keyboard.IsPressed('R')) ToggleAuto();
  if (keyboard.IsPressed(AdvKey::kPageUp) || mouse.GetWheelDelta() != 0) {
    mouse.PushCursorKind(0);
    m_previousMode = m_mode;
    m_mode = kModeBacklog;
    m_backlog.Show();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------
// Requests for the scenes opened over this one.

bool CSceneAdvImpl::HasRequest() {
  if (m_request != kRequestNone) return true;
  if (m_mode != kModeSystemMenu) return false;
  switch (m_systemMenu.GetResult()) {
    case kMenuSave:
    case kMenuLoad:
    case kMenuConfig:
    case kMenuTitle:
    case kMenuGameEnd:
      return true;
    default:
      return false;
  }
}

void CSceneAdvImpl::GetRequest(std::shared_ptr<CSceneOutputBase>& request) {
  int scene = -1;
  std::string comment;
  switch (m_request) {
    case kRequestSave:
      scene = kSceneSave;
      comment = m_textWindow.GetSummary();
      break;
    case kRequestLoad:
      scene = kSceneLoad;
      break;
    case kRequestConfig:
      scene = kSceneConfig;
      break;
    case kRequestNone:
      switch (m_systemMenu.GetResult()) {
        case kMenuSave:
          scene = kSceneSave;
          comment = m_textWindow.GetSummary();
          break;
        case kMenuLoad: scene = kSceneLoad; break;
        case kMenuConfig: scene = kSceneConfig; break;
        case kMenuTitle: scene = kSceneTitle; break;
        case kMenuGameEnd: scene = kSceneGameEnd; break;
        default: break;
      }
      m_systemMenu.SetVisible(false);
      break;
    default:
      break;
  }
  if (scene < 0) return;
  request = std::make_shared<CSceneAdvOutput_Interrupt>(scene, comment);
}

void CSceneAdvImpl::Resume() {
  if (m_mode == kModeSystemMenu && m_systemMenu.GetResult() == kMenuConfig) {
    const CSystemData& data = SystemData();
    m_textWindow.SetFontFace(data.GetFontName());
    m_textWindow.SetSpeed(data.GetTextSpeed());
    m_textWindow.SetAlpha(data.GetWindowAlpha());
  }
  if (m_request == kRequestNone) {
    // Back from a scene asked for through the system menu: the menu is open again; the cursor kind pushed
    // when it first opened is still on the stack.
    OpenSystemMenu(false);
  } else {
    m_request = kRequestNone;
  }
}

}  // namespace ZelGame
