/*
 * Deletes records from the session's list. A menu chooses between removing one record by its
 * serial and clearing every record; the chosen routine builds the new list, CommitDev installs it,
 * and control goes back to the menu.
 */
#include "ops/delete.h"

#include <string>

#include "prompt.h"
#include "record/compare.h"
#include "record/integer_value.h"
#include "session.h"
#include "store/save.h"

namespace {

constexpr std::string_view kDeleteMenu =
    "\n"
    "*******************\n"
    "*  1-按序列号删除  *\n"
    "*  2-全部删除      *\n"
    "*******************\n";

// The list without the record the user names by its serial.
RecordList DeleteOne(Session& s) {
  if (s.dev.empty()) {
    // No serial could ever be accepted; asking for one would never end.
    s.out() << "无数据可删除.\n";
    return {};
  }
  s.out() << "请输入待删除数据的序列号:";
  std::optional<size_t> position;
  // Asks again until AcceptSerial gives a serial in 1..size. With three records, "4" and "0" are
  // both refused.
  while (!(position = AcceptSerial(ReadAnswer(s), s.dev.size()))) {
    s.out() << "非法序列号，请重新输入:";
  }
  s.backup.MakeRoom();  // for the new list
  // Serials start at 1, so serial 1 names dev.begin().
  const auto gone = s.dev.begin() + static_cast<std::ptrdiff_t>(*position - 1);
  RecordList rest;
  rest.reserve(s.dev.size() - 1);
  rest.insert(rest.end(), s.dev.begin(), gone);
  rest.insert(rest.end(), gone + 1, s.dev.end());
  return rest;
}

RecordList DeleteAll(Session& s) {
  s.out() << "已清空数据\n";
  return {};
}

}  // namespace

// The answer must pass CmpStr against "1" and the count's text, and its integer value must lie in
// 1..count. The value itself is returned, so callers subtract one to get an index.
std::optional<size_t> AcceptSerial(std::string_view answer, size_t count) {
  if (!CmpStr("1", answer, std::to_string(count))) return std::nullopt;
  std::optional<int32_t> value = IntegerValue(answer);
  if (!value || *value < 1 || static_cast<size_t>(*value) > count) {
    return std::nullopt;
  }
  return static_cast<size_t>(*value);
}

void DeletDev(Session& s) {
  s.out() << kDeleteMenu;
  // ReadChoice only returns "1" or "2", so any answer other than "1" clears the list.
  RecordList changed = ReadChoice(s, "1", "2", kWrongChoice) == "1"
                           ? DeleteOne(s)
                           : DeleteAll(s);
  CommitDev(s, std::move(changed));
  ReturnMenu(s);
}
