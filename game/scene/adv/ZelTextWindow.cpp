/*
 * Lays out a page of Shift-JIS text with small readings above the words and reveals it character
 * by character. MeasurePage fixes the origin from the whole page, AddText cuts text into runs,
 * Update moves the current run and its character count on, and DrawPage paints as far as these two
 * allow. Several speakers' lines at once go from SetMultiText through one shared counter to
 * DrawMultiPage, and m_multiMode chooses the path. Fonts need the device, so Init comes before the
 * calls that create them. Save and Load carry the page through a resume section.
 */
#include "scene/adv/ZelTextWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelFrameMesh.h"
#include "scene/adv/ZelScriptReader.h"

namespace ZelGame {
namespace {

constexpr int kRubyFontIndex = 1;
constexpr int kRubyWidth = 5;
constexpr int kRubyHeight = 10;
constexpr size_t kSummaryBytes = 46;
// The largest message font: a half-width advance of 64 and a line of 128 pixels.
constexpr int kMaxFontWidth = 64;
constexpr int kMaxFontHeight = 128;
constexpr const char* kSource = ".\\scene\\adv\\ZelTextWindow";
// Bounds of what a saved section may set: places and counts.
constexpr int kMaxPlace = 1 << 20;
// Driver codes: triangle list, the pre-transformed textured vertex, point and linear filtering.
constexpr int kTriangleList = 3;
constexpr int kFormatTransformedTex = 1;
constexpr int kFilterPoint = 0;
constexpr int kFilterLinear = 1;

const ZelSDK::Color kWhite{255, 255, 255, 255};

// The characters of a Shift-JIS string, a lead byte at the end counted alone.
int Chars(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); i += SjisCharLength(s, i)) ++n;
  return n;
}

}  // namespace

// Markup is "{reading base}": "x{ka K}y" gives x, then K with the reading ka, then y. Only the
// first blank ends the reading; later ones belong to the base. An unclosed "x{ka K" gives x and
// the plain text kaK.
std::vector<RubySegment> SplitRuby(const std::string& text) {
  std::vector<RubySegment> segments;
  enum { kPlain, kReading, kBase } state = kPlain;
  std::string plain, reading, base, group;  // group: the group's bytes as written, for an unclosed group
  for (size_t i = 0; i < text.size();) {
    const size_t n = SjisCharLength(text, i);
    const char c = text[i];
    // The second byte of a double-byte character can equal "{" or "}", so only single-byte
    // characters count as markup.
    const bool single = n == 1;
    if (state == kPlain) {
      if (single && c == '{') {
        // The plain text so far is closed off first, which keeps the segments in reading order.
        if (!plain.empty()) segments.push_back({plain, std::string()});
        plain.clear();
        reading.clear();
        base.clear();
        group.assign(1, '{');  // (assigning a literal trips a false -Wrestrict in GCC 12 at -O2)
        state = kReading;
      } else {
        plain.append(text, i, n);
      }
    } else if (state == kReading) {
      group.append(text, i, n);
      if (single && c == ' ') state = kBase;
      else reading.append(text, i, n);
    } else {
      if (single && c == '}') {
        segments.push_back({base, reading});
        state = kPlain;
      } else {
        group.append(text, i, n);
        base.append(text, i, n);
      }
    }
    i += n;
  }
  if (state != kPlain) {
    // An unclosed group: its characters are plain text (the "{" and the blank are markup, not text).
    plain = reading + base;
    (void)group;
  }
  if (!plain.empty()) segments.push_back({plain, std::string()});
  return segments;
}

int CTextWindow::CharWidth() const { return m_fontWidth; }
int CTextWindow::LineHeight() const { return m_fontHeight; }
int CTextWindow::RubyWidth() const { return kRubyWidth; }
int CTextWindow::RubyHeight() const { return kRubyHeight; }

void CTextWindow::Init(ZelSDK::CRenderDevice* device) {
  m_device = device;
  SetFrameType(1);
  m_multiMode = false;
}

