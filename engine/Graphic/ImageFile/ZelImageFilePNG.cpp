#include "Graphic/ImageFile/ZelImageFilePNG.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileLimits.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ImageFile\\ZelImageFilePNG";

// What the libpng callbacks share with the decoder. libpng reports errors by a long jump back to the
// decoder's setjmp; the functions that hold the jump point keep only trivially destructible locals, and
// everything that owns memory lives here, outside them.
struct PngReadState {
  const unsigned char* data = nullptr;
  size_t size = 0;
  size_t position = 0;
  char message[128] = {};
  std::shared_ptr<uint8_t[]> buffer;
  uint32_t width = 0, height = 0;
  int format = UNKNOWN;
};

struct PngWriteState {
  std::vector<unsigned char>* out = nullptr;
  char message[128] = {};
  std::vector<uint8_t> row;
};

void StoreMessage(char (&target)[128], png_const_charp message) {
  std::snprintf(target, sizeof target, "%s", message ? message : "");
}

[[noreturn]] void ReadError(png_structp png, png_const_charp message) {
  StoreMessage(static_cast<PngReadState*>(png_get_error_ptr(png))->message, message);
  png_longjmp(png, 1);
}
[[noreturn]] void WriteError(png_structp png, png_const_charp message) {
  StoreMessage(static_cast<PngWriteState*>(png_get_error_ptr(png))->message, message);
  png_longjmp(png, 1);
}
void QuietWarning(png_structp, png_const_charp) {}

// Hands libpng the next bytes; a request past the end of the data is an error, never a read beyond it.
void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
  if (count > state->size - state->position) png_error(png, "read past the end of the data");
  std::memcpy(out, state->data + state->position, count);
  state->position += count;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* state = static_cast<PngWriteState*>(png_get_io_ptr(png));
  state->out->insert(state->out->end(), data, data + count);
}
void FlushNothing(png_structp) {}

// Largest chunk other than the rows' that libpng may allocate, decompressed text included.
constexpr png_alloc_size_t kPngChunkMaxBytes = png_alloc_size_t{8} << 20;

// 0 or a Load code.
int DecodePng(PngReadState* state) {
  // The header chunk comes first in every PNG file. Sides over the limit are told apart here, before
  // libpng's own user limits (below) would report them as a plain error.
  if (state->size >= 24 && std::memcmp(state->data + 12, "IHDR", 4) == 0) {
    const uint32_t width = ReadBE32(state->data + 16), height = ReadBE32(state->data + 20);
    if (width > kImageMaxSide || height > kImageMaxSide) {
      std::snprintf(state->message, sizeof state->message, "%u x %u", width, height);
      return 6;
    }
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state, ReadError, QuietWarning);
  if (!png) return 5;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return 5;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return 5;
  }
  png_set_read_fn(png, state, ReadBytes);
  // A chunk's stated length drives libpng's allocation. The reader uses no chunk but the header, the
  // palette, the rows and the end (libpng keeps reading the small tRNS chunk itself): every other chunk
  // is skipped unread, so a text, profile or palette-suggestion chunk that claims gigabytes costs
  // nothing and a file cut inside it fails at its end. The limits bound what libpng may still allocate
  // or inflate for a chunk, and the sides of the picture, to what the largest picture allowed needs.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_user_limits(png, static_cast<png_uint_32>(kImageMaxSide), static_cast<png_uint_32>(kImageMaxSide));
  png_set_chunk_malloc_max(png, kPngChunkMaxBytes);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colourType = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
  int code = 0;
  int format = UNKNOWN, bits = 0;
  if (depth != 8) {
    code = 2;
  } else if (interlace != PNG_INTERLACE_NONE) {
    code = 3;
  } else if (!(colourType & PNG_COLOR_MASK_COLOR)) {
    code = 4;
  } else {
    if (colourType & PNG_COLOR_MASK_PALETTE) {
      format = P8_X8R8G8B8, bits = 8;
    } else if (colourType & PNG_COLOR_MASK_ALPHA) {
      format = A8R8G8B8, bits = 32;
    } else {
      format = R8G8B8, bits = 24;
    }
    if (!ImageSidesAllowed(width, height) || !ImageBytesAllowed(int64_t{width} * bits / 8 * height)) code = 6;
  }
  if (code != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (code == 6) std::snprintf(state->message, sizeof state->message, "%u x %u", width, height);
    return code;
  }

  png_set_bgr(png);
  png_read_update_info(png, info);
  const size_t rowBytes = size_t{width} * bits / 8;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size");
  // Deflate packs at most 1032 bytes into one: bytes left that cannot hold the rows mean a cut stream,
  // found before the rows are allocated.
  if ((rowBytes + 1) * height > (state->size - state->position) * uint64_t{1032}) {
    png_error(png, "not enough data for the rows");
  }
  const size_t paletteBytes = format == P8_X8R8G8B8 ? 1024 : 0;
  state->buffer.reset(new (std::nothrow) uint8_t[paletteBytes + rowBytes * height]);
  if (!state->buffer) png_error(png, "out of memory");
  uint8_t* palette = paletteBytes ? state->buffer.get() : nullptr;
  uint8_t* pixels = state->buffer.get() + paletteBytes;
  if (palette) {
    std::memset(palette, 0, 1024);
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &entries, &count) & PNG_INFO_PLTE) {
      for (int i = 0; i < std::min(count, 256); ++i) {
        palette[i * 4] = entries[i].blue;
        palette[i * 4 + 1] = entries[i].green;
        palette[i * 4 + 2] = entries[i].red;
      }
    }
  }
  for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, pixels + y * rowBytes, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  state->width = width;
  state->height = height;
  state->format = format;
  return 0;
}

