// Writing the store back: line formats and order, round trips, and that no
// failure at any step can damage the file already saved.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/QuestionFileReader.h"
#include "store/QuestionFileWriter.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/StoreDump.h"
#include "tests/support/TempFolder.h"

namespace {

const std::string kMixed =
    "雑学,○×,一,○,1\r\n"
    "芸能,順番当て,古い順,い,ろ,は,に,cadb,1\r\n"
    "学問,四択,問一,甲,乙,丙,丁,3,0\r\n"
    "雑学,○×,二,×,0\r\n"
    "芸能人,四文字言葉,熟語,一二三四五六七八九十,四字熟語,1\r\n"
    "謎,連想,赤\\$\\$\\#丸\\$\\$\\#,日本,韓国,中国,台湾,0,1\r\n"
    "not a question\r\n"
    "学問,四択,問二,甲,乙,丙,丁,0,1\r\n";

// kMixed after one read and write: grouped by kind, each kind reversed, the
// skipped line gone, the genre "芸能人" written as "芸能".
const std::string kMixedWritten =
    "雑学,○×,二,×,0\r\n"
    "雑学,○×,一,○,1\r\n"
    "学問,四択,問二,甲,乙,丙,丁,0,1\r\n"
    "学問,四択,問一,甲,乙,丙,丁,3,0\r\n"
    "謎,連想,赤\\$\\$\\#丸\\$\\$\\#,日本,韓国,中国,台湾,0,1\r\n"
    "芸能,四文字言葉,熟語,一二三四五六七八九十,四字熟語,1\r\n"
    "芸能,順番当て,古い順,い,ろ,は,に,cadb,1\r\n";

class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.Enter(); }

  // Reads `from` into a fresh store and writes it to `to`; the writer's result.
  int Rewrite(const char* from, const char* to) {
    QuestionStore store;
    QuestionFileReader(store).MergeQuestionFile(from);
    return QuestionFileWriter(store).WriteQuestionFile(to);
  }

  TempFolder folder;
};

TEST_F(WriterTest, GroupsKindsAndReversesEachKind) {
  folder.Write("kvz/pc.kvz", kMixed);
  ASSERT_EQ(Rewrite("kvz\\pc.kvz", "kvz\\pc.kvz"), 1);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kMixedWritten);
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"});
}

TEST_F(WriterTest, ReadWriteReadWriteGivesTheFirstWrittenBytesBack) {
  folder.Write("a.kvz", kMixed);
  ASSERT_EQ(Rewrite("a.kvz", "b.kvz"), 1);
  ASSERT_EQ(Rewrite("b.kvz", "c.kvz"), 1);
  ASSERT_EQ(Rewrite("c.kvz", "d.kvz"), 1);
  EXPECT_EQ(folder.Read("b.kvz"), kMixedWritten);
  EXPECT_EQ(folder.Read("d.kvz"), folder.Read("b.kvz"));
  // c holds each kind in the first file's order again, kinds grouped.
  EXPECT_EQ(folder.Read("c.kvz"),
            "雑学,○×,一,○,1\r\n"
            "雑学,○×,二,×,0\r\n"
            "学問,四択,問一,甲,乙,丙,丁,3,0\r\n"
            "学問,四択,問二,甲,乙,丙,丁,0,1\r\n"
            "謎,連想,赤\\$\\$\\#丸\\$\\$\\#,日本,韓国,中国,台湾,0,1\r\n"
            "芸能,四文字言葉,熟語,一二三四五六七八九十,四字熟語,1\r\n"
            "芸能,順番当て,古い順,い,ろ,は,に,cadb,1\r\n");
}

// Megabytes of lines go out in many blocks, and the disk is asked to start
// writing along the way: every line still comes out whole, in its place.
TEST_F(WriterTest, AStoreOfManyBlocksIsWrittenWhole) {
  const std::string kinds[] = {
      "○×,問{},○,1", "四択,問{},甲,乙,丙,丁,2,0", "連想,赤\\$\\$\\#{},日本,韓国,中国,台湾,3,1",
      "四文字言葉,問{},一二三四五六七八九十,四字熟語,1", "順番当て,問{},い,ろ,は,に,dcba,0"};
  const std::string tail(60, 'x');
  std::string file;
  std::vector<std::string> written[5];
  for (int i = 0; i < 6000; ++i) {
    for (int kind = 0; kind < 5; ++kind) {
      std::string line = "学問," + kinds[kind];
      line.replace(line.find("{}"), 2, std::to_string(i) + tail);
      file += line + "\r\n";
      written[kind].insert(written[kind].begin(), line + "\r\n");
    }
  }
  std::string expected;
  for (const auto& lines : written)
    for (const std::string& line : lines) expected += line;
  folder.Write("big.kvz", file);
  ASSERT_GT(file.size(), 2u << 20);
  ASSERT_EQ(Rewrite("big.kvz", "out.kvz"), 1);
  const std::string out = folder.Read("out.kvz");
  const size_t at =
      std::mismatch(out.begin(), out.end(), expected.begin(), expected.end()).first - out.begin();
  EXPECT_EQ(out.size(), expected.size());
  EXPECT_EQ(out.substr(at, 80), expected.substr(at, 80)) << "first difference at byte " << at;
}