// Rebuilds both fonts at any change of face or size. The ruby font has a fixed size and does not
// follow the message font. A refused size still lets the new face through.
void CTextWindow::CreateFonts(const std::string& face, int width, int height) {
  // Sizes from a script or a resume file: outside the limits the current size stays.
  if (width < 1 || width > kMaxFontWidth || height < 1 || height > kMaxFontHeight) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "フォントの大きさが範囲外です %d %d", width, height);
    width = m_fontWidth;
    height = m_fontHeight;
  }
  m_fontFace = face;
  m_fontWidth = width;
  m_fontHeight = height;
  m_font.reset();
  m_rubyFont.reset();
  // Without a device the face and size are remembered but both fonts stay empty.
  if (!m_device) return;
  m_device->CreateFont(m_font, face, width, height);
  m_device->CreateFontByIndex(m_rubyFont, kRubyFontIndex, kRubyWidth, kRubyHeight);
}

void CTextWindow::SetFontFace(const std::string& face) { CreateFonts(face, m_fontWidth, m_fontHeight); }

void CTextWindow::SetFontSize(int width, int height) { CreateFonts(m_fontFace, width, height); }

// Any number is stored, but only 1 up to the edition's count loads a picture. Draw applies the
// same limits, so another number means no frame.
void CTextWindow::SetFrameType(int type) {
  m_frameType = type;
  if (type >= 1 && type <= ZelSDK::Edition().textWindowFrameTypes) {
    char name[40];
    std::snprintf(name, sizeof name, "system\\txtwin%03d.png", type);
    m_framePicture.Load(name);  // a missing picture is logged by the texture cache
  }
}

// Centres the page on m_centerX and m_centerY and notes which of the first three lines carry ruby.
// It needs the whole page text in advance, because the origin must not move while the text is
// revealed.
void CTextWindow::MeasurePage(const std::string& pageText, const std::string& name) {
  const int w = CharWidth(), h = LineHeight(), rh = RubyHeight();
  std::fill(std::begin(m_lineHasRuby), std::end(m_lineHasRuby), false);
  int line = 0;
  std::string joined;
  for (const RubySegment& segment : SplitRuby(pageText)) {
    // The reading belongs to the line on which its segment starts, so the flag is set before the
    // segment's own line breaks are counted.
    if (!segment.ruby.empty() && line < 3) m_lineHasRuby[line] = true;
    joined += segment.base;
    line += static_cast<int>(std::count(segment.base.begin(), segment.base.end(), '\n'));
  }
  int widest = 0, current = 0, lines = 1;
  for (size_t i = 0; i < joined.size();) {
    const size_t n = SjisCharLength(joined, i);
    if (n == 1 && joined[i] == '\n') {
      widest = std::max(widest, current);
      current = 0;
      ++lines;
    } else if (!(n == 1 && joined[i] == '\r')) {
      // A double-byte character takes two half-width advances.
      current += n == 2 ? 2 * w : w;
    }
    i += n;
  }
  widest = std::max(widest, current);
  // The name stands to the left of the text, so its width adds to that of the widest line.
  const int width = widest + static_cast<int>(name.size()) * w;
  int height = h * lines;
  for (bool flagged : m_lineHasRuby) height += flagged ? rh : 0;
  // With a 12x24 font, a 6-byte name, a widest line of 20 bytes and two lines, one with ruby, the
  // page is 312 by 58. Centred on (320, 430) its origin is (164, 401).
  m_originX = m_centerX - width / 2;
  m_originY = m_centerY - height / 2;
}

