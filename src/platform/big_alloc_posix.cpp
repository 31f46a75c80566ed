#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/big_allocator.h"

namespace {

constexpr std::size_t kPage = std::size_t{2} << 20;  // a huge page

// A new block is made this many times the size asked for. Only the pages a
// block's users touch take memory, so the rest costs address space alone,
// and it lets a block come back for a larger request later: the file
// buffer of an import, say, for the sorted list of the records read from
// it, which touches then only the pages its first user left untouched.
constexpr std::size_t kReserve = 2;

// Fresh memory costs a page fault and a cleared page per page touched, so
// freed blocks are kept for reuse: the list each change builds, or a
// query's selection, come back at much the same size again and again.
class BlockCache {
 public:
  // The smallest cached block of at least `size` bytes and at most twice
  // the room a new block for `size` would have, or nullptr. A block already
  // touched is worth more than the memory it wastes while in use.
  void* Take(std::size_t size, std::size_t* real_size) {
    Block* best = nullptr;
    for (Block& b : blocks_) {
      if (b.start != nullptr && b.size >= size &&
          b.size <= 2 * kReserve * size &&
          (best == nullptr || b.size < best->size)) {
        best = &b;
      }
    }
    if (best == nullptr) return nullptr;
    *real_size = best->size;
    return std::exchange(best->start, nullptr);
  }

  // Keeps the block in a free slot, or in place of the block kept
  // longest ago when every slot holds one.
  void Put(void* start, std::size_t size) {
    Block* slot = &blocks_[0];
    for (Block& b : blocks_) {
      if (b.start == nullptr) {
        slot = &b;
        break;
      }
      if (b.kept < slot->kept) slot = &b;
    }
    std::free(slot->start);
    *slot = {start, size, ++kept_};
  }

 private:
  struct Block {
    void* start = nullptr;
    std::size_t size = 0;
    std::size_t kept = 0;  // when it was kept, counting Puts
  };
  // Besides the record list and the undo history, a sort holds its scratch
  // block and a second list, and a commit copies a list while the old one
  // is still held.
  std::array<Block, 8> blocks_{};
  std::size_t kept_ = 0;
};

BlockCache& Cache() {
  static BlockCache cache;
  return cache;
}

// The real size of every block handed out, by its start.
std::map<void*, std::size_t>& Live() {
  static std::map<void*, std::size_t> live;
  return live;
}

}  // namespace

void* AllocateBig(std::size_t size) {
  const std::size_t rounded = (size + kPage - 1) / kPage * kPage;
  std::size_t real_size = 0;
  void* block = Cache().Take(rounded, &real_size);
  if (block == nullptr) {
    // From malloc, so that memory checkers still see the block and what it
    // points to; aligned to huge pages, which the system may use for it.
    // They are not asked for: in a virtual machine a huge page new to the
    // machine can cost several times its small pages on first touch, and a
    // block is touched afresh only once, then kept.
    real_size = kReserve * rounded;
    block = std::aligned_alloc(kPage, real_size);
    if (block == nullptr) throw std::bad_alloc();
  }
  Live()[block] = real_size;
  return block;
}

void FreeBig(void* block, std::size_t) {
  auto it = Live().find(block);
  const std::size_t real_size = it->second;
  Live().erase(it);
  Cache().Put(block, real_size);
}
