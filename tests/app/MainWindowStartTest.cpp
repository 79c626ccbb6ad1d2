// The main window's start, with the question file read on a worker thread:
// what it says of each kind of file and the 「残り」 it shows, the same when the
// file is read at the join instead; and, read at the join, that the window
// showed nothing of the store before then.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/MainWindowFixture.h"

namespace {

// The real files, with a look around whenever the question file is opened.
class WatchedFileSystem : public FileSystem {
 public:
  std::FILE* OpenForReading(const std::string& path) override {
    if (onOpen) onOpen();
    return FileSystem::OpenForReading(path);
  }
  std::function<void()> onOpen;
};

struct StartCase {
  const char* name;
  std::function<void(TempFolder&)> prepare;
  std::vector<std::string> said;  // the message boxes at the start
  std::string remaining;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const StartCase kStarts[] = {
    {"missing", [](TempFolder&) {}, {}, "残り 0 問"},
    {"empty", [](TempFolder& f) { f.Write("kvz/pc.kvz", ""); }, {}, "残り 0 問"},
    {"whole", [](TempFolder& f) { f.Write("kvz/pc.kvz", kAllKinds); }, {}, "残り 5 問"},
    {"unreadable",
     [](TempFolder& f) { f.Write("kvz", "a file where the folder should be"); },
     {"読み込みに失敗しました\nkvz/pc.kvz: "
      "途中にフォルダでないものがあります\nこのファイルには保存しません。"},
     "残り 0 問"},
    {"lines_lost",
     [](TempFolder& f) { f.Write("kvz/pc.kvz", kTrueFalse + "garbage\r\n" + kChoice); },
     {"kvz/pc.kvz の 1 行は問題として読み込めませんでした（最初は 2 行目）\n"
      "保存するときは、先に元のファイルを別の名前で残します。"},
     "残り 2 問"},
};

class MainWindowStart : public MainWindowTest, public ::testing::WithParamInterface<StartCase> {
 protected:
  void Open(bool onWorker) {
    GetParam().prepare(folder);
    m_boxesBefore = driver.MessageBoxes().size();
    window = std::make_unique<MainWindow>(SettingsFile(folder.ProgramPathOf("TAVREL.ini")), files);
    if (onWorker) window->StartReading();
    ASSERT_TRUE(driver.Open(*window));
  }
  // The window keeps `files`, which this fixture destroys before the base's
  // members: the window goes first.
  void TearDown() override {
    window.reset();
    MainWindowTest::TearDown();
  }
  std::vector<std::string> Said() const {
    std::vector<std::string> texts;
    const std::vector<MessageBoxSeen>& boxes = driver.MessageBoxes();
    for (size_t k = m_boxesBefore; k < boxes.size(); ++k) texts.push_back(boxes[k].text);
    return texts;
  }

  WatchedFileSystem files;
  size_t m_boxesBefore = 0;
};

TEST_P(MainWindowStart, SaysWhatTheReadCameToAndShowsTheCount) {
  for (bool onWorker : {true, false}) {
    Open(onWorker);
    EXPECT_EQ(Said(), GetParam().said) << onWorker;
    EXPECT_EQ(Text(IDC_REMAINING_LABEL), GetParam().remaining) << onWorker;
  }
}

// Read at the join, the file is opened once the window is built, and by then
// the window has neither counted the store nor said anything of the read.
TEST_P(MainWindowStart, ShowsNothingOfTheStoreBeforeTheJoin) {
  int opened = 0;
  files.onOpen = [&] {
    ++opened;
    EXPECT_EQ(Text(IDC_REMAINING_LABEL), "");
    EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");
    EXPECT_TRUE(driver.MessageBoxes().empty());
  };
  Open(false);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MainWindowStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
