/*
 * Checks RadixOrder against a stable comparison sort. The Radix helper feeds keys through Add and
 * Finish, and StablySorted gives the positions expected, in both directions. Further tests cover
 * refused keys, empty and single inputs, the capacity limit and the sixteen-byte prefix.
 */
#include "ops/radix_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "record/compare.h"

namespace {

// Orders by size first, then byte by byte through std::array's operator<. Bytes past a key's size
// are zero in every key built here, so they never decide the order.
bool KeyBefore(const PrefixKey& a, const PrefixKey& b) {
  if (a.size != b.size) return a.size < b.size;
  return a.bytes < b.bytes;
}

// The positions of `keys` as RadixOrder must give them: sorted by key,
// equal keys in position order.
std::vector<uint32_t> StablySorted(const std::vector<PrefixKey>& keys,
                                   bool descending) {
  std::vector<uint32_t> positions(keys.size());
  // Positions start as 0, 1, 2, ...; stable_sort keeps equal keys in that order, which is what
  // Finish promises.
  std::iota(positions.begin(), positions.end(), 0u);
  std::stable_sort(positions.begin(), positions.end(),
                   [&](uint32_t a, uint32_t b) {
                     // Descending swaps the arguments rather than negating the result. Equal keys
                     // then still compare false and keep their ascending position order.
                     return descending ? KeyBefore(keys[b], keys[a])
                                       : KeyBefore(keys[a], keys[b]);
                   });
  return positions;
}

// RadixOrder's positions for `keys`, or nothing when it refuses them.
std::optional<std::vector<uint32_t>> Radix(const std::vector<PrefixKey>& keys,
                                           bool descending) {
  // Capacity equals the key count, so Add fails here only for an oversize key. Any refusal, from
  // Add or Finish, yields an empty result.
  RadixOrder radix(keys.size());
  for (const PrefixKey& key : keys) {
    if (!radix.Add(key)) return std::nullopt;
  }
  const std::optional<std::span<RankedPosition>> order =
      radix.Finish(descending);
  if (!order) return std::nullopt;
  std::vector<uint32_t> positions;
  for (const RankedPosition& p : *order) positions.push_back(p.position);
  return positions;
}

TEST(RadixOrderTest, OrdersTextsAsTheNumericTextOrder) {
  // The texts mix lengths, leading zeros, letters, non-ASCII bytes, repeats ("9" three times, "10"
  // twice) and a sixteen-byte pair. This exercises both the size-first order and stability.
  const std::vector<std::string> texts = {"10",
                                          "9",
                                          "09",
                                          "",
                                          "1.0",
                                          "99.5",
                                          "5",
                                          "100",
                                          "0",
                                          "00",
                                          "9",
                                          "A10",
                                          "A9",
                                          "B1",
                                          "\xb5\xe7",
                                          "\xb5",
                                          "z",
                                          "0000000000000009",
                                          "0000000000000010",
                                          "9",
                                          "10",
                                          "1e3",
                                          "-5",
                                          "999999999999999"};
  std::vector<PrefixKey> keys;
  keys.reserve(texts.size());
  for (const std::string& t : texts) keys.push_back(PrefixKey::OfText(t));
  for (bool descending : {false, true}) {
    const auto positions = Radix(keys, descending);
    ASSERT_TRUE(positions.has_value());
    EXPECT_EQ(*positions, StablySorted(keys, descending)) << descending;
    // Adjacent texts are also checked against CmpStr: no text may come strictly before the one
    // placed ahead of it.
    for (size_t i = 1; i < positions->size(); ++i) {
      const std::string& prev = texts[(*positions)[i - 1]];
      const std::string& cur = texts[(*positions)[i]];
      EXPECT_FALSE(descending ? CmpStr(prev, cur) : CmpStr(cur, prev))
          << prev << " then " << cur;
    }
  }
}

// Keys of random sizes whose bytes vary in a few places, as device
// numbers, quantities and prices do: the order and the places of equal
// keys are those of a stable sort.
TEST(RadixOrderTest, RandomKeysComeInTheOrderOfAStableSort) {
  // A fixed seed makes any failing round repeatable.
  std::mt19937 rng(11);
  const auto below = [&](uint32_t n) {
    return static_cast<uint32_t>(rng() % n);
  };
  for (int round = 0; round < 20; ++round) {
    // Each round has 1 to 3000 keys with sizes below `sizes` (at most 16). Bytes are drawn from
    // the first `values` characters from '0' up.
    std::vector<PrefixKey> keys(1 + below(3000));
    const uint32_t sizes = 1 + below(17);
    const uint32_t values = 1 + below(12);
    for (PrefixKey& key : keys) {
      key.size = below(sizes);
      // Only bytes below the size are written, so the rest stay zero as PrefixKey requires.
      for (uint32_t j = 0; j < std::min<uint32_t>(key.size, 16); ++j) {
        key.bytes[j] = static_cast<uint8_t>('0' + below(values));
      }
    }
    for (bool descending : {false, true}) {
      const auto positions = Radix(keys, descending);
      ASSERT_TRUE(positions.has_value()) << round;
      EXPECT_EQ(*positions, StablySorted(keys, descending)) << round;
    }
  }
}

TEST(RadixOrderTest, RefusesWhatItCannotRank) {
  // Sixteen places with every byte value in each: 128 bits of rank.
  std::vector<PrefixKey> varied(256);
  for (size_t i = 0; i < varied.size(); ++i) {
    varied[i].size = 16;
    varied[i].bytes.fill(static_cast<uint8_t>(i));
  }
  // Add accepts all 256 keys, but Finish refuses: each of the sixteen places needs 8 bits.
  EXPECT_FALSE(Radix(varied, false).has_value());

  PrefixKey overlong;
  // One over kMaxSize: Add refuses it even though the key before it was accepted.
  overlong.size = RadixOrder::kMaxSize + 1;
  EXPECT_FALSE(Radix({PrefixKey::OfText("1"), overlong}, false).has_value());
}

TEST(RadixOrderTest, EmptyAndSingleKeys) {
  // No keys give an empty order; one key gives position 0 even when descending.
  EXPECT_EQ(Radix({}, false), std::vector<uint32_t>{});
  EXPECT_EQ(Radix({PrefixKey::OfText("7")}, true), std::vector<uint32_t>{0});
}

TEST(RadixOrderTest, KeepsTheLongestSizeAndTheFirstSixteenBytes) {
  // Room for two keys, so a third Add must fail.
  RadixOrder radix(2);
  ASSERT_TRUE(radix.Add(PrefixKey::OfText("12345678901234567890")));
  ASSERT_TRUE(radix.Add(PrefixKey::OfText("1")));
  EXPECT_FALSE(radix.Add(PrefixKey::OfText("2")));  // no room left
  // longest keeps the full size of 20 even though only the first sixteen bytes are stored.
  EXPECT_EQ(radix.longest(), 20u);
  const PrefixKey key = PrefixKey::OfText("12345678901234567890");
  EXPECT_EQ(std::string(key.bytes.begin(), key.bytes.end()),
            "1234567890123456");
}

}  // namespace
