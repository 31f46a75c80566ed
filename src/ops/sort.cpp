#include "ops/sort.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "ops/radix_order.h"
#include "platform/prefetch.h"
#include "prompt.h"
#include "record/compare.h"
#include "record/display.h"
#include "record/packed_date.h"
#include "session.h"
#include "store/save.h"

namespace {

constexpr std::string_view kSortMenu =
    "\n"
    "*******************\n"
    "*  1-按设备编号升序 *\n"
    "*  2-按设备数量升序 *\n"
    "*  3-按购买时间升序 *\n"
    "*  4-按设备价格升序 *\n"
    "*  5-按设备编号降序 *\n"
    "*  6-按设备数量降序 *\n"
    "*  7-按购买时间降序 *\n"
    "*  8-按设备价格降序 *\n"
    "*******************\n";

constexpr std::string_view kWrongInput = "非法输入!\n";

// A text prepared for the numeric-text order: its length, then its first
// sixteen bytes as two big-endian numbers, so most comparisons are integer
// comparisons (device numbers, quantities and prices are short). Same order
// as CmpStr.
struct NumericKey {
  static constexpr size_t kPrefix = 16;
  static std::optional<NumericKey> From(std::string_view t) {
    return NumericKey(t);
  }
  explicit NumericKey(std::string_view t) : text(t) {
    unsigned char bytes[kPrefix] = {};
    if (!t.empty()) std::memcpy(bytes, t.data(), std::min(t.size(), kPrefix));
    for (size_t i = 0; i < 8; ++i) {
      high = high << 8 | bytes[i];
      low = low << 8 | bytes[i + 8];
    }
  }
  bool operator<(const NumericKey& other) const {
    if (text.size() != other.text.size()) {
      return text.size() < other.text.size();
    }
    if (high != other.high) return high < other.high;
    if (low != other.low) return low < other.low;
    return text.size() > kPrefix &&
           std::memcmp(text.data() + kPrefix, other.text.data() + kPrefix,
                       text.size() - kPrefix) < 0;
  }
  std::string_view text;
  uint64_t high = 0;
  uint64_t low = 0;
};

// A text prepared for the date order: year, month and day, each a key of
// the numeric-text order. Same order as CmpTme.
struct DateKey {
  static std::optional<DateKey> From(std::string_view t) { return DateKey(t); }
  explicit DateKey(std::string_view t) : DateKey(SplitDate(t)) {}
  explicit DateKey(const DateParts& parts)
      : year(parts.year), month(parts.month), day(parts.day) {}
  bool operator<(const DateKey& other) const {
    if (year < other.year || other.year < year) return year < other.year;
    if (month < other.month || other.month < month) return month < other.month;
    return day < other.day;
  }
  NumericKey year, month, day;
};

// Copies the records of [first, first + count) to the end of `sorted`, the
// record at position_at(i) first: the order is known in full, so each read
// is asked for many steps ahead, and every write goes front to back.
template <typename PositionAt>
void Gather(RecordList::const_iterator first, size_t count,
            PositionAt position_at, RecordList& sorted) {
  constexpr size_t kAhead = 32;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      PrefetchForRead(&first[position_at(i + kAhead)], sizeof(device));
    }
    // A copy of a record with long texts counts itself in their header,
    // which is asked for once the record itself has come.
    if (i + kAhead / 2 < count) {
      first[position_at(i + kAhead / 2)].PrefetchTexts();
    }
    sorted.push_back(first[position_at(i)]);
  }
}

// Copies the records of [first, last) into the empty list `sorted` in
// order of `field`, with keys of type Key, by comparing: the keys are
// prepared once and sorted with the records' positions, and only then are
// the records copied. False, with nothing copied, when some record's text
// has no key of type Key.
template <typename Key>
bool SortBy(RecordList::const_iterator first, RecordList::const_iterator last,
            TextField field, bool descending, RecordList& sorted) {
  struct Entry {
    Key key;
    std::ptrdiff_t position;
  };
  std::vector<Entry, BigAllocator<Entry>> entries;
  entries.reserve(static_cast<size_t>(last - first));
  for (auto it = first; it != last; ++it) {
    PrefetchTextsAhead(it, last);
    const std::optional<Key> key = Key::From(it->text(field));
    if (!key) return false;
    entries.push_back({*key, it - first});
  }
  if (descending) {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return b.key < a.key; });
  } else {
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
  }
  Gather(
      first, entries.size(), [&](size_t i) { return entries[i].position; },
      sorted);
  return true;
}

// The key of a numeric text for RadixOrder: exact up to PrefixKey::kBytes
// bytes, longer texts are told apart by OrderBeyondPrefix.
std::optional<PrefixKey> NumericPrefix(std::string_view text) {
  return PrefixKey::OfText(text);
}

// The key of a date of the usual shape for RadixOrder: the size and bytes
// of the year (at most four), then of the month and of the day (at most
// two each), zero-padded, under one size; the date order, as in
// PackedDateKey.
std::optional<PrefixKey> DatePrefix(std::string_view text) {
  const DateParts parts = SplitDate(text);
  if (!PackedDateKey::Fits(parts)) return std::nullopt;
  PrefixKey key;
  size_t at = 0;
  const auto put = [&](std::string_view part, size_t width) {
    key.bytes[at] = static_cast<uint8_t>(part.size());
    if (!part.empty()) {
      std::memcpy(&key.bytes[at + 1], part.data(), part.size());
    }
    at += 1 + width;
  };
  put(parts.year, 4);
  put(parts.month, 2);
  put(parts.day, 2);
  key.size = static_cast<uint32_t>(at);
  return key;
}

