/*
 * Shows and edits the player's settings on a sound page and a text page that share one control
 * manager. Init copies the stored settings into m_settings and from there into the controls, which
 * hold the working values from then on. Changes to mutes, volumes and screen mode take effect at
 * once through OnGuiEvent, while Apply writes the other settings from the controls to the system
 * data. Confirm, the right button and Escape go through Apply; Cancel finishes without it. On the
 * text page a sample text previews speed, font and window opacity.
 */
#include "scene/menu/ZelSceneConfig.h"

#include <algorithm>
#include <cstring>

#include "Graphic/ZelRenderDevice.h"
#include "platform/gdi/Gdi.h"
#include "scene/adv/ZelFrameMesh.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

// The driver's primitive and vertex codes the frame mesh is drawn with.
constexpr int kTriangleList = 3;
constexpr int kFormatTransformedTex = 1;

constexpr const char* kParts1 = "system\\config\\parts01.png";
constexpr const char* kParts2 = "system\\config\\parts02.png";
constexpr const char* kWindowFrame = "system\\txtwin001.png";
constexpr const char* kBackground = "system\\ExtraBG.bmp";
constexpr const char* kSampleEffect = "se\\system\\Config\\ConfigSE.wav";
constexpr const char* kSampleVoice = "se\\system\\Config\\ConfigVoice.ogg";
constexpr const char* kDefaultFont = "ＭＳ ゴシック";
// AdvanceSample alternates between these two. Their length is measured in bytes, and the line
// break counts as one of them.
constexpr const char* kSamples[2] = {"テキスト表示のサンプルです", "画面中央のスクロールバーを\n移動させて調節して下さい"};

// The sliders' values: volumes 0..9999, text speed 0..50 (shown as 50 - speed), auto 0..49, opacity
// 0..254.
constexpr int kVolumeValues = 10000;
// These constants are counts, so a slider's highest value is one less.
constexpr int kTextSpeedValues = 51;
constexpr int kAutoValues = 50;
// A stored opacity of 255 is therefore clamped to 254 when the controls are loaded, and Apply
// would write 254 back.
constexpr int kOpacityValues = 255;
// The opacity of the panels behind the controls: the message window's own default.
constexpr int kPanelAlpha = 204;

const ZelSDK::Rect kTrack{125, 125, 255, 135};
const ZelSDK::Rect kThumb{175, 100, 181, 108};
const ZelSDK::Rect kScrollThumb{300, 100, 308, 108};

// A fixed label: its place on the screen and its piece in the first parts picture.
struct Label {
  int x, y;
  ZelSDK::Rect piece;
};
const Label kSoundLabels[] = {
    {46, 89, {0, 100, 100, 125}},   {47, 210, {0, 125, 100, 150}},  {258, 212, {0, 150, 100, 175}},
    {47, 336, {0, 175, 100, 200}},  {259, 356, {0, 200, 120, 225}}, {63, 354, {0, 225, 115, 250}},
    {270, 230, {0, 250, 150, 275}}, {62, 229, {0, 300, 100, 325}},  {63, 269, {0, 325, 100, 350}},
    {63, 108, {0, 350, 60, 375}},   {148, 115, {125, 150, 151, 160}}, {322, 115, {125, 175, 152, 185}},
};
// These are drawn at half strength while the master switch is off, along with the controls that
// EnableSoundControls disables.
const Label kMasterLabels[] = {
    {63, 128, {0, 375, 60, 400}},      {63, 148, {0, 400, 60, 425}},      {63, 169, {0, 425, 60, 450}},
    {148, 135, {125, 150, 151, 160}},  {148, 155, {125, 150, 151, 160}},  {148, 175, {125, 150, 151, 160}},
    {322, 135, {125, 175, 152, 185}},  {322, 155, {125, 175, 152, 185}},  {322, 175, {125, 175, 152, 185}},
    {360, 155, {125, 200, 175, 210}},  {360, 175, {125, 200, 175, 210}},
};
// These are dimmed while skipping unread text is on, because the skip-read group is then disabled.
const Label kSkipLabels[] = {
    {270, 271, {0, 275, 175, 300}},
    {293, 315, {0, 450, 130, 475}},
};
const Label kTextLabels[] = {
    {50, 90, {375, 0, 475, 25}},     {220, 163, {375, 25, 500, 50}},  {220, 207, {375, 50, 500, 75}},
    {220, 252, {375, 75, 500, 100}}, {235, 185, {100, 75, 125, 90}},  {410, 185, {125, 75, 150, 90}},
    {235, 230, {100, 75, 125, 90}},  {410, 230, {125, 75, 150, 90}},  {235, 275, {150, 75, 175, 90}},
    {410, 275, {175, 75, 200, 90}},  {55, 117, {200, 150, 362, 325}},
};
const ZelSDK::Rect kSoundFrames[] = {
    {37, 81, 457, 200}, {37, 204, 244, 324}, {37, 328, 244, 410}, {247, 204, 457, 344}, {247, 347, 457, 411},
};
const ZelSDK::Rect kTextFrame{37, 81, 457, 411};
const ZelSDK::Rect kPreviewFrame{55, 305, 440, 390};

