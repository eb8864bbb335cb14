/*
 * Draws flat-coloured test pictures in memory and writes them, with texts and raw bytes, into an
 * output tree. Canvas drawing comes down to plain overwrites of 0xAARRGGBB pixels, so a later
 * shape replaces an earlier one instead of blending with it. The Output writers encode their data
 * in memory and end in WriteFile, which gets its host path, folders included, from PathOf. Errors
 * don't stop the run: they are printed and counted by Fail, and the caller can read the total. The
 * list of generators is filled during static initialisation by the registrar objects.
 */
#include "tools/demobuild/DemoBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Graphic/ImageFile/ZelImageFilePNG.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;

namespace zeldemo {
namespace {

// 5x7 glyphs, one byte per row, bit 4 the leftmost column.
struct Glyph {
  char c;
  unsigned char rows[7];
};
// Letters are stored in upper case only. FindGlyph folds lower case before it searches, so an
// entry for a lower-case letter would never be found.
constexpr Glyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},                      {'-', {0, 0, 0, 0x1F, 0, 0, 0}},
    {'_', {0, 0, 0, 0, 0, 0, 0x1F}},                   {'.', {0, 0, 0, 0, 0, 0x0C, 0x0C}},
    {':', {0, 0x0C, 0x0C, 0, 0x0C, 0x0C, 0}},          {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}}, {'+', {0, 0x04, 0x04, 0x1F, 0x04, 0x04, 0}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}}, {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'=', {0, 0, 0x1F, 0, 0x1F, 0, 0}},                {',', {0, 0, 0, 0, 0x0C, 0x04, 0x08}},
};

const Glyph* FindGlyph(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

uint8_t Channel(uint32_t c, int shift) { return static_cast<uint8_t>(c >> shift); }

// Moves each of the four channels, alpha included, num/den of the way from a to b. The channels
// are widened to int because vb - va can be negative. From 60 to 20 at 1/4 gives 60 + (-40 * 1) /
// 4 = 50.
uint32_t Mix(uint32_t a, uint32_t b, int num, int den) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int va = Channel(a, shift), vb = Channel(b, shift);
    const int v = den == 0 ? va : va + (vb - va) * num / den;
    out |= uint32_t(v & 255) << shift;
  }
  return out;
}

void WriteFile(Output& out, const std::string& assetPath, const void* data, size_t size) {
  const std::string path = out.PathOf(assetPath);
  // Binary mode keeps line ends and picture bytes unchanged on Windows; trunc drops the content of
  // an earlier run.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  file.close();
  // Checked after close, so that a failed open, a failed write and a failed final flush are all
  // caught by this one test.
  if (!file) out.Fail("cannot write " + path);
}

// Writes the lowest byte first, whatever the host's byte order. The buffer must already reach at +
// bytes, since nothing is appended.
void PutLE(std::vector<unsigned char>& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
}

void Bmp(Output& out, const std::string& assetPath, const Canvas& canvas, int bits) {
  const int w = canvas.width(), h = canvas.height();
  // BMP rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes, so the pitch
  // is 16. The padding stays zero from the vector's fill.
  const size_t pitch = (size_t(w) * size_t(bits / 8) + 3) & ~size_t(3);
  std::vector<unsigned char> b(54 + pitch * size_t(h), 0);
  b[0] = 'B';
  b[1] = 'M';
  PutLE(b, 2, uint32_t(b.size()), 4);
  // Pixel data starts at 54, after the 14-byte file header and the 40-byte info header. The other
  // header fields keep the zeros of the fill.
  PutLE(b, 10, 54, 4);
  PutLE(b, 14, 40, 4);
  PutLE(b, 18, uint32_t(w), 4);
  PutLE(b, 22, uint32_t(h), 4);
  PutLE(b, 26, 1, 2);
  PutLE(b, 28, uint32_t(bits), 2);
  PutLE(b, 34, uint32_t(pitch * size_t(h)), 4);
  for (int y = 0; y < h; ++y) {
    // A positive height in the header means bottom-up rows, so canvas row 0 goes to the end of the
    // file.
    unsigned char* row = b.data() + 54 + pitch * size_t(h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const uint32_t c = canvas.at(x, y);
      unsigned char* p = row + size_t(x) * size_t(bits / 8);
      // Bytes go out as blue, green, red and, at 32 bits, alpha, which is the colour value from
      // its low byte upwards.
      p[0] = Channel(c, 0);
      p[1] = Channel(c, 8);
      p[2] = Channel(c, 16);
      if (bits == 32) p[3] = Channel(c, 24);
    }
  }
  WriteFile(out, assetPath, b.data(), b.size());
}

}  // namespace

