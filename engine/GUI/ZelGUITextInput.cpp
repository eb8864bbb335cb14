/*
 * Typed text and keys edit m_text at m_caret, a byte offset, and CharSize tells how many bytes
 * each step covers. Typed text ends in Cut, which enforces the byte limit and pulls the caret back
 * inside the text. SetText skips Cut, so a text that is too long stays whole until the next typed
 * input or SetMaxLength.
 */
#include "GUI/ZelGUITextInput.h"

#include <algorithm>

#include "GUI/ZelGUIControlManager.h"

namespace ZelSDK {
namespace {

// Shift-JIS lead bytes; the gap from 0xA0 to 0xDF holds the single-byte katakana.
bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDelete = 0x2E;

}  // namespace

void CGUITextInput::SetListener(std::shared_ptr<Listener> listener) {
  m_listener = std::move(listener);
  if (m_listener) m_listener->m_owner = this;
}

void CGUITextInput::SetFepListener(std::shared_ptr<FepListener> listener) {
  m_fep = std::move(listener);
  if (m_fep) m_fep->m_owner = this;
}

void CGUITextInput::SetText(const std::string& text) {
  m_text = text;
  m_caret = 0;
}

void CGUITextInput::SetMaxLength(int bytes) {
  m_maxLength = bytes;
  Cut();
}

size_t CGUITextInput::CharSize(size_t at) const {
  // The 0 at the end keeps the right arrow from moving past the text.
  if (at >= m_text.size()) return 0;
  // A lead byte at the very end (a text set from outside) counts as one byte.
  return IsLeadByte(static_cast<unsigned char>(m_text[at])) && at + 1 < m_text.size() ? 2 : 1;
}

void CGUITextInput::Cut() {
  // A maximum of 0 or less empties the text.
  const size_t limit = m_maxLength > 0 ? static_cast<size_t>(m_maxLength) : 0;
  if (m_text.size() > limit) {
    size_t kept = 0;
    while (kept < m_text.size()) {
      const size_t n = CharSize(kept);
      // With a limit of 3, two double-byte characters are cut to 2 bytes, not 3.
      if (kept + n > limit) break;
      kept += n;
    }
    m_text.resize(kept);
  }
  m_caret = std::min(m_caret, m_text.size());
}

void CGUITextInput::UpdateSlot() {
  if (m_listener) m_listener->Update();
  if (m_fep) m_fep->Update();
}

void CGUITextInput::DrawSlot(GUIPoint pos, CRenderDevice* device) {
  if (m_listener) {
    m_listener->Draw(pos, m_text, device);
    if (IsEnabled() && IsFocused()) m_listener->DrawCaret(pos, static_cast<int>(m_caret), device);
  }
  if (m_fep) m_fep->Draw(pos, GetManager() ? GetManager()->GetIme() : nullptr, static_cast<int>(m_caret), device);
}

void CGUITextInput::OnKeySlot(int key) {
  switch (key) {
    case kKeyLeft: {
      // The character before the caret: walk from the start, since a trail byte can look like a lead.
      size_t at = 0, previous = 0;
      while (at < m_caret) {
        previous = at;
        at += CharSize(at);
      }
      m_caret = previous;
      break;
    }
    case kKeyRight:
      m_caret = std::min(m_text.size(), m_caret + CharSize(m_caret));
      break;
    case kKeyDelete:
      // The caret stays, and the text after it moves up.
      if (m_caret < m_text.size()) m_text.erase(m_caret, CharSize(m_caret));
      break;
    default:
      break;
  }
}

void CGUITextInput::OnTextSlot(const std::string& text) {
  if (text.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c == 8) {
      if (m_caret > 0) {
        size_t at = 0, previous = 0;
        while (at < m_caret) {
          previous = at;
          at += CharSize(at);
        }
        // For the bytes 41 82 A0 with the caret at 3, the walk leaves previous at 1, so both bytes
        // of the last character go.
        m_text.erase(previous, m_caret - previous);
        m_caret = previous;
      }
      Cut();
      return;
    }
    if (c == 9 || c == 10 || c == 13) {
      Cut();
      return;
    }
  }
  m_caret = std::min(m_caret, m_text.size());
  // Inserting comes before cutting, so a full field loses its tail: with a limit of 4, X typed at
  // 1 in "abcd" gives "aXbc".
  m_text.insert(m_caret, text);
  m_caret += text.size();
  Cut();
}

}  // namespace ZelSDK