// The five on/off groups: the x of their two items and their y.
struct GroupPlace {
  // The rows of the table follow the order of the groups in m_groups: two voice groups, effects,
  // skip unread, skip read. LoadControls lists its states in the same order, so a change here must
  // be made there too.
  int x0, x1, y;
};
const GroupPlace kGroupPlaces[5] = {{98, 150, 253}, {98, 150, 290}, {98, 150, 380}, {305, 355, 253}, {305, 355, 290}};

// Both buttons share the same pieces and stand at the right of the effect and voice volume
// sliders, whose rows are at y 160 and 180.
const MenuButtonRow kTestRows[2] = {
    {CSceneConfigImpl::kButtonTestEffect, 412, 154, 200, 100, 214, 114, 225, 100, 239, 114},
    {CSceneConfigImpl::kButtonTestVoice, 412, 174, 200, 100, 214, 114, 225, 100, 239, 114},
};

// Returns a reference so that the setter can replace the stored function. It is shared by all
// instances of the scene, and null means the system's fonts are listed.
CSceneConfigImpl::FontLister& Lister() {
  static CSceneConfigImpl::FontLister lister = nullptr;
  return lister;
}

// The enumeration's callback finds its list here (its LPARAM is too small for a pointer).
std::vector<std::string>* g_fontTarget = nullptr;

// Returning 1 keeps the enumeration going, so a rejected font is skipped without ending the list.
// Only fixed-pitch TrueType faces are kept. Names starting with '@' are the variants for vertical
// writing.
int CollectFont(const plat::ENUMLOGFONTEXA* font, const plat::NEWTEXTMETRICEXA*, plat::DWORD fontType,
                plat::LPARAM) {
  if (!g_fontTarget || !(fontType & plat::TRUETYPE_FONTTYPE)) return 1;
  // The two low bits of the field hold the pitch; the higher ones hold the font family.
  if ((font->elfLogFont.lfPitchAndFamily & 0x03) != plat::FIXED_PITCH) return 1;
  const std::string name = font->elfFullName;
  if (name.empty() || name[0] == '@') return 1;
  g_fontTarget->push_back(name);
  return 1;
}

int Clamp(int value, int low, int high) { return std::max(low, std::min(high, value)); }

}  // namespace

const MenuButtonRow CSceneConfigImpl::kRows[3] = {
    {kButtonDefaults, 253, 424, 150, 450, 240, 473, 150, 475, 240, 498},
    {kButtonCancel, 349, 424, 250, 450, 340, 473, 250, 475, 340, 498},
    {kButtonConfirm, 475, 400, 350, 450, 512, 475, 350, 475, 512, 500},
};

void CSceneConfigImpl::SetFontListerForTests(FontLister lister) { Lister() = lister; }

// Returns an empty list when no device context can be had; Init copes with that by making the
// sample font from the stored face name.
std::vector<std::string> CSceneConfigImpl::ListSystemFonts(plat::HWND window) {
  std::vector<std::string> names;
  plat::HDC dc = plat::GetDC(window);
  if (!dc) return names;
  // Only the character set is asked for, so faces are listed by their support of Shift-JIS and not
  // by name.
  plat::LOGFONTA wanted{};
  wanted.lfCharSet = static_cast<plat::BYTE>(plat::SHIFTJIS_CHARSET);
  // The target points to a local vector, so it is set just for the enumeration and cleared right
  // after it. Two enumerations must not run at the same time, because they would share this
  // pointer.
  g_fontTarget = &names;
  plat::EnumFontFamiliesExA(dc, &wanted, CollectFont, 0, 0);
  g_fontTarget = nullptr;
  plat::ReleaseDC(window, dc);
  return names;
}

// The order matters: the font list must exist before BuildControls makes one item per font, the
// controls before SelectFont and LoadControls use them, and the offered screen modes before
// ShowPage reads them.
int CSceneConfigImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                           const std::shared_ptr<CSceneInputBase>& input) {
  if (!Attach(application, wrapper)) return 1;
  // 1. Pictures and the sample effect.
  m_parts1.Load(kParts1);
  m_windowFrame.Load(kWindowFrame);
  application->GetSoundTable().Load(kSoundSample, kSampleEffect, false);
  // 2. The fonts.
  m_fontNames = Lister() ? Lister()() : ListSystemFonts(application->GetWindow().GetHandle());
  // 3. The controls of both pages.
  BuildControls();
  // 4. The settings, and the sample font of the stored face (font 0 when the face is not listed).
  ReadSettings();
  // Font 0 is chosen first as the fallback, then replaced if the stored face is found. With an
  // empty list the stored name is used directly, so the sample text still has a font.
  if (!m_fontNames.empty()) SelectFont(0);
  const auto stored = std::find(m_fontNames.begin(), m_fontNames.end(), m_settings.font);
  if (stored != m_fontNames.end())
    SelectFont(static_cast<int>(stored - m_fontNames.begin()));
  else if (m_fontNames.empty())
    MakeSampleFont(m_settings.font);
  // 5. The controls show the settings.
  LoadControls();
  // 6. Only the screen modes the video driver offers can be chosen.
  const std::shared_ptr<ZelSDK::IVideoCardDriver>& driver = application->GetRenderDevice().GetDriver();
  // Without a driver no mode is offered, and ShowScreenModes then hides all three items.
  for (int mode = 0; mode < 3; ++mode) m_screenModeOffered[mode] = driver && driver->GetDisplayFormatCode(mode) != 103;
  // 7. The first page, the first sample text, the back picture and the sample voice.
  m_firstFont = 0;
  // The list opens at its top even when the selected font lies further down; the font buttons and
  // Defaults scroll to the selection.
  m_fontScroll.SetValue(0);
  m_sampleIndex = 0;
  ShowPage(0);
  // Needs the slider values set by LoadControls, since the speed of the sample is worked out from
  // them.
  Restart();
  m_parts2.Load(kParts2);
  auto record = std::dynamic_pointer_cast<CSceneConfigInput>(input);
  // A missing record, one of another type or a value of 0 counts as coming from the title. Draw
  // then shows the scene's own background; otherwise it dims what is already on the screen.
  m_fromTitle = !record || record->value == 0;
  if (m_fromTitle) m_background.Load(kBackground);
  application->GetVoicePlayer().LoadOne(kSampleVoice);
  // Paired with PopCursorKind in GetOutput; without that call the pushed cursor would stay on the
  // stack.
  application->GetMouse().PushCursorKind(0);
  return 0;
}

