/*
 * Numbers and writes a list to a file. With the tag "dev" it also commits the list: the old dev
 * enters the history before the write, and the list becomes dev after it.
 */
#include "store/save.h"

#include <utility>

#include "prompt.h"
#include "session.h"
#include "store/record_file.h"

void SaveDev(Session& s, const std::string& file_name, RecordList list,
             std::string_view tag) {
  const int64_t start = s.env.NowMillis();
  const bool commit = tag == "dev";
  if (commit) s.backup.Commit(std::move(s.dev));
  NumberRecords(list);
  RecordFileSource content(list);
  if (!s.env.ReplaceFile(file_name, content)) {
    s.out() << "写入文件打开失败！\n";
    s.env.Exit(1);
  }
  // The count is taken before the list may move into dev.
  const size_t count = list.size();
  if (commit) s.dev = std::move(list);
  const int64_t end = s.env.NowMillis();
  s.out() << file_name << " 已保存更改, 耗时 ";
  PutMillis(s, start, end);
  s.out() << file_name << " 内目前有 " << count << " 条记录\n";
}

void CommitDev(Session& s, RecordList changed) {
  SaveDev(s, "dev.out", std::move(changed), "dev");
}
