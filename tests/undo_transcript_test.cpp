// Undo: the two-snapshot history and its alternation.
#include <gtest/gtest.h>

#include "session_runner.h"

namespace {

const std::vector<Row> kRows = {
    {"A1", "a", "u", "d", "3", "2042.1.1", "30"},
    {"A2", "b", "u", "d", "1", "2042.1.2", "10"},
    {"A3", "c", "u", "d", "2", "2042.1.3", "20"},
};

const std::string kUndone = "\n已撤销上次操作\n";

// Copies rows and removes the record at a 1-based position, matching how the session numbers
// records; for example, Without(kRows, 2) leaves A1 and A3 in their order.
std::vector<Row> Without(std::vector<Row> rows, size_t position) {
  rows.erase(rows.begin() + static_cast<long>(position - 1));
  return rows;
}

// Every session started here can import in.txt and gets kRows that way.
SessionResult RunWithRows(const std::string& input) {
  SessionSetup setup;
  setup.files["in.txt"] = ImportText(kRows);
  return RunSession(input, setup);
}

// Undo right after start-up reports the undo and saves an empty list to dev.out.
TEST(UndoTest, RightAfterStartUpCommitsTheEmptyList) {
  SessionResult r = RunSession("7\n0\n");
  EXPECT_EQ(r.output,
            kMenu + kUndone + SaveReport("dev.out", 0) + kDone + kMenu);
  EXPECT_EQ(r.files.at("dev.out"), "");
  // The empty snapshot it committed: the next undo again gives the empty list.
  r = RunSession("7 7 2 0");
  EXPECT_EQ(r.files.at("dev.out"), "");
}

// After the import, the history holds the empty list and the imported list, and each undo swaps
// between the two.
TEST(UndoTest, AfterOneEntryAlternatesBetweenEmptyAndTheEntry) {
  const std::string import = ImportInput("in.txt");
  SessionResult r = RunWithRows(import + "7\n0\n");
  EXPECT_EQ(r.files["dev.out"], "");
  EXPECT_EQ(r.output, kMenu + ImportTranscript(3) + kUndone +
                          SaveReport("dev.out", 0) + kDone + kMenu);
  // An even count of undos brings back the imported rows, and the display shows all three.
  r = RunWithRows(import + "7 7 2 0");
  EXPECT_EQ(r.files["dev.out"], RecordFileText(kRows));
  EXPECT_NE(r.output.find("\n已存储信息如下:\n" + DisplayLines(kRows)),
            std::string::npos);
  r = RunWithRows(import + "7 7 7 0");
  EXPECT_EQ(r.files["dev.out"], "");
}

// Deleting record 2 and then undoing: an odd count of undos puts A2 back at position 2, and an
// even count keeps the deletion.
TEST(UndoTest, DeleteThenUndoRestoresTheRecordInPlace) {
  const std::string del2 = ImportInput("in.txt") + "4 1 2\n";
  const struct {
    std::string undos;
    std::string dev_out;
  } cases[] = {
      {"", RecordFileText(Without(kRows, 2))},
      {"7\n", RecordFileText(kRows)},
      {"7 7\n", RecordFileText(Without(kRows, 2))},
      {"7 7 7\n", RecordFileText(kRows)},
  };
  for (const auto& c : cases) {
    SessionResult r = RunWithRows(del2 + c.undos + "0\n");
    EXPECT_EQ(r.files["dev.out"], c.dev_out) << c.undos;
  }
}

// Only two snapshots are kept, so undo swaps between B and C, and A never returns.
TEST(UndoTest, AfterThreeChangesNeverReachesTheFirst) {
  // Import (A), delete record 1 (B), delete record 1 again (C).
  const std::string changes = ImportInput("in.txt") + "4 1 1\n4 1 1\n";
  const std::string b = RecordFileText(Without(kRows, 1));
  // After A1 is removed, A2 becomes record 1, so the second delete leaves only A3.
  const std::string c = RecordFileText({kRows[2]});
  const struct {
    std::string undos;
    std::string dev_out;
  } cases[] = {{"7", b}, {"7 7", c}, {"7 7 7", b}, {"7 7 7 7", c}};
  for (const auto& k : cases) {
    SessionResult r = RunWithRows(changes + k.undos + " 0");
    EXPECT_EQ(r.files["dev.out"], k.dev_out) << k.undos;
  }
}

// One undo after the sort brings back the import order A1, A2, A3.
TEST(UndoTest, SortThenUndoRestoresTheOrder) {
  SessionResult r = RunWithRows(ImportInput("in.txt") + "5 2 n 7 0");
  EXPECT_EQ(r.files["dev.out"], RecordFileText(kRows));
}

// The first undo restores all three records; the second goes back to the empty list.
TEST(UndoTest, DeleteAllThenUndoRestoresEverything) {
  const std::string base = ImportInput("in.txt") + "4 2\n";
  EXPECT_EQ(RunWithRows(base + "7 0").files["dev.out"], RecordFileText(kRows));
  EXPECT_EQ(RunWithRows(base + "7 7 0").files["dev.out"], "");
}

// The list a change replaces stays whole for undo, also for records whose
// texts are too long to sit inside the record and are kept apart from it;
// a second undo brings the change back.
TEST(UndoTest, EveryChangeIsTakenBackWithLongTextsIntact) {
  // A 60-character name forces the long-text case named above; the B3 name is one character longer
  // still.
  const std::string long_name(60, 'n');
  const std::vector<Row> rows = {
      {"B1", long_name, "u", "d", "3", "2042.1.1", "30"},
      {"B2", "b", "u", "d", "1", "2042.1.2", "10"},
      {"B3", long_name + "x", "u", "d", "2", "2042.1.3", "20"},
  };
  const SessionSetup setup = WithRows(rows);
  const std::string import = ImportInput("in.txt");
  const std::string changes[] = {
      "5 2 n", "5 5 n", "4 1 1",
      "4 1 3", "4 2",   "1 2 C1 " + long_name + " u d 9 2042.1.4 90",
      import};
  // For each change, one undo must give the imported rows and a second undo must give that
  // change's own result again.
  for (const std::string& change : changes) {
    const std::string changed =
        RunSession(import + change + " 0", setup).files["dev.out"];
    EXPECT_EQ(RunSession(import + change + " 7 0", setup).files["dev.out"],
              RecordFileText(rows))
        << change;
    EXPECT_EQ(RunSession(import + change + " 7 7 0", setup).files["dev.out"],
              changed)
        << change;
  }
}

// The query and filter saves are not changes, so the undo skips back over them to before the
// delete. Their files keep the list without A3.
TEST(UndoTest, QueryAndFilterSavesDoNotChangeWhatUndoRestores) {
  // Import, delete record 3, save a query and a filter result, undo.
  SessionResult r =
      RunWithRows(ImportInput("in.txt") + "4 1 3\n3 3 u 2\n6 1 1 3 2\n7 0");
  EXPECT_EQ(r.files["dev.out"], RecordFileText(kRows));
  EXPECT_EQ(r.files["query.out"], RecordFileText(Without(kRows, 3)));
  EXPECT_EQ(r.files["filter.out"], RecordFileText(Without(kRows, 3)));
}

}  // namespace