// Item 0 means on and item 1 off. LoadControls, Apply, Defaults and the skip logic all depend on
// this.
void CSceneConfigImpl::BuildGroup(ZelSDK::CGUIRadioButton& group, int id, int x0, int x1, int y) {
  group.SetItemCount(2);
  const ZelSDK::Rect looks[2][3] = {{{100, 0, 143, 18}, {100, 25, 143, 43}, {100, 50, 143, 73}},
                                    {{150, 0, 192, 18}, {150, 25, 192, 43}, {150, 50, 192, 73}}};
  for (int i = 0; i < 2; ++i) {
    auto look = std::make_shared<CConfigItemLook>();
    look->Setup(kParts1, looks[i][0], looks[i][1], looks[i][2]);
    group.SetItemListener(i, std::move(look));
    group.SetItemPosition(i, i == 0 ? x0 : x1, y);
  }
  m_controls.Add(id, &group);
}

// A check box is a single radio item added on its own. Its clicks are handled as item events in
// OnGuiEvent, and not as the selection changes of a group.
void CSceneConfigImpl::BuildCheckBox(ZelSDK::RadioButtonItem& box, int id, int x, int y) {
  auto look = std::make_shared<CConfigItemLook>();
  look->Setup(kParts1, {125, 100, 136, 115}, {125, 100, 136, 115}, {150, 100, 161, 115});
  box.SetListener(std::move(look));
  box.SetPosition(x, y);
  m_controls.Add(id, &box);
}

// The value count is passed as the range, so the valid values are 0 to values - 1. The thumb's
// listener is given the slider's address, so the slider must stay where it is; here they are
// members of the scene.
void CSceneConfigImpl::BuildSlider(ZelSDK::CGUISlider& slider, int id, int x, int y, int values) {
  auto track = std::make_shared<Config_SliderListener>();
  track->SetUp(kParts1, kTrack, false, 3, 126);
  slider.SetSliderListener(std::move(track));
  auto thumb = std::make_shared<Config_SliderButtonListener>();
  thumb->SetUp(kParts1, kThumb, &slider);
  slider.SetListener(std::move(thumb));
  slider.SetRange(values);
  slider.SetPosition(x, y);
  m_controls.Add(id, &slider);
}