// Appends to the runs already there and leaves the current run alone, so the reveal goes on into
// the new text. An empty run stands for a line break: "AB" and "C" with a break between them
// become "AB", "", "C".
void CTextWindow::AddText(const std::string& text) {
  const int w = CharWidth(), rw = RubyWidth();
  for (const RubySegment& segment : SplitRuby(text)) {
    TextRun run;
    const std::string& base = segment.base;
    for (size_t i = 0; i < base.size();) {
      const size_t n = SjisCharLength(base, i);
      const char c = base[i];
      if (n == 1 && c == '\n') {
        run.ruby = segment.ruby;
        const bool hadText = !run.text.empty();
        m_runs.push_back(run);
        // A run with text needs a separate empty run for the break; one without text is already
        // the break.
        if (hadText) m_runs.push_back(TextRun());
        run = TextRun();
      } else if (!(n == 1 && c == '\r')) {
        run.text.append(base, i, n);
      }
      i += n;
    }
    if (!run.text.empty()) {
      // Centres the reading over its base: 4 base bytes at 12 pixels and 6 reading bytes at 5 give
      // 24 - 15 = 9. A reading wider than its base gives a negative offset.
      run.rubyOffset = static_cast<int32_t>(run.text.size()) * w / 2 - static_cast<int32_t>(segment.ruby.size()) * rw / 2;
      run.ruby = segment.ruby;
      m_runs.push_back(run);
    }
  }
  m_waitFrames = m_speed;
}

// The lines appear together under one counter that runs to the longest text. Widths are taken in
// bytes, each one half-width advance, and the block is centred as in MeasurePage.
void CTextWindow::SetMultiText(const std::vector<MultiTextLine>& lines) {
  const int w = CharWidth(), h = LineHeight();
  int longestName = 0, longestText = 0;
  for (const MultiTextLine& line : lines) {
    longestName = std::max(longestName, static_cast<int>(line.name.size()));
    longestText = std::max(longestText, static_cast<int>(line.text.size()));
  }
  m_multiLines = lines;
  m_originX = m_centerX - (longestText + longestName) * w / 2;
  m_originY = m_centerY - static_cast<int>(lines.size()) * h / 2;
  m_multiNameWidth = longestName;
  // Bytes times frames per byte, held to the int range for a very slow speed.
  const int64_t frames = static_cast<int64_t>(longestText) * m_speed;
  m_multiReveal.Set(0, longestText, static_cast<int32_t>(std::min<int64_t>(frames, INT32_MAX)));
  m_multiMode = true;
}

// With speed 3 a character appears at every third update. Reaching the end of a run starts the
// next one with its first character already showing.
void CTextWindow::Update() {
  if (m_multiMode) {
    ++m_multiReveal.elapsed;
    return;
  }
  const int count = static_cast<int>(m_runs.size());
  // At speed 0 the current run counts as fully shown, so each update passes one run.
  if (m_speed == 0 && m_currentRun < count) m_shownChars = Chars(m_runs[m_currentRun].text);
  if (m_waitFrames <= 0 && m_currentRun < count) {
    if (m_shownChars < Chars(m_runs[m_currentRun].text)) {
      ++m_shownChars;
      // One less than the speed, because this path returns before the decrement below and the
      // current update already counts.
      m_waitFrames = m_speed - 1;
      return;
    }
    // Line breaks are skipped here and cost no time. Past the last run the index equals the count,
    // which means that the page is fully shown.
    int next = m_currentRun + 1;
    while (next < count && m_runs[next].text.empty()) ++next;
    m_currentRun = next;
    m_shownChars = 1;
    // The full speed, since the decrement below still runs in this update.
    m_waitFrames = m_speed;
  }
  --m_waitFrames;
}

// After the last run the remaining wait must pass too, so the page is done a little after its last
// character.
bool CTextWindow::IsDone() const {
  if (m_multiMode) return !m_multiReveal.IsRunning();
  return m_currentRun >= static_cast<int>(m_runs.size()) && m_waitFrames <= 0;
}

// Moving the current run past the end makes DrawPage treat the runs as finished and show them
// whole.
void CTextWindow::FinishReveal() {
  if (m_multiMode) {
    m_multiReveal.elapsed = m_multiReveal.duration;
    return;
  }
  if (m_currentRun < static_cast<int>(m_runs.size())) {
    m_waitFrames = 0;
    m_shownChars = 0;
    m_currentRun = static_cast<int>(m_runs.size());
  }
}

