#include "platform/dialog/MessageBoxModel.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace plat {
namespace {

// The dialog font in dialog units, generously: a full-width character is at most 7 units wide, a
// half-width one 4, and a line takes 8 units of height.
constexpr int kWideUnits = 7;
constexpr int kNarrowUnits = 4;
constexpr int kLineUnits = 8;
constexpr int kMargin = 10;
constexpr int kMinTextWidth = 120;
constexpr int kMaxTextWidth = 300;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

// The width of each line of the text, in dialog units.
std::vector<int> LineWidths(const std::string& text) {
  std::vector<int> widths(1, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      widths.push_back(0);
    } else if (c == '\r') {
      continue;
    } else if (IsSjisLeadByte(c) && i + 1 < text.size()) {
      widths.back() += kWideUnits;
      ++i;
    } else {
      widths.back() += kNarrowUnits;
    }
  }
  return widths;
}

}  // namespace

MessageBoxModel::MessageBoxModel(std::string caption, std::string text)
    : caption_(std::move(caption)), text_(std::move(text)) {
  const std::vector<int> widths = LineWidths(text_);
  const int widest = *std::max_element(widths.begin(), widths.end());
  const int textWidth = std::clamp(widest + 4, kMinTextWidth, kMaxTextWidth);
  int lines = 0;
  for (int w : widths) lines += std::max(1, (w + textWidth - 5) / (textWidth - 4));
  const int textHeight = lines * kLineUnits + 4;
  width_ = textWidth + 2 * kMargin;
  height_ = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
  const int buttonTop = kMargin + textHeight + kMargin;
  const int buttonLeft = (width_ - kButtonWidth) / 2;
  controls_ = {
      {kTextId, DialogControlKind::Static, "", {kMargin, kMargin, kMargin + textWidth, kMargin + textHeight}},
      {kOkId, DialogControlKind::PushButton, "OK", {buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight}},
  };
}

}  // namespace plat
