/*
 * Each format has a spec struct whose defaults describe a small valid picture, and a Make function
 * that turns the spec into a Picture. Intent gives the colour of a position, the Put helpers
 * append header fields in the byte order of the format, and the expected word is worked out next
 * to the stored pixel. The expected words run from the top row down even where the file stores the
 * bottom row first. Specs are not validated, so contradictory fields give the malformed files that
 * refusal tests need. DDS alone also offers its header separately, for callers that bring their
 * own pixel data.
 */
#pragma once
// Builds picture files byte by byte for the reader tests and the fuzz seeds, each with the pixels it
// means (as A8R8G8B8 words), so a decoded picture can be checked pixel by pixel against the intent.
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace imgtest {

using Bytes = std::vector<unsigned char>;

// The picture every generator draws: all four channels vary with x and y.
struct Rgba {
  uint8_t r, g, b, a;
};
// The casts keep the low eight bits, so large positions wrap instead of failing. Position (1, 2)
// gives r = 13 ^ 14 = 3, g = 147, b = 59 and a = 52. Changing a formula changes the bytes and the
// expected words of all the generators together.
inline Rgba Intent(int x, int y) {
  return {static_cast<uint8_t>((x * 13) ^ (y * 7)), static_cast<uint8_t>(x * 5 + y * 71),
          static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 29 + y * 3 + 17)};
}
// The arguments come alpha first and are not masked, so a value above 255 would spill into the
// channel above it.
inline uint32_t Word(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }
inline uint32_t Word(const Rgba& c, bool alpha) { return Word(alpha ? c.a : 255, c.r, c.g, c.b); }

struct Picture {
  Bytes bytes;
  int width = 0, height = 0;
  std::vector<uint32_t> expect;  // A8R8G8B8 words, top row first
};

