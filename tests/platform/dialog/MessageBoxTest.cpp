// Message boxes: laid out around their text and drawn by the dialog view with the program's own font, so
// that Japanese text shows as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/Text.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageBoxModel.h"

using plat::MessageBoxModel;

namespace {

const plat::DialogControlInfo& Control(const MessageBoxModel& m, int id) {
  for (const auto& c : m.GetControls())
    if (c.id == id) return c;
  static const plat::DialogControlInfo none{};
  return none;
}

// Pixels of the rectangle darker than the dialog's face colour: drawn text.
int InkIn(const plat::DialogView& view, const plat::RECT& r) {
  int ink = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if ((view.Pixels()[static_cast<size_t>(y) * view.Width() + x] & 0xFF) < 0x80) ++ink;
  return ink;
}

}  // namespace

TEST(MessageBox, LayoutFollowsTheText) {
  const std::string shortText = plat::Utf8ToSjis(reinterpret_cast<const char*>(u8"サウンドカードが見つかりませんでした"));
  std::string longText;
  for (int i = 0; i < 6; ++i) longText += shortText;
  const MessageBoxModel one("caption", shortText);
  const MessageBoxModel wrapped("caption", longText);
  const MessageBoxModel lines("caption", shortText + "\n" + shortText + "\n" + shortText);
  EXPECT_EQ(one.GetControlText(MessageBoxModel::kTextId), shortText);
  EXPECT_EQ(one.GetCaption(), "caption");
  for (const MessageBoxModel* m : {&one, &wrapped, &lines}) {
    const auto& text = Control(*m, MessageBoxModel::kTextId);
    const auto& ok = Control(*m, MessageBoxModel::kOkId);
    EXPECT_EQ(ok.kind, plat::DialogControlKind::PushButton);
    EXPECT_GT(ok.rect.top, text.rect.bottom);            // the button below the text
    EXPECT_LT(ok.rect.bottom, m->GetHeightUnits());
    EXPECT_NEAR(ok.rect.left + ok.rect.right, m->GetWidthUnits(), 1);  // centred
  }
  // One line of 18 full-width characters fits the width; six times as much wraps; breaks add lines.
  EXPECT_GE(Control(one, MessageBoxModel::kTextId).rect.right - Control(one, MessageBoxModel::kTextId).rect.left, 18 * 6);
  EXPECT_GT(wrapped.GetHeightUnits(), one.GetHeightUnits() + 8);
  EXPECT_GE(lines.GetHeightUnits(), one.GetHeightUnits() + 16);
  MessageBoxModel box("c", "t");
  EXPECT_FALSE(box.IsEnded());
  box.OnClicked(MessageBoxModel::kTextId);
  EXPECT_FALSE(box.IsEnded());
  box.OnClicked(MessageBoxModel::kOkId);
  EXPECT_TRUE(box.IsEnded());
  EXPECT_EQ(box.GetEndCode(), 1);
}

// The box as drawn under the X server: its Japanese text and its button caption are ink on the face.
// With ZEL_SHOT_DIR set the picture is written there (message_box.ppm) to be looked at.
TEST(MessageBox, JapaneseTextIsDrawn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  MessageBoxModel model(plat::Utf8ToSjis(reinterpret_cast<const char*>(u8"エラー")),
                        plat::Utf8ToSjis(reinterpret_cast<const char*>(u8"サウンドカードが見つかりませんでした")));
  plat::DialogView view(model);
  ASSERT_TRUE(view.Open(false));
  view.Pump(0);
  const plat::RECT text = view.ControlRect(MessageBoxModel::kTextId);
  const plat::RECT ok = view.ControlRect(MessageBoxModel::kOkId);
  // 18 full-width characters of 12 pixels: far more ink than the question marks that stand for
  // characters a font cannot draw.
  const int ink = InkIn(view, text);
  MessageBoxModel marks(model.GetCaption(), std::string(18, '?'));
  plat::DialogView marksView(marks);
  ASSERT_TRUE(marksView.Open(false));
  marksView.Pump(0);
  EXPECT_GT(ink, 250);
  EXPECT_GT(2 * ink, 3 * InkIn(marksView, marksView.ControlRect(MessageBoxModel::kTextId)));
  EXPECT_GT(InkIn(view, plat::RECT{ok.left + 4, ok.top + 4, ok.right - 4, ok.bottom - 4}), 30);
  if (const char* dir = std::getenv("ZEL_SHOT_DIR")) {
    FILE* f = std::fopen((std::string(dir) + "/message_box.ppm").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "P6\n%d %d\n255\n", view.Width(), view.Height());
    for (uint32_t p : view.Pixels()) {
      const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                    static_cast<unsigned char>(p)};
      std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
  }
}