// Numeric texts longer than a prefix key that agree in size and prefix have
// equal ranks and sit side by side in `order`; each such run is put in
// order by the rest of their texts.
void OrderBeyondPrefix(RecordList::const_iterator first, TextField field,
                       bool descending, std::span<RankedPosition> order) {
  const auto text = [&](const RankedPosition& p) {
    return first[p.position].text(field);
  };
  for (auto run = order.begin(); run != order.end();) {
    auto end = run + 1;
    while (end != order.end() && end->rank == run->rank) ++end;
    if (end - run > 1 && text(*run).size() > PrefixKey::kBytes) {
      std::sort(run, end,
                [&](const RankedPosition& a, const RankedPosition& b) {
                  return descending ? text(b) < text(a) : text(a) < text(b);
                });
    }
    run = end;
  }
}

// Where the sorted positions wait while the records are gathered: in the
// last four bytes per record of the new list's room, [60n, 64n) for n
// records. Record i, written over bytes [64i, 64i + 64), then covers only
// positions up to i, which have been read by then.
constexpr size_t kPositionsAt = sizeof(device) - sizeof(uint32_t);

// Copies the records of [first, last) into the empty list `sorted`, which
// has room for them, in order of `field`, without comparing keys
// (RadixOrder), with `prefix` giving each text's key. The keys, ranks and
// positions are worked out in the room reserved for the sorted records,
// so the sort needs no memory beyond the new list. False, with nothing
// copied, when some text has no key or the keys are too varied to rank.
bool SortByRank(RecordList::const_iterator first,
                RecordList::const_iterator last, TextField field,
                bool descending,
                std::optional<PrefixKey> (*prefix)(std::string_view),
                RecordList& sorted) {
  const size_t count = static_cast<size_t>(last - first);
  if (count == 0) return true;
  std::byte* const room = reinterpret_cast<std::byte*>(sorted.data());
  auto* const positions =
      reinterpret_cast<uint32_t*>(room + kPositionsAt * count);
  {
    const size_t work = RadixOrder::BytesFor(count);
    assert(sorted.capacity() >= count && work <= kPositionsAt * count);
    RadixOrder radix(count, std::span<std::byte>(room, work));
    for (auto it = first; it != last; ++it) {
      PrefetchTextsAhead(it, last);
      const std::optional<PrefixKey> key = prefix(it->text(field));
      if (!key || !radix.Add(*key)) return false;
    }
    const std::optional<std::span<RankedPosition>> order =
        radix.Finish(descending);
    if (!order) return false;
    if (radix.longest() > PrefixKey::kBytes) {
      OrderBeyondPrefix(first, field, descending, *order);
    }
    for (size_t i = 0; i < count; ++i) positions[i] = (*order)[i].position;
  }
  Gather(
      first, count, [&](size_t i) { return positions[i]; }, sorted);
  return true;
}

// Asks whether to browse the sorted list; one character is read at a time
// and only "y" and "n" are answers.
void OfferBrowse(Session& s) {
  s.out() << "是否浏览数据?(y/n)\n";
  for (;;) {
    char answer = ReadAnswerChar(s);
    if (answer == 'y') {
      ViewDev(s);
      return;
    }
    if (answer == 'n') {
      ReturnMenu(s);
      return;
    }
    s.out() << "非法输入，请重新输入:";
  }
}

}  // namespace

RecordList SortedCopy(RecordList::const_iterator first,
                      RecordList::const_iterator last, int k) {
  if (k < 1 || k > 8) return RecordList(first, last);
  // Orders 1-4 ascending and 5-8 descending by number, quantity, time, price.
  static constexpr TextField kKeys[] = {kNumber, kQuantity, kTime, kPrice};
  const TextField field = kKeys[(k - 1) % 4];
  const bool descending = k > 4;
  RecordList sorted;
  sorted.reserve(static_cast<size_t>(last - first));
  // Keys are ranked where they can be and compared where they cannot: a
  // date of another shape than the usual sends the whole sort to the
  // general date key.
  if (field == kTime) {
    if (!SortByRank(first, last, field, descending, DatePrefix, sorted) &&
        !SortBy<PackedDateKey>(first, last, field, descending, sorted)) {
      SortBy<DateKey>(first, last, field, descending, sorted);
    }
  } else if (!SortByRank(first, last, field, descending, NumericPrefix,
                         sorted)) {
    SortBy<NumericKey>(first, last, field, descending, sorted);
  }
  return sorted;
}

void sort(RecordList::iterator first, RecordList::iterator last, int k) {
  RecordList sorted = SortedCopy(first, last, k);
  std::move(sorted.begin(), sorted.end(), first);
}

void SortDev(Session& s) {
  s.out() << kSortMenu;
  const std::string choice = ReadChoice(s, "1", "8", kWrongInput);
  s.backup.MakeRoom();  // for the sorted list
  const int64_t start = s.env.NowMillis();
  RecordList sorted = SortedCopy(s.dev.begin(), s.dev.end(), choice[0] - '0');
  const int64_t end = s.env.NowMillis();
  s.out() << "排序完成, 耗时 ";
  PutMillis(s, start, end);
  CommitDev(s, std::move(sorted));
  OfferBrowse(s);
}
