#include "ops/radix_order.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "platform/big_allocator.h"

namespace {

// Digits of up to eleven bits keep each pass's counters within the
// first-level cache.
constexpr int kMaxDigitBits = 11;

int BitsFor(size_t distinct) {
  return distinct <= 1 ? 0 : static_cast<int>(std::bit_width(distinct - 1));
}

// The digits of a least-significant-digit sort of ranks of `bits` bits,
// and how often each value of each digit occurs.
struct Digits {
  explicit Digits(int bits)
      : passes((bits + kMaxDigitBits - 1) / kMaxDigitBits),
        width(passes == 0 ? 0 : (bits + passes - 1) / passes),
        buckets(size_t{1} << width),
        counts(static_cast<size_t>(passes) * buckets) {}
  void Count(uint64_t rank) {
    for (int p = 0; p < passes; ++p) {
      ++counts[static_cast<size_t>(p) * buckets + Of(rank, p)];
    }
  }
  size_t Of(uint64_t rank, int pass) const {
    return static_cast<size_t>(rank >> (pass * width)) & (buckets - 1);
  }
  int passes;
  int width;
  size_t buckets;
  std::vector<size_t> counts;
};

// Sorts `count` items by their ranks, stably, using `spare` as a second
// place for them: one pass per digit, each placing the items by the
// counts of the digit's values. A digit with one value everywhere is
// skipped. Returns where the sorted items ended.
RankedPosition* SortByRank(RankedPosition* items, RankedPosition* spare,
                           size_t count, Digits& digits) {
  const size_t buckets = digits.buckets;
  RankedPosition* from = items;
  RankedPosition* to = spare;
  for (int p = 0; p < digits.passes; ++p) {
    size_t* const slot =
        digits.counts.data() + static_cast<size_t>(p) * buckets;
    if (std::find(slot, slot + buckets, count) != slot + buckets) continue;
    size_t next = 0;
    for (size_t b = 0; b < buckets; ++b) next += std::exchange(slot[b], next);
    for (size_t i = 0; i < count; ++i) {
      to[slot[digits.Of(from[i].rank, p)]++] = from[i];
    }
    std::swap(from, to);
  }
  return from;
}

}  // namespace

PrefixKey PrefixKey::OfText(std::string_view text) {
  PrefixKey key;
  key.size = text.size() > std::numeric_limits<uint32_t>::max()
                 ? std::numeric_limits<uint32_t>::max()
                 : static_cast<uint32_t>(text.size());
  if (!text.empty()) {
    std::memcpy(key.bytes.data(), text.data(), std::min(text.size(), kBytes));
  }
  return key;
}

// The values that occur at each place of the keys (the size, then each
// byte) and the rank of each among them.
class RadixOrder::Ranking {
 public:
  // Notes the values of `key`, whose size is at most kMaxSize.
  void Note(const PrefixKey& key) {
    if (key.size >= size_seen_.size()) size_seen_.resize(key.size + 1);
    size_seen_[key.size] = 1;
    const size_t valid = std::min<size_t>(key.size, PrefixKey::kBytes);
    for (size_t j = 0; j < valid; ++j) byte_seen_[j][key.bytes[j]] = 1;
  }

  // Ranks the values noted; false when a rank needs more than 64 bits.
  bool Prepare() {
    size_rank_.assign(size_seen_.size(), 0);
    size_t distinct = 0;
    for (size_t size = 0; size < size_seen_.size(); ++size) {
      size_rank_[size] = static_cast<uint32_t>(distinct);
      distinct += size_seen_[size];
    }
    bits_ = BitsFor(distinct);
    for (size_t j = 0; j < PrefixKey::kBytes; ++j) {
      distinct = 0;
      for (size_t value = 0; value < 256; ++value) {
        byte_rank_[j][value] = static_cast<uint8_t>(distinct);
        distinct += byte_seen_[j][value];
      }
      const int place_bits = BitsFor(distinct);
      if (place_bits > 0) {
        places_.push_back({static_cast<uint8_t>(j), place_bits});
      }
      bits_ += place_bits;
    }
    return bits_ <= 64;
  }

  int bits() const { return bits_; }

