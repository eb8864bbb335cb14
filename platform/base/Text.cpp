#include "platform/base/Text.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace plat {
namespace {

// iconv descriptors are not thread-safe; each direction has one, used under its own lock.
struct Converter {
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
  iconv_t cd;
  std::mutex lock;
};

// Converts `in`; on an undecodable sequence writes `replacement`, skips `skip` bytes and goes on.
bool Convert(Converter& conv, const std::string& in, std::string& out, const char* replacement,
             size_t skipOnError) {
  out.clear();
  if (conv.cd == reinterpret_cast<iconv_t>(-1)) {
    out = in;
    return false;
  }
  std::lock_guard<std::mutex> guard(conv.lock);
  iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
  bool clean = true;
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buffer[1024];
  while (srcLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t r = iconv(conv.cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, dst - buffer);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      clean = false;  // EILSEQ or EINVAL (cut sequence at the end)
      out += replacement;
      size_t skip = skipOnError;
      if (skip > srcLeft) skip = srcLeft;
      if (skipOnError > 1) {
        // For UTF-8 input skip one whole (possibly malformed) character.
        unsigned char c = static_cast<unsigned char>(*src);
        skip = 1;
        if (c >= 0xC0) {
          while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
        }
      }
      src += skip;
      srcLeft -= skip;
      iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  char* dst = buffer;
  size_t dstLeft = sizeof buffer;
  iconv(conv.cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buffer, dst - buffer);
  return clean;
}

}  // namespace

std::string SjisToUtf8(const std::string& sjis) {
  static Converter conv("UTF-8", "CP932");
  std::string out;
  Convert(conv, sjis, out, "\xEF\xBF\xBD", 1);
  return out;
}

bool Utf8ToSjis(const std::string& utf8, std::string& out) {
  static Converter conv("CP932", "UTF-8");
  return Convert(conv, utf8, out, "?", 2);
}

std::string Utf8ToSjis(const std::string& utf8) {
  std::string out;
  Utf8ToSjis(utf8, out);
  return out;
}

}  // namespace plat
