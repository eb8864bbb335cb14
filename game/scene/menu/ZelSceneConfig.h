#pragma once
// The configuration scene (scene id 2): the player's settings on two pages (sound and system; text),
// opened from the title or over the adventure scene. Volumes and switches take effect while they are
// changed and the screen mode switches at once; the rest is written into the system data when the player
// confirms (the confirm button, a right click or Escape). Cancel leaves the system data as it was. The text
// page shows a sample text revealed at the chosen text speed and followed by the other one after the
// chosen auto wait, over a preview of the message window at the chosen opacity.
#include <memory>
#include <string>
#include <vector>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "GUI/ZelGUIRadioButton.h"
#include "GUI/ZelGUISlider.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelConfigLooks.h"
#include "scene/menu/ZelMenuScene.h"
#include "platform/win32/Types.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class CSceneConfigImpl final : public CMenuScene {
 public:
  enum Control {
    kGroupVoice0 = 0,
    kGroupVoice1 = 1,
    kGroupEffects = 2,
    kGroupSkipUnread = 3,
    kGroupSkipRead = 4,
    kGroupScreenMode = 5,
    kCheckMaster = 6,
    kCheckMusic = 7,
    kCheckEffect = 8,
    kCheckVoice = 9,
    kSliderMaster = 10,
    kSliderMusic = 11,
    kSliderEffect = 12,
    kSliderVoice = 13,
    kButtonTestEffect = 14,
    kButtonTestVoice = 15,
    kButtonFontUp = 16,
    kButtonFontDown = 17,
    kSliderTextSpeed = 18,
    kSliderAutoSpeed = 19,
    kSliderOpacity = 20,
    kSliderFontScroll = 21,
    kGroupPage = 22,
    kGroupFonts = 23,
    kButtonDefaults = 24,
    kButtonCancel = 25,
    kButtonConfirm = 26,
  };
  static constexpr int kVisibleFonts = 10;
  static constexpr unsigned kSoundSample = 2;
  static const MenuButtonRow kRows[3];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  // No output: stops the sample effect, fades the sample voice out and pops the cursor kind.
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  // For tests.
  ZelSDK::CGUIControlManager& GetControls() { return m_controls; }
  int GetPage() const { return m_page; }
  int GetFirstVisibleFont() const { return m_firstFont; }
  const std::vector<std::string>& GetFontNames() const { return m_fontNames; }
  int GetSelectedFont() const { return m_fonts.GetSelected(); }
  int GetSampleIndex() const { return m_sampleIndex; }
  int GetRevealDuration() const { return m_revealDuration; }
  int GetRevealElapsed() const { return m_revealElapsed; }
  int GetCountdown() const { return m_countdown; }
  // The bytes of the current sample text shown now.
  std::string GetShownSample() const;
  const std::shared_ptr<ZelSDK::IFont>& GetSampleFont() const { return m_sampleFont; }

  // The fonts the list offers: Japanese, fixed-pitch TrueType faces, no vertical ("@") ones, in the order
  // the system reports them on the window's device context. Tests put a list of their own in its place
  // (a null function restores it).
  using FontLister = std::vector<std::string> (*)();
  static void SetFontListerForTests(FontLister lister);
  static std::vector<std::string> ListSystemFonts(plat::HWND window);

 private:
  struct Settings {
    int volume[4] = {5000, 5000, 5000, 5000};
    bool channel[4] = {true, true, true, true};
    bool voiceGroup[2] = {true, true};
    bool effects = true;
    bool skipUnread = false;
    bool skipRead = false;
    int screenMode = 2;
    int textSpeed = 5;
    int autoSlider = 25;
    int opacity = 204;
    std::string font;
  };

  void BuildControls();
  void BuildGroup(ZelSDK::CGUIRadioButton& group, int id, int x0, int x1, int y);
  void BuildCheckBox(ZelSDK::RadioButtonItem& box, int id, int x, int y);
  void BuildSlider(ZelSDK::CGUISlider& slider, int id, int x, int y, int values);
  void BuildFontList();
  void ReadSettings();
  void LoadControls();
  void Apply();
  void Defaults();
  void ApplyMutes();
  void ApplyVolume(int id);
  void EnableSoundControls();
  void EnableSkipGroup();
  void ShowPage(int page);
  void ShowScreenModes(bool shown);
  void RefreshFontList();
  void SelectFont(int index);
  void ScrollToFont(int index);
  void MakeSampleFont(const std::string& face);
  void Restart();
  void AdvanceSample();
  void DrawFrame(ZelSDK::CRenderDevice* device, const ZelSDK::Rect& rect, int alpha);
  void DrawLabel(ZelSDK::CRenderDevice* device, int x, int y, const ZelSDK::Rect& piece, uint8_t alpha);
  void DrawSoundPage(ZelSDK::CRenderDevice* device);
  void DrawTextPage(ZelSDK::CRenderDevice* device);
  bool MasterOn() const { return m_checks[0].IsChecked(); }
  unsigned SliderValue(int id) const;

  int m_page = 0;
  int m_firstFont = 0;
  int m_revealStart = 0;
  int m_revealEnd = 0;
  int m_revealDuration = 0;
  int m_revealElapsed = 0;
  int m_countdown = 0;
  int m_sampleIndex = 0;
  Settings m_settings;
  std::shared_ptr<ZelSDK::IFont> m_sampleFont;
  ZelSDK::CTextuerImage m_parts1;
  ZelSDK::CTextuerImage m_parts2;
  ZelSDK::CTextuerImage m_windowFrame;
  ZelSDK::CTextuerImage m_background;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIRadioButton m_groups[5];
  ZelSDK::RadioButtonItem m_checks[4];
  ZelSDK::CGUISlider m_volumes[4];
  ZelSDK::CGUIButton m_tests[2];
  ZelSDK::CGUIRadioButton m_screenModes;
  ZelSDK::CGUIButton m_fontUp;
  ZelSDK::CGUIButton m_fontDown;
  ZelSDK::CGUISlider m_textSliders[3];
  ZelSDK::CGUISlider m_fontScroll;
  ZelSDK::CGUIRadioButton m_pages;
  ZelSDK::CGUIRadioButton m_fonts;
  ZelSDK::CGUIButton m_buttons[3];
  std::vector<std::string> m_fontNames;
  bool m_fromTitle = false;
  bool m_screenModeOffered[3] = {false, false, false};
};

using CSceneConfig = CSceneWrapper<CSceneConfigImpl>;

}  // namespace ZelGame
