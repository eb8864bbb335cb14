/*
 * Measures, hit-tests and draws one backlog entry. SetEntry comes first: it copies the page and
 * fixes the line count that both the hit area and the list's spacing rely on.
 */
#include "scene/adv/ZelBackLogEntryButton.h"

#include <algorithm>

#include "scene/adv/ZelScriptReader.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelBackLogEntry.h"

namespace ZelGame {
namespace {

const ZelSDK::Color kWhite{255, 255, 255, 255};
const ZelSDK::Color kYellow{0, 255, 255, 255};

}  // namespace

int BackLogEntryButton::CountLines(const CBackLogEntry& entry) {
  // Three texts make three lines; a single text "a\nb" makes two.
  if (entry.texts.size() != 1) return static_cast<int>(entry.texts.size());
  const std::string& text = entry.texts[0];
  int lines = 1;
  // Steps by whole Shift-JIS characters, so the second byte of a pair is never examined as a
  // character of its own.
  for (size_t i = 0; i < text.size(); i += SjisCharLength(text, i))
    if (text[i] == '\n' && SjisCharLength(text, i) == 1) ++lines;
  return lines;
}

void BackLogEntryButton::SetEntry(const CBackLogEntry& entry) {
  m_names = entry.names;
  m_texts = entry.texts;
  m_hasVoice = !entry.voices.empty();
  m_lineCount = CountLines(entry);
}

int BackLogEntryButton::FontHeight() const { return m_font ? m_font->GetHeight() : 0; }

bool BackLogEntryButton::HitTest(ZelSDK::GUIPoint point) {
  // The point is relative to the button's top left corner. Without a font or lines the height is 0
  // and nothing is hit.
  return point.x >= 0 && point.x < kWidth && point.y >= 0 && point.y < m_lineCount * FontHeight();
}

void BackLogEntryButton::OnEnter() {
  if (m_hasVoice) m_colour = kYellow;
}

void BackLogEntryButton::OnLeave() { m_colour = kWhite; }

void BackLogEntryButton::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device || !m_font) return;
  const int halfWidth = m_font->GetWidth(), height = m_font->GetHeight();
  size_t widest = 0;
  // Widths are counted in bytes, a two-byte character filling two half-width cells: names of 4 and
  // 6 bytes at 12 pixels a cell start the texts 72 pixels in.
  for (const std::string& name : m_names) widest = std::max(widest, name.size());
  const float textX = static_cast<float>(position.x + static_cast<int>(widest) * halfWidth);
  for (size_t i = 0; i < m_texts.size(); ++i) {
    const float y = static_cast<float>(position.y + static_cast<int>(i) * height);
    if (i < m_names.size()) device->DrawText({static_cast<float>(position.x), y}, m_font, m_colour, m_names[i], -1, 0);
    device->DrawText({textX, y}, m_font, m_colour, m_texts[i], -1, 0);
  }
}

}  // namespace ZelGame