uint32_t CellHue(int n, int alpha) {
  // Hue in degrees by the golden angle; full saturation, value between 0.75 and 1 so labels stay readable.
  const double hue = std::fmod(double(n) * 137.50776, 360.0);
  // Odd cells are darker, which helps to tell neighbours apart. For n = 1 the hue is about 137.5
  // degrees, c is 0.78 and x about 0.228, giving red 0, green 199, blue 58.
  const double value = (n % 2) ? 0.78 : 1.0;
  const double c = value, x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1));
  double r = 0, g = 0, b = 0;
  if (hue < 60) r = c, g = x;
  else if (hue < 120) r = x, g = c;
  else if (hue < 180) g = c, b = x;
  else if (hue < 240) g = x, b = c;
  else if (hue < 300) r = x, b = c;
  else r = c, b = x;
  return Rgb(int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), alpha);
}

// Negative sizes become 0. The pixel count uses the clamped members, which works because width_
// and height_ are declared before pixels_.
Canvas::Canvas(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_), fill) {}

// The clipping here is what keeps at() in range, as at() checks nothing. A zero or negative width
// or height leaves the loops empty.
void Canvas::FillRect(int x, int y, int w, int h, uint32_t colour) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) at(xx, yy) = colour;
}

// The border lies inside the rectangle, so neighbouring cells don't paint over each other. Corners
// are painted twice, with no visible effect.
void Canvas::Outline(int x, int y, int w, int h, uint32_t colour, int thickness) {
  FillRect(x, y, w, thickness, colour);
  FillRect(x, y + h - thickness, w, thickness, colour);
  FillRect(x, y, thickness, h, colour);
  FillRect(x + w - thickness, y, thickness, h, colour);
}

int Canvas::DrawLabel(int x, int y, const std::string& text, uint32_t colour, int scale) {
  int pen = x;
  for (char c : text) {
    const Glyph* g = FindGlyph(c);
    for (int row = 0; row < 7; ++row) {
      const unsigned char bits = g ? g->rows[row] : (row == 0 || row == 6 ? 0x1F : 0x11);
      for (int col = 0; col < 5; ++col)
        if (bits & (0x10 >> col)) FillRect(pen + col * scale, y + row * scale, scale, scale, colour);
    }
    pen += 6 * scale;
  }
  // Includes the gap after the last glyph, and so equals LabelWidth for the same text and scale.
  return pen - x;
}

void Canvas::DrawLabelCentred(int x, int y, int w, int h, const std::string& text, uint32_t colour, int scale) {
  // One scale is added back because LabelWidth counts a trailing gap that isn't visible. "AB" at
  // scale 2 measures 24 but shows 22, so in a width of 40 it starts 9 pixels in.
  DrawLabel(x + (w - LabelWidth(text, scale) + scale) / 2, y + (h - 7 * scale) / 2, text, colour, scale);
}

void Canvas::Cell(int x, int y, int w, int h, uint32_t fill, const std::string& label) {
  FillRect(x, y, w, h, fill);
  Outline(x, y, w, h, Rgb(0, 0, 0, Channel(fill, 24)), 1);
  if (!label.empty()) {
    // Takes the largest scale up to 8 that leaves 4 spare pixels each way. Five characters in a
    // 92x70 cell get scale 2: 60 fits into 88, while scale 3 would need 90.
    int scale = 1;
    while (LabelWidth(label, scale + 1) <= w - 4 && 7 * (scale + 1) <= h - 4 && scale < 8) ++scale;
    // Scale 1 was never tested by the loop, so a label too big even for that is left out instead
    // of spilling into neighbouring cells.
    if (LabelWidth(label, scale) <= w && 7 * scale <= h)
      DrawLabelCentred(x, y, w, h, label, Rgb(0, 0, 0, Channel(fill, 24)), scale);
  }
}

