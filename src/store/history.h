// The undo history `backup`: the lists of the last kHistoryDepth commits,
// oldest first. A commit makes its list the new record list `dev`, and
// every change of the list builds the changed list apart from `dev` before
// committing it, so the newest snapshot is always `dev` itself: the history
// keeps only the snapshots before it, and a commit moves the list it
// replaces in among them instead of copying the new one.
#ifndef DEVMGR_STORE_HISTORY_H_
#define DEVMGR_STORE_HISTORY_H_

#include <algorithm>
#include <cstddef>
#include <utility>

#include "record/device.h"

inline constexpr std::size_t kHistoryDepth = 2;

class History {
 public:
  // How many snapshots the history holds, the newest (`dev`) included.
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Records a commit that replaces the record list `replaced` (the newest
  // snapshot so far, if there was one) by a new one.
  void Commit(RecordList replaced) {
    if (size_ > 0) older_ = std::move(replaced);
    size_ = std::min(size_ + 1, kHistoryDepth);
  }

  // The snapshot before the newest; size() must be kHistoryDepth.
  RecordList& older() { return older_; }

  // Frees the snapshot before the newest, which the next commit replaces
  // anyway; nothing may read it until then. A change that needs room for
  // another list calls this first, so that the snapshot's memory serves it
  // instead of memory new to the process.
  void MakeRoom() { older_ = RecordList(); }

 private:
  std::size_t size_ = 0;
  RecordList older_;
};

#endif  // DEVMGR_STORE_HISTORY_H_