// The name, origin, ruby flags, frame and fonts stay as they are.
void CTextWindow::Clear() {
  m_runs.clear();
  m_multiLines.clear();
  m_currentRun = 0;
  m_shownChars = 0;
  m_waitFrames = 0;
  m_multiMode = false;
}

// ---------------------------------------------------------------------------------------------------------

void CTextWindow::Draw(ZelSDK::CRenderDevice* device) {
  // An empty window draws nothing, not even its frame.
  if (!device || (m_runs.empty() && m_multiLines.empty())) return;
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  const bool framed = m_frameType >= 1 && m_frameType <= edition.textWindowFrameTypes;
  if (framed && (m_alpha != 0 || !edition.textWindowFrameNeedsAlpha)) DrawFrame(device);
  if (m_multiMode) DrawMultiPage(device);
  else DrawPage(device);
}

void CTextWindow::DrawFrame(ZelSDK::CRenderDevice* device) {
  const std::shared_ptr<ZelSDK::IVideoCardDriver>& driver = device->GetDriver();
  if (!driver) return;
  ZelSDK::Viewport screen;
  device->GetScreenViewport(screen);
  FrameVertex vertices[kFrameVertexCount];
  uint16_t indices[kFrameIndexCount];
  // Pre-transformed vertices are in target pixels and are not shifted by the viewport, so its
  // corner is added here.
  const ZelSDK::Rect rect{screen.left + 7, screen.top + 386, screen.left + 633, screen.top + 475};
  BuildFrameMesh(vertices, indices, rect, m_alpha, ZelSDK::Point{m_framePicture.GetWidth(), m_framePicture.GetHeight()});
  const bool pointFilter = ZelSDK::Edition().textWindowPointFilter;
  driver->SetTexture(0, m_framePicture.GetTextuerBuffer().get());
  if (pointFilter) {
    driver->SetMinFilter(0, kFilterPoint);
    driver->SetMagFilter(0, kFilterPoint);
  }
  driver->SetVertexFormat(kFormatTransformedTex);
  driver->DrawIndexedPrimitiveUP(kTriangleList, 0, kFrameVertexCount, vertices, sizeof(FrameVertex),
                                 kFrameIndexCount / 3, indices, sizeof(uint16_t));
  // Linear is set outright, not read back beforehand, so later drawing gets linear filtering
  // whatever was set earlier.
  if (pointFilter) {
    driver->SetMinFilter(0, kFilterLinear);
    driver->SetMagFilter(0, kFilterLinear);
  }
}

void CTextWindow::DrawPage(ZelSDK::CRenderDevice* device) {
  const int w = CharWidth(), h = LineHeight(), rh = RubyHeight();
  const int nameWidth = static_cast<int>(m_name.size()) * w;
  // Later lines start below the text and not below the name.
  const int lineStart = m_originX + (m_name.empty() ? 0 : nameWidth);
  int x = m_originX, y = m_originY, line = 0;
  if (!m_name.empty()) {
    // The name is lowered like the text of the first line, so that both stand at the same height
    // when that line has ruby.
    const float r0 = LineHasRuby(0) ? static_cast<float>(rh) : 0.0f;
    device->DrawText({static_cast<float>(x), static_cast<float>(y) + r0}, m_font, kWhite, m_name, -1, 0);
    x += nameWidth;
  }
  const int count = static_cast<int>(m_runs.size());
  // On a finished page the current run equals the count; no run is then the current one and they
  // are drawn whole with -1.
  const int last = std::min(m_currentRun, count - 1);
  for (int i = 0; i <= last; ++i) {
    const TextRun& run = m_runs[i];
    const bool current = i == m_currentRun;
    if (run.text.empty()) {
      if (current) break;  // a current run without text shows nothing (and no ruby)
      x = lineStart;
      y += h + (LineHasRuby(line) ? rh : 0);
      ++line;
      continue;
    }
    // A line with ruby is taller: the reading goes at y, the text 10 pixels lower, and the next
    // line starts at y + 34 for a 24-pixel font.
    const int r = LineHasRuby(line) ? rh : 0;
    const int textChars = Chars(run.text);
    const int shown = current ? m_shownChars : -1;
    if (!run.ruby.empty()) {
      // The reading grows in step with its base: with 2 of 4 base characters out, 3 of 6 reading
      // characters show. The divisor is not 0, since runs without text were handled above.
      const int rubyShown = current ? Chars(run.ruby) * m_shownChars / textChars : -1;
      device->DrawText({static_cast<float>(x + run.rubyOffset), static_cast<float>(y)}, m_rubyFont, kWhite, run.ruby,
                       rubyShown, 0);
    }
    device->DrawText({static_cast<float>(x), static_cast<float>(y + r)}, m_font, kWhite, run.text, shown, 0);
    // Bytes and not characters, so a double-byte character moves x by two advances.
    x += static_cast<int>(run.text.size()) * w;
  }
}

