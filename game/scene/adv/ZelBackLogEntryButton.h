#pragma once
// The look of one backlog entry: the names in a column as wide as the widest name, each text beside its
// name, in white, or yellow while the pointer is over an entry that has voices.
#include <memory>
#include <string>
#include <vector>

#include "GUI/ZelGUIButton.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
class IFont;
}

namespace ZelGame {

struct CBackLogEntry;

class BackLogEntryButton : public ZelSDK::CGUIButton::Listener {
 public:
  static constexpr int kWidth = 600;

  explicit BackLogEntryButton(std::shared_ptr<ZelSDK::IFont> font) : m_font(std::move(font)) {}

  // Shows that entry from now on.
  void SetEntry(const CBackLogEntry& entry);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override;
  void OnLeave() override;
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  int LineCount() const { return m_lineCount; }
  bool HasVoice() const { return m_hasVoice; }
  const ZelSDK::Color& Colour() const { return m_colour; }
  // The lines an entry takes: one per text, or, for a single text, one plus its line feeds.
  static int CountLines(const CBackLogEntry& entry);

 private:
  int FontHeight() const;

  std::vector<std::string> m_names;
  std::vector<std::string> m_texts;
  std::shared_ptr<ZelSDK::IFont> m_font;
  ZelSDK::Color m_colour{255, 255, 255, 255};
  bool m_hasVoice = false;
  int m_lineCount = 0;
};

}  // namespace ZelGame