TEST_F(WriterTest, LinesForRecordsTheEditorMayHaveMade) {
  QuestionStore store;
  auto choice = std::make_unique<QuestionRecord>();
  choice->kind = QuestionKind::FourChoice;
  choice->genre = 1;
  choice->text = CopyText("問");
  for (int i = 0; i < 4; ++i) choice->options[i] = CopyText(i == 2 ? "同" : "他");
  choice->answer = CopyText("どれでもない");
  choice->askFlag = 0;
  store.InsertAtHead(std::move(choice));
  auto twice = std::make_unique<QuestionRecord>();
  twice->kind = QuestionKind::Association;
  twice->text = CopyText("h");
  for (int i = 0; i < 4; ++i) twice->options[i] = CopyText(i == 0 ? "x" : "同");
  twice->answer = CopyText("同");
  twice->askFlag = 1;
  store.InsertAtHead(std::move(twice));
  ASSERT_EQ(QuestionFileWriter(store).WriteQuestionFile("out.kvz"), 1);
  EXPECT_EQ(folder.Read("out.kvz"),
            "スポーツ,四択,問,他,他,同,他,4,0\r\n"        // no option equals the answer
            "アニメ＆ゲーム,連想,h,x,同,同,同,1,1\r\n");  // the first equal option
}

TEST_F(WriterTest, EmptyStoreReplacesTheTargetWithAnEmptyFile) {
  folder.Write("kvz/pc.kvz", kMixed);
  QuestionStore store;
  ASSERT_EQ(QuestionFileWriter(store).WriteQuestionFile("kvz\\pc.kvz"), 1);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), "");
}

TEST_F(WriterTest, TargetNamedLikeTheTemporaryFile) {
  folder.Write("kvz.tmp", kMixed);
  ASSERT_EQ(Rewrite("kvz.tmp", "kvz.tmp"), 1);
  EXPECT_EQ(folder.Read("kvz.tmp"), kMixedWritten);
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz.tmp"});
}

TEST_F(WriterTest, AbsoluteProgramPathAndMissingFolder) {
  folder.Write("a.kvz", kMixed);
  const std::string target = folder.ProgramPathOf("b.kvz");
  ASSERT_EQ(Rewrite("a.kvz", target.c_str()), 1);
  EXPECT_EQ(folder.Read("b.kvz"), kMixedWritten);
  EXPECT_EQ(Rewrite("a.kvz", "no\\such\\folder.kvz"), 0);
}

TEST_F(WriterTest, AFailureAtAnyStepLeavesTheTargetAsItWas) {
  folder.Write("kvz/pc.kvz", kMixed);  // the saved file, in its own bytes
  QuestionStore store;                 // 300 times what is saved: more than one block to write
  for (int i = 0; i < 300; ++i) QuestionFileReader(store).MergeQuestionFile("kvz\\pc.kvz");

  FailingFileSystem counter(0);
  ASSERT_EQ(QuestionFileWriter(store, counter).WriteQuestionFile("kvz\\pc.kvz"), 1);
  const std::string written = folder.Read("kvz/pc.kvz");
  // open, two block writes, flush, owner and mode, fsync, close, rename, folder sync
  ASSERT_EQ(counter.steps(), 1 + 2 + 6);

  for (int step = 1; step <= counter.steps(); ++step) {
    folder.Write("kvz/pc.kvz", kMixed);
    FailingFileSystem failing(step);
    EXPECT_EQ(QuestionFileWriter(store, failing).WriteQuestionFile("kvz\\pc.kvz"), 0) << step;
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), kMixed) << step;
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"}) << step;
  }
  EXPECT_NE(written, kMixed);
}

TEST_F(WriterTest, FailedFolderSyncOfAFirstSaveLeavesNoFile) {
  QuestionStore store;
  QuestionFileReader(store).MergeQuestionFile("nothing.kvz");
  FailingFileSystem failing(1 + 0 + 5);  // no lines: the folder sync is step 6
  EXPECT_EQ(QuestionFileWriter(store, failing).WriteQuestionFile("new.kvz"), 0);
  EXPECT_TRUE(folder.Files().empty());
}

// A real full disk: a small tmpfs, which only root may mount.
TEST_F(WriterTest, FullDiskLeavesTheTargetAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const std::string disk = folder.Native() + "/disk";
  ::mkdir(disk.c_str(), 0755);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount tmpfs";
  folder.Write("disk/pc.kvz", kMixed);
  QuestionStore store;
  for (int i = 0; i < 400; ++i) QuestionFileReader(store).MergeQuestionFile("disk\\pc.kvz");  // ~150 KB
  const int result = QuestionFileWriter(store).WriteQuestionFile("disk\\pc.kvz");
  const std::string after = folder.Read("disk/pc.kvz");
  const std::vector<std::string> files = folder.Files();
  ::umount(disk.c_str());
  EXPECT_EQ(result, 0);
  EXPECT_EQ(after, kMixed);
  EXPECT_EQ(files, std::vector<std::string>{"disk/pc.kvz"});
}

}  // namespace