void CTextWindow::DrawMultiPage(ZelSDK::CRenderDevice* device) {
  const int w = CharWidth(), h = LineHeight();
  const float column = static_cast<float>(m_originX + m_multiNameWidth * w);
  // One count for all lines, so a shorter text is complete before the longest.
  const int shown = m_multiReveal.GetValue();
  for (size_t i = 0; i < m_multiLines.size(); ++i) {
    const float y = static_cast<float>(m_originY + static_cast<int>(i) * h);
    device->DrawText({column, y}, m_font, kWhite, m_multiLines[i].name, -1, 1);
    device->DrawText({column, y}, m_font, kWhite, m_multiLines[i].text, shown, 0);
  }
}

// ---------------------------------------------------------------------------------------------------------

std::vector<std::string> CTextWindow::GetBacklogTexts() const {
  std::vector<std::string> texts;
  if (m_multiMode) {
    for (const MultiTextLine& line : m_multiLines) texts.push_back(line.text);
    return texts;
  }
  std::string all;
  // Empty runs turn back into line breaks, and the readings are dropped.
  for (const TextRun& run : m_runs) all += run.text.empty() ? std::string("\n") : run.text;
  texts.push_back(all);
  return texts;
}

std::vector<std::string> CTextWindow::GetBacklogNames() const {
  std::vector<std::string> names;
  // Gives one name per entry of GetBacklogTexts, in the same order.
  if (m_multiMode) {
    for (const MultiTextLine& line : m_multiLines) names.push_back(line.name);
  } else {
    names.push_back(m_name);
  }
  return names;
}

std::string CTextWindow::GetSummary() const {
  std::string name, text;
  // The second edition gives no summary for a page without text; the first gives what it built.
  const bool mayBeEmpty = ZelSDK::Edition().summaryMayBeEmpty;
  if (m_multiMode) {
    if (m_multiLines.empty() || (mayBeEmpty && m_multiLines[0].text.empty())) return std::string();
    name = m_multiLines[0].name;
    text = m_multiLines[0].text;
  } else {
    name = m_name;
    // Line breaks are empty runs and add nothing, so the summary is a single line.
    for (const TextRun& run : m_runs) text += run.text;
  }
  if (mayBeEmpty && text.empty()) return std::string();
  const std::string all = name + text;
  for (size_t i = 0; i < all.size();) {
    const size_t n = SjisCharLength(all, i);
    // Cuts behind the character that reaches 46 bytes and not inside it: 23 double-byte characters
    // give 46, one single-byte character followed by them gives 47.
    if (i + n >= kSummaryBytes) return all.substr(0, i + n);
    i += n;
  }
  return all;
}

// ---------------------------------------------------------------------------------------------------------