void CSceneConfigImpl::BuildControls() {
  BindControls(m_controls);
  // Ids and array indexes run in step from each first constant, for the groups as well as for the
  // check boxes and sliders below. SliderValue and ApplyVolume turn an id back into an index by
  // subtraction.
  for (int g = 0; g < 5; ++g) BuildGroup(m_groups[g], kGroupVoice0 + g, kGroupPlaces[g].x0, kGroupPlaces[g].x1, kGroupPlaces[g].y);
  for (int k = 0; k < 4; ++k) BuildCheckBox(m_checks[k], kCheckMaster + k, 130, 110 + 20 * k);
  for (int k = 0; k < 4; ++k) BuildSlider(m_volumes[k], kSliderMaster + k, 183, 120 + 20 * k, kVolumeValues);
  BuildButtons<Config_ButtonListener>(m_controls, m_tests, kTestRows, kParts1);

  m_screenModes.SetItemCount(3);
  const int modeX[3] = {255, 322, 387};
  const int pieceX[3] = {120, 210, 300};
  for (int i = 0; i < 3; ++i) {
    auto look = std::make_shared<CConfigItemLook>();
    // Each item is 67 wide: the second one starts at 210 and ends at 277. The hit area is set 2
    // pixels in from the left and right edges.
    const int l = pieceX[i], r = pieceX[i] + 67;
    look->Setup(kParts1, {l, 330, r, 352}, {l, 360, r, 382}, {l, 390, r, 412});
    look->SetHitRect({2, 2, 65, 19});
    m_screenModes.SetItemListener(i, std::move(look));
    m_screenModes.SetItemPosition(i, modeX[i], 380);
  }
  m_controls.Add(kGroupScreenMode, &m_screenModes);

  auto up = std::make_shared<Config_ButtonListener2>();
  up->SetUp(kParts1, {0, 500, 12, 512}, {250, 100, 259, 109});
  m_fontUp.SetListener(std::move(up));
  m_fontUp.SetPosition(206, 119);
  m_controls.Add(kButtonFontUp, &m_fontUp);
  auto down = std::make_shared<Config_ButtonListener2>();
  down->SetUp(kParts1, {0, 500, 12, 512}, {275, 100, 284, 109});
  m_fontDown.SetListener(std::move(down));
  m_fontDown.SetPosition(206, 283);
  m_controls.Add(kButtonFontDown, &m_fontDown);

  BuildSlider(m_textSliders[0], kSliderTextSpeed, 273, 192, kTextSpeedValues);
  BuildSlider(m_textSliders[1], kSliderAutoSpeed, 273, 237, kAutoValues);
  BuildSlider(m_textSliders[2], kSliderOpacity, 273, 282, kOpacityValues);

  auto scrollTrack = std::make_shared<Config_SliderListener>();
  scrollTrack->SetUp(std::string(), {0, 0, 0, 0}, true, 0, 144);
  m_fontScroll.SetSliderListener(std::move(scrollTrack));
  auto scrollThumb = std::make_shared<Config_SliderButtonListener>();
  scrollThumb->SetUp(kParts1, kScrollThumb, &m_fontScroll);
  m_fontScroll.SetListener(std::move(scrollThumb));
  // One value for each possible first row: 30 fonts give 21 values, 0 to 20. The lower limit of 1
  // keeps a short or empty list from giving a zero or negative range.
  m_fontScroll.SetRange(std::max(static_cast<int>(m_fontNames.size()) - 9, 1));
  m_fontScroll.SetPosition(211, 132);
  m_controls.Add(kSliderFontScroll, &m_fontScroll);

  m_pages.SetItemCount(2);
  for (int i = 0; i < 2; ++i) {
    auto look = std::make_shared<CConfigItemLook>();
    // The second tab's three looks lie 100 pixels below those of the first.
    const int t = 100 * i;
    look->Setup(kParts1, {375, 100 + t, 468, 124 + t}, {375, 125 + t, 468, 149 + t}, {375, 150 + t, 468, 179 + t});
    m_pages.SetItemListener(i, std::move(look));
    m_pages.SetItemPosition(i, i == 0 ? 60 : 155, 422);
  }
  m_pages.Select(0);
  m_controls.Add(kGroupPage, &m_pages);

  BuildFontList();
  // These buttons and the page tabs are left alone by ShowPage, so they stay usable on both pages.
  BuildButtons<Config_ButtonListener>(m_controls, m_buttons, kRows, kParts1);

  // The text page starts hidden.
  for (ZelSDK::CGUIControl* c : std::initializer_list<ZelSDK::CGUIControl*>{
           &m_fontUp, &m_fontDown, &m_textSliders[0], &m_textSliders[1], &m_textSliders[2], &m_fontScroll, &m_fonts})
    c->SetState(false, false);
}

// An item's index is also its index in m_fontNames, which SelectFont and Apply rely on. The items
// get their places later, in RefreshFontList.
void CSceneConfigImpl::BuildFontList() {
  const int count = static_cast<int>(m_fontNames.size());
  m_fonts.SetItemCount(count);
  for (int i = 0; i < count; ++i)
    m_fonts.SetItemListener(i, std::make_shared<CFontCheckButtonListener>(m_application->GetRenderDevice(), m_fontNames[size_t(i)]));
  m_controls.Add(kGroupFonts, &m_fonts);
}

void CSceneConfigImpl::ReadSettings() {
  const CSystemData& data = m_application->GetSystemData();
  Settings& s = m_settings;
  for (int c = 0; c < 4; ++c) {
    s.volume[c] = data.GetVolume(c);
    s.channel[c] = data.IsChannelEnabled(c);
  }
  for (int g = 0; g < 2; ++g) s.voiceGroup[g] = data.IsVoiceGroupEnabled(g);
  s.effects = data.GetEffectsEnabled();
  s.skipUnread = data.GetSkipUnread();
  s.skipRead = data.GetSkipReadText();
  s.screenMode = data.GetScreenMode();
  s.textSpeed = data.GetTextSpeed();
  // This one is already turned into a slider value, while textSpeed is kept as stored and is
  // reversed only in LoadControls.
  s.autoSlider = 50 - data.GetAutoSpeed();
  s.opacity = data.GetWindowAlpha();
  s.font = data.GetFontName();
}