// Bits above the low 16 are dropped silently, so a larger width or count is written modulo 65536.
inline void Put16LE(Bytes& b, uint32_t v) { b.push_back(v & 255), b.push_back((v >> 8) & 255); }
inline void Put32LE(Bytes& b, uint32_t v) { Put16LE(b, v & 0xFFFF), Put16LE(b, v >> 16); }
inline void Put16BE(Bytes& b, uint32_t v) { b.push_back((v >> 8) & 255), b.push_back(v & 255); }
inline void Put32BE(Bytes& b, uint32_t v) { Put16BE(b, v >> 16), Put16BE(b, v & 0xFFFF); }
inline void PutText(Bytes& b, const char* s) { b.insert(b.end(), s, s + std::strlen(s)); }
// Overwrites in place without a bounds check: at + 4 must not exceed the size of the buffer.
inline void Set32LE(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// Repeats the top bits in the low ones so that the full range is reached: 31 becomes 248 | 7 =
// 255, and 16 becomes 128 | 4 = 132.
inline uint32_t Widen5(uint32_t v) { return (v << 3) | (v >> 2); }

// The palette of the paletted generators: entry i = (B 3i, G 5i, R 255 - i).
inline uint32_t PaletteWord(int i, int entries) {
  // An index past the table means opaque black. For i = 100 the products wrap: R 155, G 500 & 255
  // = 244, B 300 & 255 = 44. i must stay at or below 255, or 255 - i turns negative and spills
  // over the other channels.
  if (i >= entries) return Word(255, 0, 0, 0);
  return Word(255, 255 - i, (i * 5) & 255, (i * 3) & 255);
}
// entries must not be 0, as it is the divisor.
inline int IndexAt(int x, int y, int entries) { return (x * 7 + y * 3) % entries; }

// ---------------------------------------------------------------------------------------------- BMP
struct BmpSpec {
  int width = 4, height = 3, bits = 24;
  bool topDown = false;
  uint32_t headerSize = 40;
  uint32_t compression = 0;   // 3 = bit fields (32-bit, standard masks)
  int paletteEntries = 256;   // entries written for 8 bits
  uint32_t coloursUsed = 0;   // the header field
  int gap = 0;                // bytes between the palette and the rows (pixel offset says so)
  int firstIndex = -1;        // 8 bits: index of pixel (0, 0) when >= 0
};
inline Picture MakeBmp(const BmpSpec& s) {
  Picture p;
  p.width = s.width, p.height = s.height;
  // BMP rows are padded to a multiple of four bytes: five 24-bit pixels take 15 bytes and get a
  // pitch of 16.
  const int pitch = (s.width * s.bits / 8 + 3) & ~3;
  // With a 40-byte header the three masks follow it as 12 extra bytes. A longer header holds them
  // inside itself, so they must not be added to the offset again.
  const bool masks = s.compression == 3 && s.headerSize == 40;
  const int paletteBytes = s.bits == 8 ? s.paletteEntries * 4 : 0;
  const uint32_t offset = 14 + s.headerSize + (masks ? 12 : 0) + paletteBytes + s.gap;
  Bytes& b = p.bytes;
  PutText(b, "BM");
  Put32LE(b, offset + pitch * s.height);
  Put32LE(b, 0);
  Put32LE(b, offset);
  Put32LE(b, s.headerSize);
  Put32LE(b, s.width);
  // A negative height is how BMP marks rows stored from the top down.
  Put32LE(b, static_cast<uint32_t>(s.topDown ? -s.height : s.height));
  Put16LE(b, 1);
  Put16LE(b, s.bits);
  Put32LE(b, s.compression);
  Put32LE(b, pitch * s.height);
  Put32LE(b, 2835), Put32LE(b, 2835);
  Put32LE(b, s.coloursUsed);
  Put32LE(b, 0);
  if (s.headerSize > 40) {
    Bytes extra(s.headerSize - 40, 0);
    // The four masks fill 16 bytes from offset 40 of the header, so with compression 3 headerSize
    // must be 40 or at least 56.
    if (s.compression == 3) {
      const uint32_t m[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) extra[i * 4 + k] = static_cast<unsigned char>(m[i] >> (8 * k));
    }
    b.insert(b.end(), extra.begin(), extra.end());
  }
  if (masks) Put32LE(b, 0x00FF0000), Put32LE(b, 0x0000FF00), Put32LE(b, 0x000000FF);
  // A field of 0 stands for the full 256 entries. Larger values are capped, so the indices still
  // fit in a byte.
  const int used = s.coloursUsed ? static_cast<int>(std::min<uint32_t>(s.coloursUsed, 256)) : 256;
  for (int i = 0; i < s.paletteEntries && s.bits == 8; ++i) {
    const uint32_t w = PaletteWord(i, 256);
    Put32LE(b, w & 0xFFFFFF);
  }
  b.insert(b.end(), s.gap, 0xEE);
  p.expect.resize(size_t(s.width) * s.height);
  for (int row = 0; row < s.height; ++row) {
    // In a bottom-up file of height 3, stored row 0 is picture row 2. The colour and the expected
    // word both use y, so only the order in the file changes.
    const int y = s.topDown ? row : s.height - 1 - row;
    const size_t start = b.size();
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = Intent(x, y);
      uint32_t& e = p.expect[size_t(y) * s.width + x];
      if (s.bits == 8) {
        const int index = (x == 0 && y == 0 && s.firstIndex >= 0) ? s.firstIndex : IndexAt(x, y, used);
        b.push_back(static_cast<unsigned char>(index));
        // The smaller of the declared and the written count is the usable palette. With
        // coloursUsed = 16 and firstIndex = 200, the first pixel is expected to be opaque black.
        e = PaletteWord(index, std::min(used, s.paletteEntries));
      } else {
        b.push_back(c.b), b.push_back(c.g), b.push_back(c.r);
        if (s.bits == 32) b.push_back(c.a);
        e = Word(c, s.bits == 32);
      }
    }
    b.resize(start + pitch, 0);
  }
  return p;
}