void CTextWindow::Save(ZelSDK::CDataTag& tag) const {
  // The values have no names, so Load must read them in exactly this order. The lines set by
  // SetMultiText are not written.
  tag.AddNumber(m_originX);
  tag.AddNumber(m_originY);
  tag.AddNumber(static_cast<int>(m_runs.size()));
  for (const TextRun& run : m_runs) {
    tag.AddString(run.text);
    tag.AddString(run.ruby);
    tag.AddNumber(run.rubyOffset);
  }
  tag.AddNumber(m_centerX);
  tag.AddNumber(m_centerY);
  tag.AddString(m_name);
  tag.AddNumber(m_currentRun);
  tag.AddNumber(m_shownChars);
  tag.AddNumber(m_waitFrames);
  tag.AddNumber(m_frameType);
  tag.AddString(m_fontFace);
  tag.AddNumber(m_fontWidth);
  tag.AddNumber(m_fontHeight);
  for (bool flagged : m_lineHasRuby) tag.AddNumber(flagged ? 1 : 0);
}

void CTextWindow::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  int i = firstIndex;
  // Places are kept within a wide margin of the screen, so that no sum of places and widths overflows.
  const auto place = [](int value) { return std::clamp(value, -kMaxPlace, kMaxPlace); };
  m_originX = place(tag.GetNumber(i++, 0));
  m_originY = place(tag.GetNumber(i++, 0));
  int count = tag.GetNumber(i++, 0);
  // A count beyond the values the section holds is cut to them.
  const int available = std::max(0, (tag.GetValueCount() - i) / 3);
  count = std::clamp(count, 0, available);
  m_runs.clear();
  for (int k = 0; k < count; ++k) {
    TextRun run;
    tag.GetString(run.text, i++, std::string());
    tag.GetString(run.ruby, i++, std::string());
    run.rubyOffset = place(tag.GetNumber(i++, 0));
    m_runs.push_back(run);
  }
  m_centerX = place(tag.GetNumber(i++, 320));
  m_centerY = place(tag.GetNumber(i++, 430));
  tag.GetString(m_name, i++, std::string());
  // The reveal's run lies among the runs (or just past them: all shown), its character count inside that
  // run's text, and its frame count where stepping it cannot overflow.
  m_currentRun = std::clamp(tag.GetNumber(i++, 0), 0, count);
  m_shownChars = std::clamp(tag.GetNumber(i++, 0), 0, kMaxPlace);
  // The draw and step code relies on the count staying within the run's text.
  if (m_currentRun < count) m_shownChars = std::min(m_shownChars, Chars(m_runs[m_currentRun].text));
  m_waitFrames = std::clamp(tag.GetNumber(i++, 0), -kMaxPlace, kMaxPlace);
  // Held in a local and applied at the end, where the edition decides whether the picture is
  // loaded too.
  const int frameType = tag.GetNumber(i++, 1);
  std::string face;
  tag.GetString(face, i++, m_fontFace);
  int width = tag.GetNumber(i++, 12);
  int height = tag.GetNumber(i++, 24);
  // Checked here although CreateFonts checks as well: that one would keep the current size, while
  // a bad section gets 12x24.
  if (width < 1 || width > kMaxFontWidth || height < 1 || height > kMaxFontHeight) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0,
                       "文字の大きさが不正です %d %d", width, height);
    width = 12;
    height = 24;
  }
  for (bool& flagged : m_lineHasRuby) flagged = tag.GetNumber(i++, 0) == 1;
  if (edition.textWindowLoadReloadsFrame) SetFrameType(frameType);
  else m_frameType = frameType;
  // Either way the fonts are built anew; the editions differ in whether the saved face replaces
  // the current one.
  if (edition.textWindowLoadTakesFace) CreateFonts(face, width, height);
  else SetFontSize(width, height);
  // The section describes a normal page, so a multi-line page still open is dropped.
  m_multiMode = false;
  m_multiLines.clear();
}

}  // namespace ZelGame