void CSceneConfigImpl::LoadControls() {
  const Settings& s = m_settings;
  const bool on[5] = {s.voiceGroup[0], s.voiceGroup[1], s.effects, s.skipUnread, s.skipRead};
  for (int g = 0; g < 5; ++g) m_groups[g].Select(on[g] ? 0 : 1);
  // A stored mode outside 0 to 2 selects the first item.
  m_screenModes.Select(s.screenMode >= 0 && s.screenMode <= 2 ? s.screenMode : 0);
  for (int c = 0; c < 4; ++c) {
    m_checks[c].SetChecked(s.channel[c]);
    // SetValue takes an unsigned number, so a negative value must be clamped before the cast or it
    // would become a huge one.
    m_volumes[c].SetValue(static_cast<unsigned>(Clamp(s.volume[c], 0, kVolumeValues - 1)));
  }
  // A damaged record's values are brought into the sliders' ranges.
  m_textSliders[0].SetValue(static_cast<unsigned>(Clamp(50 - s.textSpeed, 0, kTextSpeedValues - 1)));
  m_textSliders[1].SetValue(static_cast<unsigned>(Clamp(s.autoSlider, 0, kAutoValues - 1)));
  m_textSliders[2].SetValue(static_cast<unsigned>(Clamp(s.opacity, 0, kOpacityValues - 1)));
  const auto stored = std::find(m_fontNames.begin(), m_fontNames.end(), s.font);
  // A face that is not listed leaves the selection made in Init.
  if (stored != m_fontNames.end()) m_fonts.Select(static_cast<int>(stored - m_fontNames.begin()));
  EnableSoundControls();
  EnableSkipGroup();
}

// Accepts the four volume ids and the three text slider ids, which must each be consecutive. Other
// ids are not checked and would index outside the arrays, so the font scroll bar must be read
// directly.
unsigned CSceneConfigImpl::SliderValue(int id) const {
  if (id >= kSliderMaster && id <= kSliderVoice) return m_volumes[id - kSliderMaster].GetValue();
  return m_textSliders[id - kSliderTextSpeed].GetValue();
}

// The screen mode is not written here, because choosing one already goes to SetDisplayMode.
void CSceneConfigImpl::Apply() {
  CSystemData& data = m_application->GetSystemData();
  for (int g = 0; g < 2; ++g) data.SetVoiceGroupEnabled(g, m_groups[g].GetSelected() == 0);
  data.SetEffectsEnabled(m_groups[kGroupEffects].GetSelected() == 0);
  data.SetSkipUnread(m_groups[kGroupSkipUnread].GetSelected() == 0);
  data.SetSkipReadText(m_groups[kGroupSkipRead].GetSelected() == 0);
  for (int c = 0; c < 4; ++c) {
    data.SetChannelEnabled(c, m_checks[c].IsChecked());
    data.SetVolume(c, static_cast<int>(m_volumes[c].GetValue()));
  }
  // Reverses the sliders again: a text slider at 45 stores speed 5. The auto slider ends at 49, so
  // the stored auto speed lies between 1 and 50.
  data.SetTextSpeed(50 - static_cast<int>(SliderValue(kSliderTextSpeed)));
  data.SetAutoSpeed(50 - static_cast<int>(SliderValue(kSliderAutoSpeed)));
  data.SetWindowAlpha(static_cast<int>(SliderValue(kSliderOpacity)));
  const int font = m_fonts.GetSelected();
  // Without a valid selection, for example with an empty list, the stored font name is kept.
  if (font >= 0 && font < static_cast<int>(m_fontNames.size())) data.SetFontName(m_fontNames[size_t(font)]);
  // Ends the scene without a sound, so each caller plays its own.
  if (m_wrapper) m_wrapper->SetFinished();
}

// Changes the controls and the sample only; nothing is stored until Apply. The caller must run
// ApplyMutes and ApplyVolume afterwards to make the new sound settings audible. The screen mode
// stays as it is.
void CSceneConfigImpl::Defaults() {
  // The first three groups, the two voice groups and the effects, are switched on; both skip
  // groups are switched off.
  for (int g = 0; g < 3; ++g) m_groups[g].Select(0);
  m_groups[kGroupSkipUnread].Select(1);
  m_groups[kGroupSkipRead].Select(1);
  for (int c = 0; c < 4; ++c) {
    m_checks[c].SetChecked(true);
    m_volumes[c].SetValue(5000);
  }
  // In stored terms these three are text speed 5, auto speed 25 and window opacity 204.
  m_textSliders[0].SetValue(45);
  m_textSliders[1].SetValue(25);
  m_textSliders[2].SetValue(204);
  // If the default face is not installed, the current font stays selected.
  const auto face = std::find(m_fontNames.begin(), m_fontNames.end(), std::string(kDefaultFont));
  if (face != m_fontNames.end()) {
    SelectFont(static_cast<int>(face - m_fontNames.begin()));
    ScrollToFont(m_fonts.GetSelected());
  }
  EnableSoundControls();
  EnableSkipGroup();
  Restart();
}

// Index 1 is music, 2 effects and 3 voice. The master switch silences all three whatever their own
// boxes say, and the boxes keep their state for when it is turned on again. The voice player is
// paused where the others are muted.
void CSceneConfigImpl::ApplyMutes() {
  const bool master = MasterOn();
  m_application->GetBGMChannel().SetMute(!master || !m_checks[1].IsChecked());
  m_application->GetSoundTable().SetMute(!master || !m_checks[2].IsChecked());
  m_application->GetVoicePlayer().SetPause(!master || !m_checks[3].IsChecked());
}

