/*
 * Binds each script tag to its handler through two constant tables, one per edition, and turns the
 * edition's table into two lookups. A tag read from the script goes to LookupCommandCode, the code
 * it gives goes to Row, and the row supplies the handler, the required argument count and the
 * timer flag. Build has to run first: until then both maps are empty, every tag gives 0 and every
 * code gives null. Codes belong to one table only ("<Text>" is 6 in the second edition and 5 in
 * the first), so a code must be looked up in the map it came from. The maps point into the
 * constant tables and own none of the rows.
 */
#include "scene/adv/ZelAdvCommandTable.h"

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"

namespace ZelGame {
namespace {

// {tag, code, required arguments, restarts the frame timer, handler} in the stored order: "<Font>" is
// stored before "<Wait>".
const AdvCommandRow kSecondEditionRows[] = {
    {"<TEXTWINDOW>", 1, 1, false, &CAdvCommands::TextWindow},
    {"<TEXTSPEED>", 2, 1, false, &CAdvCommands::TextSpeed},
    {"<LW>", 3, 0, false, &CAdvCommands::LW},
    {"<PW>", 4, 0, false, &CAdvCommands::PW},
    {"<NW>", 5, 0, false, &CAdvCommands::NW},
    {"<Text>", 6, 0, false, &CAdvCommands::Text},
    {"<Name>", 7, 0, false, &CAdvCommands::Name},
    {"<LoadBG>", 8, 2, true, &CAdvCommands::LoadBG},
    {"<LoadBG2>", 9, 2, true, &CAdvCommands::LoadBG2},
    {"<Load>", 10, 2, true, &CAdvCommands::LoadBG},
    {"<LoadAnimation>", 11, 3, true, &CAdvCommands::LoadAnimation},
    {"<Create>", 12, 6, false, &CAdvCommands::Create},
    {"<SnapShot>", 13, 1, true, &CAdvCommands::SnapShot},
    {"<SpriteLoad>", 14, 2, true, &CAdvCommands::SpriteLoad},
    {"<SpriteChange>", 15, 2, false, &CAdvCommands::SpriteChange},
    {"<SetBGMask>", 16, 2, false, &CAdvCommands::SetBGMask},
    {"<ZanzoBegin>", 17, 3, false, &CAdvCommands::ZanzoBegin},
    {"<ZanzoEnd>", 18, 1, false, &CAdvCommands::ZanzoEnd},
    {"<Effect>", 19, 2, true, &CAdvCommands::Effect},
    {"<Blur>", 20, 1, true, &CAdvCommands::Blur},
    {"<BlurAlpha>", 21, 2, false, &CAdvCommands::BlurAlpha},
    {"<Yugami>", 22, 4, true, &CAdvCommands::Yugami},
    {"<YugamiEnd>", 23, 1, false, &CAdvCommands::YugamiEnd},
    {"<YugamiSpeed>", 24, 2, false, &CAdvCommands::YugamiSpeed},
    {"<WaveBegin>", 25, 1, true, &CAdvCommands::WaveBegin},
    {"<WavePos>", 26, 3, false, &CAdvCommands::WavePos},
    {"<WaveAlpha>", 27, 2, false, &CAdvCommands::WaveAlpha},
    {"<WaveEnd>", 28, 0, false, &CAdvCommands::WaveEnd},
    {"<Erase>", 29, 3, false, &CAdvCommands::Erase},
    {"<Offset>", 30, 3, false, &CAdvCommands::Offset},
    {"<Scroll>", 31, 3, false, &CAdvCommands::Scroll},
    {"<ScrollEx>", 32, 3, false, &CAdvCommands::ScrollEx},
    {"<Scale>", 33, 3, false, &CAdvCommands::Scale},
    {"<ColorR>", 34, 3, false, &CAdvCommands::ColorR},
    {"<ColorG>", 35, 3, false, &CAdvCommands::ColorG},
    {"<ColorB>", 36, 3, false, &CAdvCommands::ColorB},
    {"<Alpha>", 37, 3, false, &CAdvCommands::Alpha},
    {"<Rotate>", 38, 5, false, &CAdvCommands::Rotate},
    {"<DefaultRotate>", 39, 5, false, &CAdvCommands::DefaultRotate},
    {"<BltMode>", 40, 2, false, &CAdvCommands::BltMode},
    {"<LayerReset>", 41, 1, false, &CAdvCommands::LayerReset},
    {"<LayerSkip>", 42, 2, false, &CAdvCommands::LayerSkip},
    {"<LayerState>", 43, 3, false, &CAdvCommands::LayerState},
    {"<EyeAnim>", 44, 2, false, &CAdvCommands::EyeAnim},
    {"<EyeBlink>", 45, 1, false, &CAdvCommands::EyeBlink},
    {"<Camera>", 46, 1, false, &CAdvCommands::Camera},
    {"<Voice>", 47, 2, false, &CAdvCommands::Voice},
    {"<VoiceLoad>", 48, 0, false, &CAdvCommands::VoiceLoad},
    {"<VoicePlay>", 49, 0, false, &CAdvCommands::VoicePlay},
    {"<BgmPlay>", 50, 1, false, &CAdvCommands::BgmPlay},
    {"<BgmStop>", 51, 0, false, &CAdvCommands::BgmStop},
    {"<BgmFade>", 52, 1, false, &CAdvCommands::BgmFade},
    {"<BgmVolume>", 53, 2, false, &CAdvCommands::BgmVolume},
    {"<SELoad>", 54, 2, true, &CAdvCommands::SELoad},
    {"<SEStream>", 55, 2, true, &CAdvCommands::SEStream},
    {"<SEPlay>", 56, 2, false, &CAdvCommands::SEPlay},
    {"<SEStop>", 57, 1, false, &CAdvCommands::SEStop},
    {"<SEFadeIn>", 58, 2, false, &CAdvCommands::SEFadeIn},
    {"<SEFadeOut>", 59, 2, false, &CAdvCommands::SEFadeOut},
    {"<SEVolume>", 60, 3, false, &CAdvCommands::SEVolume},
    {"<Calc>", 61, 2, false, &CAdvCommands::Calc},
    {"<If>", 62, 1, false, &CAdvCommands::If},
    {"<EndIf>", 63, 0, false, &CAdvCommands::EndIf},
    {"<MenuStart>", 64, 0, false, &CAdvCommands::MenuStart},
    {"<MenuAdd>", 65, 0, false, &CAdvCommands::MenuAdd},
    {"<MenuEnd>", 66, 0, false, &CAdvCommands::MenuEnd},
    {"<Jump>", 67, 1, false, &CAdvCommands::Jump},
    {"<Label>", 68, 0, false, &CAdvCommands::Label},
    {"<Exit>", 69, 0, false, &CAdvCommands::Exit},
    {"<Font>", 71, 2, false, &CAdvCommands::Font},
    {"<Wait>", 70, 1, false, &CAdvCommands::Wait},
    {"<LoadCache>", 72, 1, false, &CAdvCommands::LoadCache},
    {"<MemoryFlag>", 73, 1, false, &CAdvCommands::MemoryFlag},
    {"<EndingMode>", 74, 1, false, &CAdvCommands::EndingMode},
    {"<ThreadEffect>", 75, 1, false, &CAdvCommands::ThreadEffect},
    {"<ThreadLoad>", 76, 1, false, &CAdvCommands::ThreadLoad},
    {"<ThreadClear>", 77, 0, false, &CAdvCommands::ThreadClear},
    {"<ThreadWait>", 78, 0, false, &CAdvCommands::ThreadWait},
};

// The first edition: its own codes 1 to 73; "<LayerEffect>" does nothing.
const AdvCommandRow kFirstEditionRows[] = {
    {"<TEXTWINDOW>", 1, 1, false, &CAdvCommands::TextWindow},
    {"<TEXTSPEED>", 2, 1, false, &CAdvCommands::TextSpeed},
    {"<LW>", 3, 0, false, &CAdvCommands::LW},
    {"<PW>", 4, 0, false, &CAdvCommands::PW},
    {"<Text>", 5, 0, false, &CAdvCommands::Text},
    {"<Name>", 6, 0, false, &CAdvCommands::Name},
    {"<LoadBG>", 7, 2, true, &CAdvCommands::LoadBG},
    {"<Load>", 8, 2, true, &CAdvCommands::LoadBG},
    {"<LoadAnimation>", 9, 3, true, &CAdvCommands::LoadAnimation},
    {"<Create>", 10, 6, false, &CAdvCommands::Create},
    {"<SnapShot>", 11, 1, true, &CAdvCommands::SnapShot},
    {"<SpriteLoad>", 12, 2, true, &CAdvCommands::SpriteLoad},
    {"<SpriteChange>", 13, 2, false, &CAdvCommands::SpriteChange},
    {"<SetBGMask>", 14, 2, false, &CAdvCommands::SetBGMask},
    {"<ZanzoBegin>", 15, 3, false, &CAdvCommands::ZanzoBegin},
    {"<ZanzoEnd>", 16, 1, false, &CAdvCommands::ZanzoEnd},
    {"<Effect>", 17, 2, true, &CAdvCommands::Effect},
    {"<Blur>", 18, 1, true, &CAdvCommands::Blur},
    {"<BlurAlpha>", 19, 2, false, &CAdvCommands::BlurAlpha},
    {"<Yugami>", 20, 4, true, &CAdvCommands::Yugami},
    {"<YugamiEnd>", 21, 1, false, &CAdvCommands::YugamiEnd},
    {"<YugamiSpeed>", 22, 2, false, &CAdvCommands::YugamiSpeed},
    {"<WaveBegin>", 23, 1, true, &CAdvCommands::WaveBegin},
    {"<WavePos>", 24, 3, false, &CAdvCommands::WavePos},
    {"<WaveAlpha>", 25, 2, false, &CAdvCommands::WaveAlpha},
    {"<WaveEnd>", 26, 0, false, &CAdvCommands::WaveEnd},
    {"<Erase>", 27, 3, false, &CAdvCommands::Erase},
    {"<Offset>", 28, 3, false, &CAdvCommands::Offset},
    {"<Scroll>", 29, 3, false, &CAdvCommands::Scroll},
    {"<ScrollEx>", 30, 3, false, &CAdvCommands::ScrollEx},
    {"<Scale>", 31, 3, false, &CAdvCommands::Scale},
    {"<ColorR>", 32, 3, false, &CAdvCommands::ColorR},
    {"<ColorG>", 33, 3, false, &CAdvCommands::ColorG},
    {"<ColorB>", 34, 3, false, &CAdvCommands::ColorB},
    {"<Alpha>", 35, 3, false, &CAdvCommands::Alpha},
    {"<Rotate>", 36, 5, false, &CAdvCommands::Rotate},
    {"<DefaultRotate>", 37, 5, false, &CAdvCommands::DefaultRotate},
    {"<BltMode>", 38, 2, false, &CAdvCommands::BltMode},
    {"<LayerReset>", 39, 1, false, &CAdvCommands::LayerReset},
    {"<LayerSkip>", 40, 2, false, &CAdvCommands::LayerSkip},
    {"<LayerState>", 41, 3, false, &CAdvCommands::LayerState},
    {"<LayerEffect>", 42, 0, false, &CAdvCommands::Nothing},
    {"<Camera>", 43, 1, false, &CAdvCommands::Camera},
    {"<Voice>", 44, 2, false, &CAdvCommands::Voice},
    {"<VoiceLoad>", 45, 0, false, &CAdvCommands::VoiceLoad},
    {"<VoicePlay>", 46, 0, false, &CAdvCommands::VoicePlay},
    {"<BgmPlay>", 47, 1, false, &CAdvCommands::BgmPlay},
    {"<BgmStop>", 48, 0, false, &CAdvCommands::BgmStop},
    {"<BgmFade>", 49, 1, false, &CAdvCommands::BgmFade},
    {"<BgmVolume>", 50, 2, false, &CAdvCommands::BgmVolume},
    {"<SELoad>", 51, 2, true, &CAdvCommands::SELoad},
    {"<SEStream>", 52, 2, true, &CAdvCommands::SEStream},
    {"<SEPlay>", 53, 2, false, &CAdvCommands::SEPlay},
    {"<SEStop>", 54, 1, false, &CAdvCommands::SEStop},
    {"<SEFadeIn>", 55, 2, false, &CAdvCommands::SEFadeIn},
    {"<SEFadeOut>", 56, 2, false, &CAdvCommands::SEFadeOut},
    {"<SEVolume>", 57, 3, false, &CAdvCommands::SEVolume},
    {"<Calc>", 58, 2, false, &CAdvCommands::Calc},
    {"<If>", 59, 1, false, &CAdvCommands::If},
    {"<EndIf>", 60, 0, false, &CAdvCommands::EndIf},
    {"<MenuStart>", 61, 0, false, &CAdvCommands::MenuStart},
    {"<MenuAdd>", 62, 0, false, &CAdvCommands::MenuAdd},
    {"<MenuEnd>", 63, 0, false, &CAdvCommands::MenuEnd},
    {"<Jump>", 64, 1, false, &CAdvCommands::Jump},
    {"<Label>", 65, 0, false, &CAdvCommands::Label},
    {"<Exit>", 66, 0, false, &CAdvCommands::Exit},
    {"<Font>", 68, 2, false, &CAdvCommands::Font},
    {"<Wait>", 67, 1, false, &CAdvCommands::Wait},
    {"<LoadCache>", 69, 1, false, &CAdvCommands::LoadCache},
    {"<ThreadEffect>", 70, 1, false, &CAdvCommands::ThreadEffect},
    {"<ThreadLoad>", 71, 1, false, &CAdvCommands::ThreadLoad},
    {"<ThreadClear>", 72, 0, false, &CAdvCommands::ThreadClear},
    {"<ThreadWait>", 73, 0, false, &CAdvCommands::ThreadWait},
};

// Both counts come from the arrays themselves, so the loop in Build cannot run past a table whose
// rows have changed.
constexpr int kSecondCount = static_cast<int>(sizeof kSecondEditionRows / sizeof kSecondEditionRows[0]);
constexpr int kFirstCount = static_cast<int>(sizeof kFirstEditionRows / sizeof kFirstEditionRows[0]);
// Stops the build when a row is added or removed without changing the number here. The first count
// is more than a size: AdvCommandRows compares it with the edition's command count, so a 74th row
// in the first table would send a profile that still says 73 to the second table. For the same
// reason the two counts must stay different.
static_assert(kSecondCount == 78 && kFirstCount == 73);

}  // namespace

// The incoming value of count is ignored and both paths set it. The pointer leads to a constant
// array that lives as long as the program, so the caller must not free it.
const AdvCommandRow* AdvCommandRows(int& count) {
  // Only an exact match with the first table's 73 picks that table. Every other number, not just
  // 78, falls through to the second edition's rows.
  if (ZelSDK::Edition().advCommandCount == kFirstCount) {
    count = kFirstCount;
    return kFirstEditionRows;
  }
  count = kSecondCount;
  return kSecondEditionRows;
}

// Can be run again, for instance after the edition has changed, and then replaces everything the
// maps held.
void CAdvCommandMap::Build() {
  // Without the clearing, a first-edition build after a second-edition one would keep leftovers:
  // "<nw>" would still give 5, which is "<Text>" in the first edition, and codes 74 to 78 would
  // still have rows.
  m_codes.clear();
  m_rows.clear();
  int count = 0;
  const AdvCommandRow* rows = AdvCommandRows(count);
  for (int i = 0; i < count; ++i) {
    // The key is the lowered tag with its angle brackets, so "<TEXTWINDOW>" is stored as
    // "<textwindow>". LookupCommandCode lowers its argument with the same function; changing one
    // side alone would make tags with capitals unfindable. Two tags that differ only in case would
    // share a key, and the later row would win.
    m_codes[ZelSDK::ToLowerSJIS(rows[i].tag)] = rows[i].code;
    // Keyed by the code because the position in the table does not give it: in the second edition
    // "<Font>" (71) stands at index 69 and "<Wait>" (70) at index 70, so taking rows[code - 1] for
    // 70 would run Font. Tags that share a handler, such as "<LoadBG>" and "<Load>", still have a
    // code and a row each.
    m_rows[rows[i].code] = &rows[i];
  }
}

// The tag is expected with its brackets and without arguments: "<wait>" and "<WAIT>" both give 70
// in the second edition, while "Wait" gives 0.
int CAdvCommandMap::LookupCommandCode(const std::string& tag) const {
  const auto it = m_codes.find(ZelSDK::ToLowerSJIS(tag));
  // 0 can stand for "not found" because the codes of both tables begin at 1; a row with code 0
  // would look like an unknown tag.
  return it == m_codes.end() ? 0 : it->second;
}

// Takes the result of LookupCommandCode as it is, since 0 is never a key and so ends in null. The
// caller has to test for null before it reads the handler, as HandlerOf does for the control
// commands.
const AdvCommandRow* CAdvCommandMap::Row(int code) const {
  const auto it = m_rows.find(code);
  // The row stays readable after another Build, because it lies in the constant table and not in
  // the map.
  return it == m_rows.end() ? nullptr : it->second;
}

}  // namespace ZelGame
