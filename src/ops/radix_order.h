// RadixOrder puts sort keys in order without comparing them, so that
// sorting a million records costs about ten times sorting a hundred
// thousand, where a comparison sort costs twelve times as much and more
// once the keys no longer fit in the cache.
//
// A key is a size and the first sixteen bytes after it; keys order by size,
// then byte by byte, which is the numeric-text order of texts of at most
// sixteen bytes and, with one size for all, the order of packed dates. Each
// key is first squeezed into one 64-bit rank: at every byte position only
// the values that occur there are counted, in order, so a position holding
// digits takes four bits and one holding the same byte everywhere none.
// The ranks are then sorted by a few least-significant-digit passes.
#ifndef DEVMGR_OPS_RADIX_ORDER_H_
#define DEVMGR_OPS_RADIX_ORDER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

struct PrefixKey {
  static constexpr size_t kBytes = 16;
  // The first kBytes of `text` after its size: the numeric-text order's key
  // when the text is no longer than kBytes.
  static PrefixKey OfText(std::string_view text);

  uint32_t size = 0;
  // Bytes past `size` are zero and play no part in the order.
  std::array<uint8_t, kBytes> bytes{};
};

// A key's place in the order and the position of its record.
struct RankedPosition {
  uint64_t rank;
  uint32_t position;
};

// The keys of positions 0, 1, 2, ... added in turn, then put in order once.
// Keys, their ranks and the ranks' second place during the passes share
// one block of memory, its own or one lent to it: the ranks are written
// over the keys they come from.
class RadixOrder {
 public:
  // Keys of greater sizes are not ranked.
  static constexpr uint32_t kMaxSize = 65535;

  // The memory that `capacity` keys, their ranks and the spare ranks take.
  static size_t BytesFor(size_t capacity);

  // Room for `capacity` keys, in memory of its own.
  explicit RadixOrder(size_t capacity);
  // Room for `capacity` keys, in `memory` lent by the caller: at least
  // BytesFor(capacity) bytes, aligned for RankedPosition, and kept for as
  // long as this object and the order it gives are used.
  RadixOrder(size_t capacity, std::span<std::byte> memory);
  ~RadixOrder();
  RadixOrder(const RadixOrder&) = delete;
  RadixOrder& operator=(const RadixOrder&) = delete;

  // Adds the key of the next position; false, and no further use, when the
  // key's size is over kMaxSize, there is no room left or positions no
  // longer fit in 32 bits.
  bool Add(const PrefixKey& key);

  // The largest size among the keys added.
  uint32_t longest() const { return longest_; }

  // The positions ordered by their keys, ascending or descending; equal
  // keys have equal ranks and keep the order of their positions. Valid
  // while this object lives; ends the adding of keys. Nothing when the
  // ranks would need more than 64 bits (keys varied in too many places);
  // the caller must then compare.
  std::optional<std::span<RankedPosition>> Finish(bool descending);

 private:
  class Ranking;
  PrefixKey* keys() const;
  RankedPosition* ranks() const;
  RankedPosition* spare_ranks() const;

  size_t capacity_;
  size_t bytes_;
  std::byte* memory_;
  bool owns_memory_;
  size_t count_ = 0;
  std::unique_ptr<Ranking> ranking_;
  uint32_t longest_ = 0;
};

#endif  // DEVMGR_OPS_RADIX_ORDER_H_