// The master slider sets the mixer volume, while the other three set the volume of their own
// player, so the two levels are kept separate.
void CSceneConfigImpl::ApplyVolume(int id) {
  const int value = static_cast<int>(m_volumes[id - kSliderMaster].GetValue());
  switch (id) {
    case kSliderMaster: m_application->GetMixerVolume().SetVolume(0, value); break;
    case kSliderMusic: m_application->GetBGMChannel().SetVolume(value); break;
    case kSliderEffect: m_application->GetSoundTable().SetVolume(value); break;
    case kSliderVoice: m_application->GetVoicePlayer().SetVolume(value); break;
    default: break;
  }
}

void CSceneConfigImpl::EnableSoundControls() {
  // On the text page these controls are hidden and must stay disabled; ShowPage calls this again
  // when the sound page returns.
  if (m_page != 0) return;
  const bool on = MasterOn();
  // Starts at 1 so that the master's own box and slider stay usable while it is off.
  for (int c = 1; c < 4; ++c) {
    m_checks[c].SetEnabled(on);
    m_volumes[c].SetEnabled(on);
  }
  for (auto& b : m_tests) b.SetEnabled(on);
}

void CSceneConfigImpl::EnableSkipGroup() {
  if (m_page != 0) return;
  // Skipping read text can be chosen only while skipping unread text is off, which is item 1.
  m_groups[kGroupSkipRead].SetEnabled(m_groups[kGroupSkipUnread].GetSelected() == 1);
}

// The group is set first and its items after it, so that a mode the driver does not offer ends up
// hidden and disabled even when the group is shown.
void CSceneConfigImpl::ShowScreenModes(bool shown) {
  m_screenModes.SetState(shown, shown);
  for (int mode = 0; mode < 3; ++mode) {
    const bool offered = shown && m_screenModeOffered[mode];
    m_screenModes.SetItemState(mode, offered, offered);
  }
}

void CSceneConfigImpl::ShowPage(int page) {
  // Must be set first: RefreshFontList, EnableSoundControls and EnableSkipGroup all look at
  // m_page.
  m_page = page;
  const bool sound = page == 0;
  // This enables every control of the sound page at once. The two calls at the end then disable
  // those ruled out by the master switch or the skip setting, so they must come after it.
  for (auto& g : m_groups) g.SetState(sound, sound);
  for (auto& c : m_checks) c.SetState(sound, sound);
  for (auto& v : m_volumes) v.SetState(sound, sound);
  for (auto& t : m_tests) t.SetState(sound, sound);
  ShowScreenModes(sound);
  for (auto& s : m_textSliders) s.SetState(!sound, !sound);
  m_fontUp.SetState(!sound, !sound);
  m_fontDown.SetState(!sound, !sound);
  m_fonts.SetState(!sound, !sound);
  // The scroll bar appears only when there are more fonts than visible rows.
  const bool scrolls = !sound && static_cast<int>(m_fontNames.size()) > kVisibleFonts;
  m_fontScroll.SetState(scrolls, scrolls);
  RefreshFontList();
  EnableSoundControls();
  EnableSkipGroup();
}

// Only a window of kVisibleFonts items from m_firstFont is shown. With m_firstFont at 5, font 7 is
// in row 2 and stands at y 155. On the sound page every item is hidden.
void CSceneConfigImpl::RefreshFontList() {
  const int count = static_cast<int>(m_fontNames.size());
  for (int i = 0; i < count; ++i) {
    const int row = i - m_firstFont;
    const bool shown = m_page == 1 && row >= 0 && row < kVisibleFonts;
    if (shown) m_fonts.SetItemPosition(i, 60, 125 + 15 * row);
    m_fonts.SetItemState(i, shown, shown);
  }
}

// Ignores an index outside the list. It does not scroll, so a caller that may pick a font out of
// view must call ScrollToFont as well.
void CSceneConfigImpl::SelectFont(int index) {
  if (index < 0 || index >= static_cast<int>(m_fontNames.size())) return;
  m_fonts.Select(index);
  MakeSampleFont(m_fontNames[size_t(index)]);
}

// Scrolls no further than needed: a font above the window becomes its first row, one below it the
// last, and a visible one moves nothing.
void CSceneConfigImpl::ScrollToFont(int index) {
  const int count = static_cast<int>(m_fontNames.size());
  if (index >= 0 && index < count) {
    if (index < m_firstFont) m_firstFont = index;
    if (index >= m_firstFont + kVisibleFonts) m_firstFont = index - (kVisibleFonts - 1);
  }
  // Keeps the last page of the list full, and gives 0 when all fonts fit or there are none.
  m_firstFont = Clamp(m_firstFont, 0, std::max(count - kVisibleFonts, 0));
  m_fontScroll.SetValue(static_cast<unsigned>(m_firstFont));
  RefreshFontList();
}

void CSceneConfigImpl::MakeSampleFont(const std::string& face) {
  m_application->GetRenderDevice().CreateFont(m_sampleFont, face, 12, 24);
}