// ---------------------------------------------------------------------------------------------- TGA
struct TgaSpec {
  int width = 4, height = 3, bits = 24, type = 2;
  int idLength = 0;
  int colourMapLength = 0;  // 24-bit entries, colour-map type 1
  bool topLeft = false;
  bool footer = true;
  int rowsPresent = -1;     // cut the pixel data after this many rows (in file order)
};
inline Picture MakeTga(const TgaSpec& s) {
  Picture p;
  p.width = s.width, p.height = s.height;
  Bytes& b = p.bytes;
  b.push_back(static_cast<unsigned char>(s.idLength));
  b.push_back(s.colourMapLength ? 1 : 0);
  b.push_back(static_cast<unsigned char>(s.type));
  Put16LE(b, 0), Put16LE(b, s.colourMapLength), b.push_back(s.colourMapLength ? 24 : 0);
  Put16LE(b, 0), Put16LE(b, 0);
  Put16LE(b, s.width), Put16LE(b, s.height);
  b.push_back(static_cast<unsigned char>(s.bits));
  // 0x20 marks a top-left origin, and the low bits give the number of alpha bits, 8 for 32-bit
  // pixels.
  b.push_back(static_cast<unsigned char>((s.topLeft ? 0x20 : 0) | (s.bits == 32 ? 8 : 0)));
  b.insert(b.end(), s.idLength, 'I');
  b.insert(b.end(), size_t(s.colourMapLength) * 3, 0x55);
  // Rows left out through rowsPresent keep the expected word 0.
  p.expect.assign(size_t(s.width) * s.height, 0);
  const int rows = s.rowsPresent < 0 ? s.height : s.rowsPresent;
  for (int row = 0; row < rows; ++row) {
    const int y = s.topLeft ? row : s.height - 1 - row;
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = Intent(x, y);
      uint32_t& e = p.expect[size_t(y) * s.width + x];
      if (s.bits == 16) {
        // The top bit is set in each pixel but does not count as alpha, so the expected word is
        // opaque. A red of 200 is stored as 25 and expected as 206.
        const uint32_t w = ((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3) | 0x8000;
        Put16LE(b, w);
        e = Word(255, Widen5(c.r >> 3), Widen5(c.g >> 3), Widen5(c.b >> 3));
      } else {
        // Each depth other than 16 and 32 lands here with three bytes per pixel, including the 8
        // and 15 of the refusal tests.
        b.push_back(c.b), b.push_back(c.g), b.push_back(c.r);
        if (s.bits == 32) b.push_back(c.a);
        e = Word(c, s.bits == 32);
      }
    }
  }
  if (s.footer) {
    // Two zero offsets, 17 characters and a closing zero make 26 bytes. They are also appended
    // when rows were cut, so such a file does not end at its last pixel.
    Put32LE(b, 0), Put32LE(b, 0);
    PutText(b, "TRUEVISION-XFILE.");
    b.push_back(0);
  }
  return p;
}

