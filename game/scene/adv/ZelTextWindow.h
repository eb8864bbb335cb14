#pragma once
// The message window of the adventure scene: one page of text laid out centred on a point, revealed
// character by character at the text speed, drawn in white over an optional nine-slice frame, with the
// speaker's name at the head of the first line and ruby readings above their base text. A second form,
// the multi-speaker page, shows several named lines in two columns revealed together.
//
// Markup of message text: "\n" ends a line ("\r" is ignored); "{reading base}" prints the reading small
// above the base. The second byte of a double-byte character is never taken for markup.
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelSDK {
class CRenderDevice;
class CDataTag;
class IFont;
}  // namespace ZelSDK

namespace ZelGame {

struct TextRun {
  std::string text;  // empty: a line break
  std::string ruby;
  int32_t rubyOffset = 0;  // pixels from the run's left edge to the ruby's
};

struct MultiTextLine {
  std::string name;
  std::string text;
};

struct RubySegment {
  std::string base;
  std::string ruby;
};

// The text cut into plain segments and ruby groups (an unclosed group's characters are plain text).
std::vector<RubySegment> SplitRuby(const std::string& text);

class CTextWindow {
 public:
  CTextWindow() = default;

  void Init(ZelSDK::CRenderDevice* device);
  void CreateFonts(const std::string& face, int width, int height);
  void SetFontFace(const std::string& face);
  void SetFontSize(int width, int height);
  void SetSpeed(int frames) { m_speed = frames; }
  void SetAlpha(int value) { m_alpha = value; }
  void SetCenter(int x, int y) {
    m_centerX = x;
    m_centerY = y;
  }
  // 1 and 2 load their frame picture (types beyond the edition's pictures load none); every value is kept.
  void SetFrameType(int type);
  void SetName(const std::string& text) { m_name = text; }

  bool IsEmpty() const { return !m_multiMode && m_runs.empty(); }
  // Lays out a page before its first text is added: the block of all its lines centred on the centre.
  void MeasurePage(const std::string& pageText, const std::string& name);
  void AddText(const std::string& text);
  void SetMultiText(const std::vector<MultiTextLine>& lines);
  void Update();
  bool IsDone() const;
  void FinishReveal();
  void Clear();
  void Draw(ZelSDK::CRenderDevice* device);

  std::vector<std::string> GetBacklogTexts() const;
  std::vector<std::string> GetBacklogNames() const;
  std::string GetSummary() const;

  // The "textwindow" save section.
  void Save(ZelSDK::CDataTag& tag) const;
  void Load(const ZelSDK::CDataTag& tag, int firstIndex);

  // State for the scene and tests.
  const std::vector<TextRun>& GetRuns() const { return m_runs; }
  const std::string& GetName() const { return m_name; }
  int GetOriginX() const { return m_originX; }
  int GetOriginY() const { return m_originY; }
  int GetCurrentRun() const { return m_currentRun; }
  int GetShownChars() const { return m_shownChars; }
  int GetWaitFrames() const { return m_waitFrames; }
  int GetSpeed() const { return m_speed; }
  int GetAlpha() const { return m_alpha; }
  int GetFrameType() const { return m_frameType; }
  bool LineHasRuby(int line) const { return line >= 0 && line < 3 && m_lineHasRuby[line]; }
  bool IsMultiMode() const { return m_multiMode; }
  const ZelSDK::CTweenInt& GetMultiReveal() const { return m_multiReveal; }
  const std::shared_ptr<ZelSDK::IFont>& GetFont() const { return m_font; }
  const ZelSDK::CTextuerImage& GetFramePicture() const { return m_framePicture; }
  // The message font's half-width advance and height, the ruby font's (defaults before fonts exist).
  int CharWidth() const;
  int LineHeight() const;
  int RubyWidth() const;
  int RubyHeight() const;

 private:
  void DrawFrame(ZelSDK::CRenderDevice* device);
  void DrawPage(ZelSDK::CRenderDevice* device);
  void DrawMultiPage(ZelSDK::CRenderDevice* device);

  int32_t m_originX = 0;
  int32_t m_originY = 0;
  std::vector<TextRun> m_runs;
  int32_t m_centerX = 320;
  int32_t m_centerY = 420;
  std::string m_name;
  int32_t m_currentRun = 0;
  int32_t m_shownChars = 0;
  int32_t m_waitFrames = 0;
  int32_t m_speed = 20;
  int32_t m_alpha = 0;
  std::shared_ptr<ZelSDK::IFont> m_font;
  std::shared_ptr<ZelSDK::IFont> m_rubyFont;
  std::string m_fontFace;
  int m_fontWidth = 12;
  int m_fontHeight = 24;
  int32_t m_frameType = 0;
  ZelSDK::CTextuerImage m_framePicture;
  ZelSDK::CRenderDevice* m_device = nullptr;
  bool m_lineHasRuby[3] = {false, false, false};
  bool m_multiMode = false;
  std::vector<MultiTextLine> m_multiLines;
  ZelSDK::CTweenInt m_multiReveal;
  int32_t m_multiNameWidth = 0;
};

}  // namespace ZelGame