// Times are counted in updates. For 26 bytes with the text slider at 45, the speed is 5 and the
// text takes 130 updates. With the auto slider at 25, the countdown is 130 - 25 + 80 = 185, so the
// full text stands for 55 more. A text slider at 50 gives a duration of 0.
void CSceneConfigImpl::Restart() {
  m_revealStart = 0;
  m_revealEnd = static_cast<int>(std::strlen(kSamples[m_sampleIndex]));
  const int speed = 50 - static_cast<int>(SliderValue(kSliderTextSpeed));
  m_revealDuration = m_revealEnd * speed;
  m_revealElapsed = 0;
  m_countdown = m_revealDuration - static_cast<int>(SliderValue(kSliderAutoSpeed)) + 80;
}

// Called once per update. Returning while the text is still appearing means the other sample never
// comes before this one is complete. The auto slider ends at 49, so at least 31 updates remain
// after that.
void CSceneConfigImpl::AdvanceSample() {
  if (m_countdown > 0) --m_countdown;
  if (m_revealElapsed < m_revealDuration) {
    ++m_revealElapsed;
    return;
  }
  if (m_countdown <= 0) {
    m_sampleIndex = 1 - m_sampleIndex;
    Restart();
  }
}

std::string CSceneConfigImpl::GetShownSample() const {
  const std::string text = kSamples[m_sampleIndex];
  // A duration of 0 means the whole text at once, and this also avoids dividing by zero below.
  if (m_revealDuration <= 0) return text;
  // Multiplies before dividing to keep the fraction: 65 of 130 updates for 26 bytes give 13, which
  // falls in the middle of the seventh double-byte character.
  const int bytes = m_revealStart + (m_revealEnd - m_revealStart) * m_revealElapsed / m_revealDuration;
  // Half a double-byte character is not drawn.
  return CutSJIS(text, static_cast<size_t>(std::max(bytes, 0)));
}

// Produces no record and leaves output as it is. It serves as the clean-up of Init: it stops both
// samples and takes back the pushed cursor, so it has to run once for each successful Init.
void CSceneConfigImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  (void)output;
  if (!m_application) return;
  m_application->GetSoundTable().Stop(kSoundSample);
  m_application->GetVoicePlayer().FadeOut(0);
  m_application->GetMouse().PopCursorKind();
}

void CSceneConfigImpl::Update() {
  if (!m_application) return;
  // The right button and Escape keep the changes, unlike the Cancel button, although they play the
  // same sound.
  if (IsRightPressed() || IsKeyPressed(kKeyEscape)) {
    Apply();
    PlaySound(kSoundCancel);
    return;
  }
  // The group follows the stored screen mode on each update, so it also shows a mode that was
  // changed by other means than its own items.
  const int stored = m_application->GetSystemData().GetScreenMode();
  if (stored != m_screenModes.GetSelected()) m_screenModes.Select(stored);
  m_controls.Update();
  // The sample stands still while the sound page is shown and goes on from the same point
  // afterwards.
  if (m_page == 1) AdvanceSample();
}

void CSceneConfigImpl::OnGuiEvent(int id, int event) {
  if (!m_application) return;
  switch (event) {
    case ZelSDK::kGUIEventSelectionChanged:
      if (id == kGroupSkipUnread) EnableSkipGroup();
      // The mode is switched at once, without waiting for Confirm.
      if (id == kGroupScreenMode) m_application->SetDisplayMode(m_screenModes.GetSelected(), false);
      if (id == kGroupPage) ShowPage(m_pages.GetSelected());
      if (id == kGroupFonts) SelectFont(m_fonts.GetSelected());
      PlaySound(kSoundDecide);
      return;
    case ZelSDK::kGUIEventItemClicked:
      // Only the four check boxes are handled here; item clicks from other controls are ignored.
      if (id < kCheckMaster || id > kCheckVoice) return;
      ApplyMutes();
      if (id == kCheckMaster) EnableSoundControls();
      PlaySound(kSoundDecide);
      return;
    case ZelSDK::kGUIEventValueChanged:
      // Volumes follow the slider while it moves. Opacity needs no case of its own, because
      // DrawTextPage reads that slider on each draw.
      if (id >= kSliderMaster && id <= kSliderVoice) ApplyVolume(id);
      // Both speeds go into the durations that Restart works out, so the sample begins again to
      // show the new value.
      if (id == kSliderTextSpeed || id == kSliderAutoSpeed) Restart();
      if (id == kSliderFontScroll) {
        m_firstFont = static_cast<int>(m_fontScroll.GetValue());
        RefreshFontList();
      }
      return;
    case ZelSDK::kGUIEventClick:
      break;
    default:
      return;
  }
  switch (id) {
    case kButtonTestEffect:
      PlaySound(kSoundSample);
      break;
    case kButtonTestVoice:
      // Index 0 is the sample voice loaded in Init.
      m_application->GetVoicePlayer().Play(0);
      break;
    case kButtonFontUp:
      // At the top of the list the selection stays, but the list still scrolls back to it if it
      // was moved out of view.
      if (m_fonts.GetSelected() > 0) SelectFont(m_fonts.GetSelected() - 1);
      ScrollToFont(m_fonts.GetSelected());
      PlaySound(kSoundDecide);
      break;
    case kButtonFontDown:
      if (m_fonts.GetSelected() + 1 < static_cast<int>(m_fontNames.size())) SelectFont(m_fonts.GetSelected() + 1);
      ScrollToFont(m_fonts.GetSelected());
      PlaySound(kSoundDecide);
      break;
    case kButtonDefaults:
      Defaults();
      // Defaults changes only the controls, so the mutes and all four volumes are passed on to the
      // players here.
      ApplyMutes();
      for (int v = kSliderMaster; v <= kSliderVoice; ++v) ApplyVolume(v);
      PlaySound(kSoundDecide);
      break;
    case kButtonCancel:
      Finish(kSoundCancel);
      break;
    case kButtonConfirm:
      Apply();
      PlaySound(kSoundCancel);
      break;
    default:
      break;
  }
}