// ---------------------------------------------------------------------------------------------- PNG
struct PngSpec {
  int width = 4, height = 3;
  int colourType = PNG_COLOR_TYPE_RGB;
  int depth = 8;
  bool interlace = false;
  int paletteEntries = 256;
  bool transparency = false;  // a tRNS chunk (palette: entry 0 transparent)
};
inline void PngAppend(png_structp png, png_bytep data, png_size_t n) {
  // The pointer is the address of p.bytes given to png_set_write_fn, so that vector must stay in
  // place until writing ends.
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
inline Picture MakePng(const PngSpec& s) {
  Picture p;
  p.width = s.width, p.height = s.height;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point. The caller then gets an empty Picture
  // with size 0 x 0, not a partly written file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return Picture{};
  }
  png_set_write_fn(png, &p.bytes, PngAppend, nullptr);
  png_set_IHDR(png, info, s.width, s.height, s.depth, s.colourType,
               s.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const bool paletted = s.colourType == PNG_COLOR_TYPE_PALETTE;
  if (paletted) {
    std::vector<png_color> pal(s.paletteEntries);
    for (int i = 0; i < s.paletteEntries; ++i) {
      const uint32_t w = PaletteWord(i, 256);
      pal[i] = {static_cast<png_byte>(w >> 16), static_cast<png_byte>(w >> 8), static_cast<png_byte>(w)};
    }
    png_set_PLTE(png, info, pal.data(), s.paletteEntries);
    if (s.transparency) {
      // One alpha value covers entry 0 only, and entries without a value stay opaque. The expected
      // words do not take this up: PaletteWord gives entry 0 an alpha of 255 as well.
      png_byte alpha[1] = {0};
      png_set_tRNS(png, info, alpha, 1, nullptr);
    }
  }
  // Writes the header chunks, so the palette and transparency have to be set before this call.
  png_write_info(png, info);
  const int channels = paletted ? 1 : (s.colourType == PNG_COLOR_TYPE_RGB ? 3 : s.colourType == PNG_COLOR_TYPE_RGBA ? 4 : s.colourType == PNG_COLOR_TYPE_GA ? 2 : 1);
  const int sampleBytes = s.depth == 16 ? 2 : 1;
  std::vector<std::vector<png_byte>> rows(s.height, std::vector<png_byte>(size_t(s.width) * channels * sampleBytes + 8, 0));
  p.expect.resize(size_t(s.width) * s.height);
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = Intent(x, y);
      png_byte* px = rows[y].data() + size_t(x) * channels * sampleBytes;
      if (paletted) {
        const int index = IndexAt(x, y, s.paletteEntries);
        if (s.depth == 8) px[0] = static_cast<png_byte>(index);
        p.expect[size_t(y) * s.width + x] = PaletteWord(index, s.paletteEntries);
      } else {
        const png_byte v[4] = {c.r, c.g, c.b, c.a};
        // PNG stores 16-bit samples high byte first. The value goes into the high byte and the low
        // one stays 0, so 0x7B becomes 0x7B00.
        for (int k = 0; k < channels; ++k) px[k * sampleBytes] = v[k];
        p.expect[size_t(y) * s.width + x] = Word(c, s.colourType == PNG_COLOR_TYPE_RGBA);
      }
    }
  }
  std::vector<png_bytep> pointers;
  // These point into rows, which must not be resized or destroyed before png_write_image returns.
  // That call also runs the passes of an interlaced picture.
  for (auto& r : rows) pointers.push_back(r.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return p;
}