  // The rank of a noted key: its size's rank, then its bytes' ranks at
  // each place where more than one value occurs. A byte past the key's
  // size ranks 0: keys of one size agree on which bytes those are.
  uint64_t Rank(const PrefixKey& key) const {
    uint64_t rank = size_rank_[key.size];
    for (const Place& place : places_) {
      const uint64_t byte_rank =
          place.index < key.size
              ? byte_rank_[place.index][key.bytes[place.index]]
              : 0;
      rank = rank << place.bits | byte_rank;
    }
    return rank;
  }

 private:
  // A byte place where more than one value occurs, and its rank's width.
  struct Place {
    uint8_t index;  // cppcheck-suppress unusedStructMember
    int bits;       // cppcheck-suppress unusedStructMember
  };
  std::vector<uint8_t> size_seen_;
  std::vector<uint32_t> size_rank_;
  std::array<std::array<uint8_t, 256>, PrefixKey::kBytes> byte_seen_{};
  std::array<std::array<uint8_t, 256>, PrefixKey::kBytes> byte_rank_{};
  std::vector<Place> places_;
  int bits_ = 0;
};

// The block holds `capacity` keys, over which the ranks are written (a
// rank is smaller than a key, so rank i never reaches key i + 1), then the
// spare ranks.
static_assert(sizeof(RankedPosition) <= sizeof(PrefixKey));
static_assert(alignof(RankedPosition) % alignof(PrefixKey) == 0);

namespace {

size_t SpareOffset(size_t capacity) {
  const size_t align = alignof(RankedPosition);
  return (capacity * sizeof(PrefixKey) + align - 1) / align * align;
}

}  // namespace

size_t RadixOrder::BytesFor(size_t capacity) {
  return SpareOffset(capacity) + capacity * sizeof(RankedPosition);
}

RadixOrder::RadixOrder(size_t capacity)
    : capacity_(capacity),
      bytes_(BytesFor(capacity)),
      memory_(BigAllocator<std::byte>().allocate(bytes_)),
      owns_memory_(true),
      ranking_(std::make_unique<Ranking>()) {}

RadixOrder::RadixOrder(size_t capacity, std::span<std::byte> memory)
    : capacity_(capacity),
      bytes_(BytesFor(capacity)),
      memory_(memory.data()),
      owns_memory_(false),
      ranking_(std::make_unique<Ranking>()) {
  assert(memory.size() >= bytes_);
  assert(reinterpret_cast<uintptr_t>(memory_) % alignof(RankedPosition) == 0);
}

RadixOrder::~RadixOrder() {
  if (owns_memory_) BigAllocator<std::byte>().deallocate(memory_, bytes_);
}

PrefixKey* RadixOrder::keys() const {
  return reinterpret_cast<PrefixKey*>(memory_);
}
RankedPosition* RadixOrder::ranks() const {
  return reinterpret_cast<RankedPosition*>(memory_);
}
RankedPosition* RadixOrder::spare_ranks() const {
  return reinterpret_cast<RankedPosition*>(memory_ + SpareOffset(capacity_));
}

bool RadixOrder::Add(const PrefixKey& key) {
  if (key.size > kMaxSize || count_ == capacity_ ||
      count_ == std::numeric_limits<uint32_t>::max()) {
    return false;
  }
  ranking_->Note(key);
  longest_ = std::max(longest_, key.size);
  new (keys() + count_++) PrefixKey(key);
  return true;
}

std::optional<std::span<RankedPosition>> RadixOrder::Finish(bool descending) {
  if (!ranking_->Prepare()) return std::nullopt;
  const int bits = ranking_->bits();
  // Complementing every rank within its bits reverses the order.
  const uint64_t flip = !descending  ? 0
                        : bits == 64 ? ~uint64_t{0}
                                     : (uint64_t{1} << bits) - 1;
  Digits digits(bits);
  for (size_t i = 0; i < count_; ++i) {
    const PrefixKey key = keys()[i];  // read before its place is written
    const uint64_t rank = ranking_->Rank(key) ^ flip;
    digits.Count(rank);
    new (ranks() + i) RankedPosition{rank, static_cast<uint32_t>(i)};
  }
  RankedPosition* const sorted =
      SortByRank(ranks(), spare_ranks(), count_, digits);
  return std::span<RankedPosition>(sorted, count_);
}