// --- drawing

void CSceneConfigImpl::DrawFrame(ZelSDK::CRenderDevice* device, const ZelSDK::Rect& rect, int alpha) {
  const std::shared_ptr<ZelSDK::IVideoCardDriver>& driver = device->GetDriver();
  // Without a driver or a loaded frame picture the panel is left out, and the labels are still
  // drawn.
  if (!driver || !m_windowFrame.GetTextuerBuffer()) return;
  ZelSDK::Viewport screen;
  device->GetScreenViewport(screen);
  // The vertices go straight to the driver in final screen positions, so the viewport's origin has
  // to be added here.
  const ZelSDK::Rect onScreen{screen.left + rect.left, screen.top + rect.top, screen.left + rect.right,
                              screen.top + rect.bottom};
  FrameVertex vertices[kFrameVertexCount];
  uint16_t indices[kFrameIndexCount];
  BuildFrameMesh(vertices, indices, onScreen, alpha,
                 ZelSDK::Point{m_windowFrame.GetWidth(), m_windowFrame.GetHeight()});
  driver->SetTexture(0, m_windowFrame.GetTextuerBuffer().get());
  driver->SetVertexFormat(kFormatTransformedTex);
  // The driver is told the number of triangles, which is a third of the number of indices.
  driver->DrawIndexedPrimitiveUP(kTriangleList, 0, kFrameVertexCount, vertices, sizeof(FrameVertex),
                                 kFrameIndexCount / 3, indices, sizeof(uint16_t));
}

void CSceneConfigImpl::DrawLabel(ZelSDK::CRenderDevice* device, int x, int y, const ZelSDK::Rect& piece,
                                 uint8_t alpha) {
  device->DrawTexture({static_cast<float>(x), static_cast<float>(y)}, m_parts1, piece, {0.0f, 0.0f}, alpha);
}

void CSceneConfigImpl::DrawSoundPage(ZelSDK::CRenderDevice* device) {
  for (const ZelSDK::Rect& frame : kSoundFrames) DrawFrame(device, frame, kPanelAlpha);
  for (const Label& l : kSoundLabels) DrawLabel(device, l.x, l.y, l.piece, 255);
  // Half strength matches the disabled state of the boxes, sliders and test buttons under the
  // master switch.
  const uint8_t master = MasterOn() ? 255 : 128;
  for (const Label& l : kMasterLabels) DrawLabel(device, l.x, l.y, l.piece, master);
  const uint8_t skip = m_groups[kGroupSkipUnread].GetSelected() != 0 ? 255 : 128;
  for (const Label& l : kSkipLabels) DrawLabel(device, l.x, l.y, l.piece, skip);
}

void CSceneConfigImpl::DrawTextPage(ZelSDK::CRenderDevice* device) {
  DrawFrame(device, kTextFrame, kPanelAlpha);
  for (const Label& l : kTextLabels) DrawLabel(device, l.x, l.y, l.piece, 255);
  const int opacity = static_cast<int>(SliderValue(kSliderOpacity));
  // Opacity 0 skips the frame entirely, and the sample text is then drawn straight onto the panel.
  if (opacity != 0) DrawFrame(device, kPreviewFrame, opacity);
  device->DrawText({90.0f, 325.0f}, m_sampleFont, ZelSDK::Color{255, 255, 255, 255}, GetShownSample(), -1, 0);
}

void CSceneConfigImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application || !device) return;
  if (m_fromTitle)
    DrawScreenPicture(device, m_background);
  else
    DimScreen(device);
  // Both strips are 512 wide and stretched by 1.25 to 640. The lower one starts at 432 and is 48
  // high, so it ends at 480.
  device->DrawTextureScale({0.0f, 0.0f}, m_parts2, {0, 0, 512, 64}, {1.25f, 1.0f}, {0.0f, 0.0f}, 255);
  device->DrawTextureScale({0.0f, 432.0f}, m_parts2, {0, 75, 512, 123}, {1.25f, 1.0f}, {0.0f, 0.0f}, 255);
  if (m_page == 0)
    DrawSoundPage(device);
  else
    DrawTextPage(device);
  // The controls come last so that they lie over the panels and labels.
  m_controls.Draw(device);
}

}  // namespace ZelGame