// ---------------------------------------------------------------------------------------------- DDS
struct DdsSpec {
  int width = 4, height = 4;
  uint32_t flags = 64;  // 64 RGB, 4 four-character code, 1 alpha
  const char* fourCC = "";
  uint32_t bits = 32;
  uint32_t r = 0xFF0000, g = 0xFF00, b = 0xFF, a = 0;
};
// The header alone; the caller appends the pixel data.
inline Bytes MakeDdsHeader(const DdsSpec& s) {
  Bytes b;
  PutText(b, "DDS ");
  // The size of 124 does not count the four signature bytes, so the pixel data begins at offset
  // 128.
  Put32LE(b, 124), Put32LE(b, 0x1007), Put32LE(b, s.height), Put32LE(b, s.width);
  Put32LE(b, 0), Put32LE(b, 0), Put32LE(b, 0);
  for (int i = 0; i < 11; ++i) Put32LE(b, 0);
  Put32LE(b, 32), Put32LE(b, s.flags);
  char code[4] = {};
  // A code shorter than four characters is filled up with zeros, and a longer one is cut.
  std::memcpy(code, s.fourCC, std::min<size_t>(4, std::strlen(s.fourCC)));
  b.insert(b.end(), code, code + 4);
  Put32LE(b, s.bits), Put32LE(b, s.r), Put32LE(b, s.g), Put32LE(b, s.b), Put32LE(b, s.a);
  Put32LE(b, 0x1000), Put32LE(b, 0), Put32LE(b, 0), Put32LE(b, 0), Put32LE(b, 0);
  return b;
}
// Uncompressed pixels of the intent packed by the masks (channels cut to the mask widths); the expected
// words widen them again, as the engine's read rule does.
inline Picture MakeDdsUncompressed(const DdsSpec& s, bool expectAlpha) {
  Picture p;
  p.width = s.width, p.height = s.height;
  p.bytes = MakeDdsHeader(s);
  auto place = [](uint32_t mask, uint8_t v, uint32_t& out) -> uint32_t {
    // A channel without a mask stores nothing and reads as 255. Returning here also keeps 0 away
    // from __builtin_ctz, whose result is undefined for it.
    if (!mask) return 255;
    int shift = __builtin_ctz(mask), width = __builtin_popcount(mask);
    // The mask must be one unbroken group of at most eight bits, or the shift count turns
    // negative.
    const uint32_t cut = v >> (8 - width);
    out |= cut << shift;
    uint32_t wide = cut << (8 - width);
    // Repeats the kept bits downwards until eight are filled. With five bits, 200 is cut to 25,
    // gives 200 again, and 200 >> 5 = 6 is added: 206. A single set bit grows to 255.
    for (int have = width; have < 8; have += width) wide |= cut << (8 - width) >> have;
    return wide & 255;
  };
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = Intent(x, y);
      uint32_t w = 0;
      const uint32_t r = place(s.r, c.r, w), g = place(s.g, c.g, w), b = place(s.b, c.b, w);
      // Runs even when expectAlpha is false, so the alpha bits are in the file and only the
      // expected word ignores them.
      const uint32_t a = place(s.a, c.a, w);
      for (uint32_t k = 0; k < s.bits / 8; ++k) p.bytes.push_back(static_cast<unsigned char>(w >> (8 * k)));
      p.expect.push_back(Word(expectAlpha ? a : 255, r, g, b));
    }
  }
  return p;
}

// ---------------------------------------------------------------------------------------------- PSD
inline Bytes PackBitsRow(const uint8_t* row, int n) {
  Bytes out;
  int i = 0;
  while (i < n) {
    // Runs and literals stop at 128 bytes, the most a control byte can express, so 0x80 is never
    // written. A literal ends before the next equal pair: 5 5 1 2 3 3 becomes FF 05, 01 01 02, FF
    // 03. An empty row gives no bytes.
    int run = 1;
    while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<unsigned char>(257 - run));
      out.push_back(row[i]);
      i += run;
    } else {
      int lit = 1;
      while (i + lit < n && lit < 128 && !(i + lit + 1 < n && row[i + lit] == row[i + lit + 1])) ++lit;
      out.push_back(static_cast<unsigned char>(lit - 1));
      out.insert(out.end(), row + i, row + i + lit);
      i += lit;
    }
  }
  return out;
}
struct PsdSpec {
  int width = 5, height = 3;
  int channels = 3;
  int layerCount = 0;   // negative: the merged image has transparency
  int compression = 0;  // 0 raw, 1 PackBits
  // These three reach the header only; the planes keep one byte per sample whatever depth says.
  int depth = 8, mode = 3, version = 1;
  int resourceBytes = 6;
};
inline Picture MakePsd(const PsdSpec& s) {
  Picture p;
  p.width = s.width, p.height = s.height;
  Bytes& b = p.bytes;
  PutText(b, "8BPS");
  Put16BE(b, s.version);
  b.insert(b.end(), 6, 0);
  Put16BE(b, s.channels), Put32BE(b, s.height), Put32BE(b, s.width), Put16BE(b, s.depth), Put16BE(b, s.mode);
  Put32BE(b, 0);  // colour-mode data
  Put32BE(b, s.resourceBytes);
  b.insert(b.end(), s.resourceBytes, 0x42);
  // The section is 10 bytes long: a 4-byte length of 2, the layer count, and an empty 4-byte mask
  // length. A count of -1 is stored as 0xFFFF, and no layer records follow it.
  Put32BE(b, 10), Put32BE(b, 2), Put16BE(b, static_cast<uint16_t>(s.layerCount)), Put32BE(b, 0);
  Put16BE(b, s.compression);
  const bool alpha = s.layerCount < 0;
  std::vector<std::vector<uint8_t>> planes(s.channels, std::vector<uint8_t>(size_t(s.width) * s.height));
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = Intent(x / 2, y);  // pairs of equal pixels give the packer runs
      const uint8_t v[4] = {c.r, c.g, c.b, c.a};
      // Channels past the fourth get a constant that is not in the expected words.
      for (int k = 0; k < s.channels; ++k) planes[k][size_t(y) * s.width + x] = k < 4 ? v[k] : 0x99;
      p.expect.push_back(Word(c, alpha));
    }
  }
  if (s.compression == 0) {
    for (auto& plane : planes) b.insert(b.end(), plane.begin(), plane.end());
  } else {
    std::vector<Bytes> packed;
    for (auto& plane : planes)
      for (int y = 0; y < s.height; ++y) packed.push_back(PackBitsRow(plane.data() + size_t(y) * s.width, s.width));
    // The lengths of all rows of all channels come before any packed data, channel by channel.
    // Three channels of four rows make 12 entries, or 24 bytes.
    for (auto& row : packed) Put16BE(b, static_cast<uint32_t>(row.size()));
    for (auto& row : packed) b.insert(b.end(), row.begin(), row.end());
  }
  return p;
}

