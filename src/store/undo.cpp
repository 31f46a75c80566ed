#include "store/undo.h"

#include <utility>

#include "prompt.h"
#include "session.h"
#include "store/save.h"

void UndoDev(Session& s) {
  s.out() << '\n';
  // The list as it was before the last commit: the snapshot before the
  // newest, or else the empty list of start-up.
  RecordList previous;
  if (s.backup.size() == kHistoryDepth) {
    previous = std::move(s.backup.older());
  }
  s.out() << "已撤销上次操作\n";
  CommitDev(s, std::move(previous));
  ReturnMenu(s);
}