void Canvas::GradientH(int x, int y, int w, int h, uint32_t left, uint32_t right) {
  // Dividing by w - 1 makes the last column exactly the right colour; the minimum of 1 lets a
  // single column take the left one.
  for (int i = 0; i < w; ++i) FillRect(x + i, y, 1, h, Mix(left, right, i, std::max(w - 1, 1)));
}

void Canvas::GradientV(int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
  for (int i = 0; i < h; ++i) FillRect(x, y + i, w, 1, Mix(top, bottom, i, std::max(h - 1, 1)));
}

void Canvas::RadialGlow(int cx, int cy, int radius, uint32_t colour) {
  for (int y = std::max(cy - radius, 0); y < std::min(cy + radius + 1, height_); ++y)
    for (int x = std::max(cx - radius, 0); x < std::min(cx + radius + 1, width_); ++x) {
      const double d = std::sqrt(double(x - cx) * (x - cx) + double(y - cy) * (y - cy));
      // The loops cover a square, and its corners are skipped here. The radius test also keeps the
      // division below away from zero.
      if (d > radius || radius <= 0) continue;
      const int alpha = int(Channel(colour, 24) * (1.0 - d / radius) + 0.5);
      // Replaces the pixel, alpha included, so whatever was under the glow is lost. With alpha 200
      // and radius 10, a pixel 5 away gets alpha 100.
      at(x, y) = (colour & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
    }
}

std::string Output::PathOf(const std::string& assetPath) {
  std::string relative = assetPath;
  // Outside Windows a backslash is an ordinary file name character, so without this no folders
  // would be split off.
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const fs::path path = fs::path(root_) / relative;
  std::error_code ec;
  // With an error code, failure is reported through Fail instead of an exception. Folders that
  // already exist are no error.
  fs::create_directories(path.parent_path(), ec);
  if (ec) Fail("cannot make the folder of " + path.string());
  return path.string();
}

void Output::Fail(const std::string& what) {
  std::fprintf(stderr, "zeldemo: %s\n", what.c_str());
  ++failures_;
}

void Output::Png(const std::string& assetPath, const Canvas& canvas) {
  ZelSDK::CImageFilePNG png;
  png.Create(canvas.width(), canvas.height(), ZelSDK::A8R8G8B8);
  // Canvas pixels already have the A8R8G8B8 layout and are copied as one block. An empty canvas
  // skips the copy, as its data pointer may be null.
  if (!canvas.pixels().empty())
    std::memcpy(png.Pixels(), canvas.pixels().data(), canvas.pixels().size() * sizeof(uint32_t));
  std::vector<unsigned char> bytes;
  if (!png.Encode(bytes)) {
    Fail("cannot encode " + assetPath);
    return;
  }
  WriteFile(*this, assetPath, bytes.data(), bytes.size());
}

void Output::Bmp24(const std::string& assetPath, const Canvas& canvas) { Bmp(*this, assetPath, canvas, 24); }
void Output::Bmp32(const std::string& assetPath, const Canvas& canvas) { Bmp(*this, assetPath, canvas, 32); }

void Output::Text(const std::string& assetPath, const std::string& utf8) {
  std::string crlf;
  for (char c : utf8) {
    // Adds a CR only where none precedes the LF, so text that already has CR LF isn't doubled. The
    // empty test guards back() when the text starts with a line break.
    if (c == '\n' && (crlf.empty() || crlf.back() != '\r')) crlf += '\r';
    crlf += c;
  }
  std::string sjis;
  if (!plat::Utf8ToSjis(crlf, sjis)) Fail(assetPath + " has characters without a Shift-JIS form");
  WriteFile(*this, assetPath, sjis.data(), sjis.size());
}

void Output::Bytes(const std::string& assetPath, const std::vector<unsigned char>& bytes) {
  WriteFile(*this, assetPath, bytes.data(), bytes.size());
}

std::vector<NamedGenerator>& Generators() {
  // Built on the first call, so registrars in other source files can use it whatever order their
  // static objects are initialised in.
  static std::vector<NamedGenerator> generators;
  return generators;
}

GeneratorRegistrar::GeneratorRegistrar(const char* name, Generator generator) {
  // Keeps the name pointer, not a copy, so the name must outlive the list; ZEL_DEMO_GENERATOR
  // passes a string literal. Across source files, the order of entries isn't fixed.
  Generators().push_back({name, generator});
}

}  // namespace zeldemo
