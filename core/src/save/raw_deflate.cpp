/*
 * Compresses and inflates save text as bare DEFLATE with zlib's streaming calls. Both directions
 * run the same loop: offer a slice of input and of free output, let zlib lower the two avail
 * counters, and take the differences as bytes consumed and produced. Failing to compress counts as
 * a broken invariant, while bad input to inflation is an ordinary result for the caller.
 */
#include "save/raw_deflate.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

#include "save/broken_invariant.hpp"

namespace hv::save {
namespace {

constexpr int compression_level = 5;
constexpr int raw_window_bits = -15;  // negative: no wrapper, no checksum
constexpr int memory_level = 8;

// zlib counts in 32-bit units; longer runs go in slices.
constexpr std::size_t max_slice = std::numeric_limits<uInt>::max();

uInt slice(std::size_t remaining) { return static_cast<uInt>(std::min(remaining, max_slice)); }

}  // namespace

Bytes deflate_raw(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, compression_level, Z_DEFLATED, raw_window_bits, memory_level, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    stop_on_broken_invariant("compressão do save não iniciou");
  }
  // The bound is normally enough for the whole output; the loop can still grow the buffer if it is
  // not.
  Bytes out(deflateBound(&stream, static_cast<uLong>(text.size())));
  stream.next_in = reinterpret_cast<const Bytef*>(text.data());
  std::size_t in_left = text.size();
  std::size_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (produced == out.size()) out.resize(out.size() * 2 + 64);
    stream.avail_in = slice(in_left);
    // Set anew on each pass because a resize may move the buffer; next_in is advanced by zlib
    // itself.
    stream.next_out = out.data() + produced;
    stream.avail_out = slice(out.size() - produced);
    const uInt given_in = stream.avail_in;
    const uInt given_out = stream.avail_out;
    // Z_FINISH is passed only when this slice holds all the remaining input; finishing earlier
    // would end the stream too soon.
    status = deflate(&stream, stream.avail_in == in_left ? Z_FINISH : Z_NO_FLUSH);
    // Z_BUF_ERROR only says that no progress was possible, and the next pass offers more room.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      stop_on_broken_invariant("compressão do save falhou");
    }
    in_left -= given_in - stream.avail_in;
    produced += given_out - stream.avail_out;
  }
  deflateEnd(&stream);
  out.resize(produced);
  return out;
}

Result<std::string, InflateFailure> inflate_raw(ByteView input, std::size_t cap) {
  z_stream stream{};
  if (inflateInit2(&stream, raw_window_bits) != Z_OK) stop_on_broken_invariant("descompressão do save não iniciou");
  // One byte past the cap is room enough to learn that the stream goes on.
  const std::size_t limit = cap + 1;
  // The first guess is four times the input, at least 256 bytes and at most the limit: 100 input
  // bytes start with 400, 10 with 256.
  std::string out(std::min(limit, std::max<std::size_t>(input.size() * 4, 256)), '\0');
  stream.next_in = input.data();
  std::size_t in_left = input.size();
  std::size_t produced = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END && produced < limit) {
    if (produced == out.size()) out.resize(std::min(limit, out.size() * 2));
    stream.avail_in = slice(in_left);
    stream.next_out = reinterpret_cast<Bytef*>(out.data()) + produced;
    stream.avail_out = slice(out.size() - produced);
    const uInt given_in = stream.avail_in;
    const uInt given_out = stream.avail_out;
    status = inflate(&stream, Z_NO_FLUSH);
    in_left -= given_in - stream.avail_in;
    produced += given_out - stream.avail_out;
    if (status == Z_MEM_ERROR) {
      // z_stream has no destructor, so each way out must release it by hand.
      inflateEnd(&stream);
      throw std::bad_alloc();
    }
    // No progress with input used up is a stream cut short before its final block.
    const bool stalled = status == Z_BUF_ERROR && in_left == 0;
    if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) || stalled) {
      inflateEnd(&stream);
      return failure(InflateFailure::broken);
    }
  }
  inflateEnd(&stream);
  // With a cap of 1000 the loop may produce 1001 bytes; exactly 1000 with the stream ended is
  // accepted, 1001 is refused.
  if (produced > cap) return failure(InflateFailure::too_large);
  out.resize(produced);
  return out;
}

}  // namespace hv::save
