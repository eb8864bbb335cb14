#pragma once
// The demo builder's toolkit: pictures drawn in flat colours (tints, outlines, labels, gradients) and the
// output tree they are written into. Each part of the game adds its own generator in a file of its own
// (DemoMenus.cpp, DemoLayers.cpp, ...) with ZEL_DEMO_GENERATOR; the builder runs them all in name order.
//
// Asset paths are the game's own ("system\logo\warning.bmp", '\' or '/' separators, UTF-8 here: the pack
// writer turns member names into Shift-JIS); their first component names the pack the file goes into.
#include <cstdint>
#include <string>
#include <vector>

namespace zeldemo {

// Colours are 0xAARRGGBB.
constexpr uint32_t Rgb(int r, int g, int b, int a = 255) {
  return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
// A distinct, fully saturated hue for the n-th cell of a picture (golden-angle steps round the wheel).
uint32_t CellHue(int n, int alpha = 255);

class Canvas {
 public:
  Canvas(int width, int height, uint32_t fill = 0);
  int width() const { return width_; }
  int height() const { return height_; }
  uint32_t& at(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  uint32_t at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

  // Everything is clipped to the canvas.
  void FillRect(int x, int y, int w, int h, uint32_t colour);
  void Outline(int x, int y, int w, int h, uint32_t colour, int thickness = 1);
  // ASCII text in a 5x7 cell font scaled by `scale` (each glyph 6 x scale wide with its gap); letters
  // without a glyph draw as a box. Returns the width drawn.
  int DrawLabel(int x, int y, const std::string& text, uint32_t colour, int scale = 1);
  static int LabelWidth(const std::string& text, int scale = 1) { return int(text.size()) * 6 * scale; }
  // A label centred in the rectangle.
  void DrawLabelCentred(int x, int y, int w, int h, const std::string& text, uint32_t colour, int scale = 1);
  // A filled, outlined and numbered cell: the usual way to show which rectangle of a picture is drawn.
  void Cell(int x, int y, int w, int h, uint32_t fill, const std::string& label);
  // Horizontal gradient from `left` to `right` colour (each channel interpolated).
  void GradientH(int x, int y, int w, int h, uint32_t left, uint32_t right);
  void GradientV(int x, int y, int w, int h, uint32_t top, uint32_t bottom);
  // A radial glow: `colour` at the centre, its alpha falling linearly to 0 at `radius`.
  void RadialGlow(int cx, int cy, int radius, uint32_t colour);

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

class Output {
 public:
  explicit Output(std::string root, std::string edition) : root_(std::move(root)), edition_(std::move(edition)) {}
  // "second-edition" or "first-edition".
  const std::string& edition() const { return edition_; }
  bool firstEdition() const { return edition_ == "first-edition"; }

  // 32-bit RGBA PNG.
  void Png(const std::string& assetPath, const Canvas& canvas);
  // 24-bit BMP (alpha dropped) or 32-bit BMP.
  void Bmp24(const std::string& assetPath, const Canvas& canvas);
  void Bmp32(const std::string& assetPath, const Canvas& canvas);
  // A text file: the UTF-8 text converted to Shift-JIS (it must have a Shift-JIS form), "\n" as CR LF.
  void Text(const std::string& assetPath, const std::string& utf8);
  void Bytes(const std::string& assetPath, const std::vector<unsigned char>& bytes);

  // The host path of an asset, its folders made.
  std::string PathOf(const std::string& assetPath);
  int failures() const { return failures_; }
  void Fail(const std::string& what);

 private:
  std::string root_;
  std::string edition_;
  int failures_ = 0;
};

// A short mono 16-bit Wave tone at 22050 Hz: the frequency glides from `from` to `to` Hz and the
// loudness falls to silence at the end.
std::vector<unsigned char> Tone(double seconds, double from, double to);

// A full-screen 24-bit picture with its name written large in the middle over a vertical gradient.
void NamedScreen(Output& out, const std::string& path, const std::string& name, uint32_t top, uint32_t bottom);
// The menus' button looks: one look of a button (its hue, an outline and the label: dark text on the
// light hover look, light text on the dark normal look), normal looks in dark shades and hover looks in
// bright ones of another hue, each by the button's control id.
void ButtonLook(Canvas& c, int left, int top, int right, int bottom, uint32_t fill, bool hover,
                const std::string& label);
uint32_t NormalHue(int id);
uint32_t HoverHue(int id);

using Generator = void (*)(Output&);
struct GeneratorRegistrar {
  GeneratorRegistrar(const char* name, Generator generator);
};
struct NamedGenerator {
  const char* name;
  Generator generator;
};
std::vector<NamedGenerator>& Generators();

}  // namespace zeldemo

#define ZEL_DEMO_CONCAT2(a, b) a##b
#define ZEL_DEMO_CONCAT(a, b) ZEL_DEMO_CONCAT2(a, b)
// ZEL_DEMO_GENERATOR(name) { ... out.Png(...); } defines and registers a generator taking `Output& out`.
#define ZEL_DEMO_GENERATOR(name)                                                              \
  static void ZEL_DEMO_CONCAT(DemoGenerator_, name)(::zeldemo::Output & out);                \
  static ::zeldemo::GeneratorRegistrar ZEL_DEMO_CONCAT(demoRegistrar_, name)(                \
      #name, &ZEL_DEMO_CONCAT(DemoGenerator_, name));                                        \
  static void ZEL_DEMO_CONCAT(DemoGenerator_, name)(::zeldemo::Output & out)
