/*
 * Packs and unpacks zlib streams held wholly in memory. DeflateBuffer and InflateBuffer run the
 * stream in one call into a caller's buffer of fixed capacity, while InflateGrowing loops and
 * enlarges a vector up to a limit. Each sets up its own z_stream and, once that has succeeded,
 * ends it before returning, on failure too.
 */
#include "Auxiliary/ZelZlib.h"

#include <zlib.h>

#include <algorithm>

#include "Auxiliary/ZelEdition.h"

namespace ZelSDK {
namespace {

// zlib wants a writable pointer even when nothing is written; an empty buffer gets this one.
unsigned char g_spare;

}  // namespace

int CZlib::DeflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                         int& packedLength) {
  // Tested before the casts to unsigned below, where -1 would become a huge length. This return
  // and the next leave packedLength untouched.
  if (sourceLength < 0 || capacity < 0) return 2;
  z_stream stream{};
  if (deflateInit_(&stream, Z_DEFAULT_COMPRESSION, Edition().zlibVersion, static_cast<int>(sizeof stream)) != Z_OK)
    return 1;
  stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source ? source : &g_spare));
  // A null source counts as empty input whatever its length, and still packs into a short valid
  // stream.
  stream.avail_in = static_cast<uInt>(source ? sourceLength : 0);
  stream.next_out = static_cast<Bytef*>(destination && capacity > 0 ? destination : &g_spare);
  stream.avail_out = static_cast<uInt>(destination ? capacity : 0);
  int status = deflate(&stream, Z_FINISH);
  packedLength = static_cast<int>(stream.total_out);
  deflateEnd(&stream);
  return status == Z_STREAM_END ? 0 : 2;
}

int CZlib::InflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                         int& unpackedLength) {
  if (sourceLength < 0 || capacity < 0) return 2;
  z_stream stream{};
  if (inflateInit_(&stream, Edition().zlibVersion, static_cast<int>(sizeof stream)) != Z_OK) return 1;
  stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source ? source : &g_spare));
  stream.avail_in = static_cast<uInt>(source ? sourceLength : 0);
  stream.next_out = static_cast<Bytef*>(destination && capacity > 0 ? destination : &g_spare);
  stream.avail_out = static_cast<uInt>(destination ? capacity : 0);
  int status = inflate(&stream, Z_FINISH);
  // Set on failure too: when inflate stops early, it tells how many bytes were written until then.
  unpackedLength = static_cast<int>(stream.total_out);
  inflateEnd(&stream);
  return status == Z_STREAM_END ? 0 : 2;
}

int InflateGrowing(const void* source, int sourceLength, int maxLength, std::vector<unsigned char>& out) {
  out.clear();
  if (sourceLength < 0 || maxLength < 0) return 2;
  z_stream stream{};
  if (inflateInit_(&stream, Edition().zlibVersion, static_cast<int>(sizeof stream)) != Z_OK) return 1;
  stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source ? source : &g_spare));
  stream.avail_in = static_cast<uInt>(source ? sourceLength : 0);
  const size_t limit = static_cast<size_t>(maxLength);
  int status = Z_OK;
  for (;;) {
    // The output doubles from 64 KB; its last step ends at the limit, plus one byte that tells a stream
    // longer than the limit from one that ends exactly there.
    const size_t used = out.size();
    // With maxLength 100000 the targets are 65536 and then 100001, and a stream that fills the
    // last byte is too long. As `used` is at most the limit here, each round has room for at least
    // one more byte.
    const size_t target = std::min(std::max<size_t>(used * 2, 65536), limit + 1);
    out.resize(target);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(target - used);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(static_cast<size_t>(stream.total_out));
    if (status != Z_OK || stream.total_out > limit) break;
    // When the input is used up but the output is full, zlib may still hold bytes back, so the
    // loop goes round again.
    if (stream.avail_in == 0 && stream.avail_out != 0) break;  // the input ended inside the stream
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END || out.size() > limit) {
    out.clear();
    return 2;
  }
  return 0;
}

}  // namespace ZelSDK
