#include "Auxiliary/ZelZlib.h"

#include <zlib.h>

#include "Auxiliary/ZelEdition.h"

namespace ZelSDK {
namespace {

// zlib wants a writable pointer even when nothing is written; an empty buffer gets this one.
unsigned char g_spare;

}  // namespace

int CZlib::DeflateBuffer(const void* source, int sourceLength, void* destination, int capacity,
                         int& packedLength) {
  if (sourceLength < 0 || capacity < 0) return 2;
  z_stream stream{};
  if (deflateInit_(&stream, Z_DEFAULT_COMPRESSION, Edition().zlibVersion, static_cast<int>(sizeof stream)) != Z_OK)
    return 1;
  stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(source ? source : &g_spare));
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
  unpackedLength = static_cast<int>(stream.total_out);
  inflateEnd(&stream);
  return status == Z_STREAM_END ? 0 : 2;
}

}  // namespace ZelSDK