bool EncodePng(PngWriteState* state, const uint8_t* pixels, uint32_t width, uint32_t height, int format) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state, WriteError, QuietWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, state, WriteBytes, FlushNothing);
  const bool alpha = format != R8G8B8;
  png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color_8 significant = {};
  significant.red = significant.green = significant.blue = 8;
  significant.alpha = alpha ? 8 : 0;
  png_set_sBIT(png, info, &significant);
  png_write_info(png, info);
  png_set_bgr(png);
  const size_t rowBytes = size_t{width} * (alpha ? 4 : 3);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = pixels + y * rowBytes;
    if (format == X8R8G8B8) {
      // The unused byte of X8R8G8B8 holds no alpha: the picture is written opaque.
      std::memcpy(state->row.data(), row, rowBytes);
      for (size_t x = 3; x < rowBytes; x += 4) state->row[x] = 255;
      row = state->row.data();
    }
    png_write_row(png, const_cast<png_bytep>(row));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

int CImageFilePNG::Probe(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 8) return 1;
  return png_sig_cmp(bytes.data(), 0, 8) == 0 ? 0 : 2;
}

int CImageFilePNG::Create(int width, int height, int format) {
  Release();
  width = std::max(width, 0);
  height = std::max(height, 0);
  const size_t bytes = size_t(width) * GetFormatBitsPerPixel(format) * size_t(height) / 8;
  buffer_.reset(new uint8_t[bytes ? bytes : 1]());
  pixels_ = buffer_.get();
  width_ = static_cast<uint32_t>(width);
  height_ = static_cast<uint32_t>(height);
  format_ = format;
  return 0;
}

void CImageFilePNG::Release() {
  buffer_.reset();
  pixels_ = nullptr;
  palette_ = nullptr;
}

int CImageFilePNG::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  const bool empty = pixels_ == nullptr;
  info = std::make_shared<ISurfaceBufferInfoNormal>(
      pixels_, palette_, empty ? 0 : static_cast<int>(width_), empty ? 0 : static_cast<int>(height_), format_,
      static_cast<ptrdiff_t>(width_) * GetFormatBitsPerPixel(format_) / 8);
  return 0;
}

int CImageFilePNG::Load(const std::vector<unsigned char>& bytes) {
  Release();
  PngReadState state;
  state.data = bytes.data();
  state.size = bytes.size();
  const int code = DecodePng(&state);
  if (code == 5) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PNGの読み込みでエラー %s", state.message);
    return code;
  }
  if (code == 6) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PNGの大きさ %s は読み込めません", state.message);
    return code;
  }
  if (code != 0) return code;
  buffer_ = std::move(state.buffer);
  palette_ = state.format == P8_X8R8G8B8 ? buffer_.get() : nullptr;
  pixels_ = buffer_.get() + (palette_ ? 1024 : 0);
  width_ = state.width;
  height_ = state.height;
  format_ = state.format;
  return 0;
}

bool CImageFilePNG::Encode(std::vector<unsigned char>& out) {
  out.clear();
  if (format_ != A8R8G8B8 && format_ != X8R8G8B8 && format_ != R8G8B8) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PNGに書き出せないピクセル形式 %d", format_);
    return false;
  }
  if (!pixels_ || width_ == 0 || height_ == 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PNGに書き出す画像がありません");
    return false;
  }
  PngWriteState state;
  state.out = &out;
  if (format_ == X8R8G8B8) state.row.resize(size_t{width_} * 4);
  if (!EncodePng(&state, pixels_, width_, height_, format_)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "PNGの書き出しでエラー %s", state.message);
    out.clear();
    return false;
  }
  return true;
}

int CImageFilePNG::Save(const std::string& fileName) {
  std::vector<unsigned char> encoded;
  if (!Encode(encoded)) return 0;
  WriteWholeFile(fileName, encoded.data(), static_cast<int>(encoded.size()));
  return 0;
}

}  // namespace ZelSDK