// ---------------------------------------------------------------------------------------------- ZGF
struct ZgfSpec {
  int width = 4, height = 4, bits = 32;
  int64_t sizeField = -1;   // the header's unpacked size; -1 = what the pixels need
  int64_t unpackBytes = -1; // bytes actually packed; -1 = what the pixels need
};
inline Picture MakeZgf(const ZgfSpec& s) {
  Picture p;
  p.width = s.width, p.height = s.height;
  Bytes raw;
  if (s.bits == 8) {
    for (int i = 0; i < 256; ++i) {
      const uint32_t w = PaletteWord(i, 256);
      // The fourth palette byte is a real alpha here, unlike in the BMP palette: entry 30 gets 270
      // & 255 = 14. The expected word of an 8-bit pixel repeats this formula, so the two must
      // change together.
      Put32LE(raw, (w & 0xFFFFFF) | (uint32_t((i * 9) & 255) << 24));
    }
  }
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = Intent(x, y);
      if (s.bits == 8) {
        const int index = IndexAt(x, y, 256);
        raw.push_back(static_cast<unsigned char>(index));
        p.expect.push_back((PaletteWord(index, 256) & 0xFFFFFF) | (uint32_t((index * 9) & 255) << 24));
      } else {
        raw.push_back(c.b), raw.push_back(c.g), raw.push_back(c.r);
        if (s.bits == 32) raw.push_back(c.a);
        p.expect.push_back(Word(c, s.bits == 32));
      }
    }
  }
  // Cuts the data or extends it with 0x11 before the size field is filled in. With sizeField left
  // at -1 the header therefore gives the changed length; set both fields to make them disagree.
  if (s.unpackBytes >= 0) raw.resize(static_cast<size_t>(s.unpackBytes), 0x11);
  Bytes& b = p.bytes;
  b.assign(128, 0);
  std::memcpy(b.data(), "ZGFFile", 7);
  Set32LE(b, 8, s.width), Set32LE(b, 12, s.height), Set32LE(b, 16, s.bits);
  Set32LE(b, 24, static_cast<uint32_t>(s.sizeField >= 0 ? s.sizeField : int64_t(raw.size())));
  uLongf packed = compressBound(raw.size());
  Bytes z(packed);
  // packed goes in as the room available and comes back as the length used, so only that many
  // bytes are appended after the 128-byte header.
  compress(z.data(), &packed, raw.data(), raw.size());
  b.insert(b.end(), z.begin(), z.begin() + packed);
  return p;
}

}  // namespace imgtest
