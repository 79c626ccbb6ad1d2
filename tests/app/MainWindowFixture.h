#pragma once
// The main window on the test clock, opened on a question file and settings
// of the test's choice, with the ways a user draws and answers: shared by the
// main window's test files.
#include <algorithm>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "res/ResourceIds.h"
#include "testing/SoundRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowTest.h"

const std::string kTrueFalse = "雑学,○×,地球は丸い,○,1\r\n";
const std::string kChoice = "学問,四択,問,甲,乙,丙,丁,1,1\r\n";
const std::string kAssociation = "スポーツ,連想,赤\\$\\$\\#,日本,韓国,中国,台湾,0,1\r\n";
const std::string kWord = "芸能,四文字言葉,熟語,一二三四五六七八九十,一二三四,1\r\n";
const std::string kOrdering = "アニメ＆ゲーム,順番当て,順,い,ろ,は,に,cadb,1\r\n";
const std::string kAllKinds = kTrueFalse + kChoice + kAssociation + kWord + kOrdering;
const std::string kFastSettings = "CharSpeed=100\r\nNextDelay=3000\r\nSound=1\r\nCorrect=1\r\n";

const int kWide[] = {IDC_ANSWER0, IDC_ANSWER0 + 1, IDC_ANSWER0 + 2, IDC_ANSWER0 + 3};

class MainWindowTest : public WindowTest {
 protected:
  void SetUp() override { folder.Enter(); }

  void Start(const std::string& questions, const std::string& settings = kFastSettings) {
    folder.Write("kvz/pc.kvz", questions);
    folder.Write("TAVREL.ini", "[TAVREL]\r\n" + settings);
    Restart();
  }
  // A new run on the files as they are.
  void Restart() {
    window = std::make_unique<MainWindow>(SettingsFile(folder.ProgramPathOf("TAVREL.ini")));
    ASSERT_TRUE(driver.Open(*window));
  }

  // Leaves only the question of `kind` askable and draws it.
  void Draw(QuestionKind kind) {
    QuestionStore& store = window->Store();
    for (QuestionKind each : kKinds)
      for (QuestionRecord* r = store.Head(each); r; r = r->next) r->askFlag = each == kind;
    store.RecountAskable();
    ASSERT_TRUE(driver.Click(*window, IDC_NEXT_QUESTION));
  }

  std::string Text(int id) { return driver.Text(*window, id); }
  bool Shown(int id) { return driver.Look(*window, id).visible; }
  bool Enabled(int id) { return driver.Look(*window, id).enabled; }

  // The shown answer button with this text.
  int ButtonShowing(const std::string& text) {
    std::vector<int> ids(std::begin(kWide), std::end(kWide));
    for (int k = 0; k < 10; ++k) ids.push_back(IDC_SMALL0 + k);
    for (int id : ids)
      if (Shown(id) && Text(id) == text) return id;
    ADD_FAILURE() << "no button shows " << text;
    return 0;
  }
  std::multiset<std::string> TextsOf(int first, int count) {
    std::multiset<std::string> texts;
    for (int id = first; id < first + count; ++id) texts.insert(Text(id));
    return texts;
  }

  // Answers the question on show as a user would: the presses that lead up
  // to the judgement, then `beforeLast` ms on the test clock, then the judging press.
  void Answer(QuestionKind kind, bool rightly, uint32_t beforeLast = 0) {
    const std::vector<int> presses = PressesToAnswer(kind, rightly);
    for (size_t i = 0; i < presses.size(); ++i) {
      if (i + 1 == presses.size()) driver.Advance(beforeLast);
      ASSERT_TRUE(driver.Click(*window, presses[i])) << KindNumber(kind) << " press " << i;
    }
  }
  std::vector<int> PressesToAnswer(QuestionKind kind, bool rightly) {
    switch (kind) {
      case QuestionKind::TrueFalse:
        return {ButtonShowing(rightly ? "○" : "×")};
      case QuestionKind::FourChoice:
        return {ButtonShowing(rightly ? "乙" : "甲")};
      case QuestionKind::Association:
        return {ButtonShowing(rightly ? "日本" : "韓国")};
      case QuestionKind::FourCharWord: {
        std::vector<int> presses;
        for (const char* c : {"一", "二", "三", rightly ? "四" : "十"}) presses.push_back(ButtonShowing(c));
        return presses;
      }
      case QuestionKind::Ordering: {
        std::string letters = window->CurrentQuiz().Current().answer;  // names the buttons now
        if (!rightly) std::reverse(letters.begin(), letters.end());
        std::vector<int> presses;
        for (char letter : letters) presses.push_back(IDC_ANSWER0 + letter - 'a');
        return presses;
      }
    }
    return {};
  }

  TempFolder folder;
  SoundRecorder sounds;
  std::unique_ptr<MainWindow> window;
};

// A question of each kind answered rightly and wrongly, for tests by kind; the
// first six are the kinds that one press judges.
struct KindAnswerCase {
  const char* name;
  QuestionKind kind;
  bool rightly;
};

inline void PrintTo(const KindAnswerCase& c, std::ostream* os) { *os << c.name; }

const KindAnswerCase kEveryKindAnswered[] = {
    {"true_false_right", QuestionKind::TrueFalse, true},
    {"true_false_wrong", QuestionKind::TrueFalse, false},
    {"choice_right", QuestionKind::FourChoice, true},
    {"choice_wrong", QuestionKind::FourChoice, false},
    {"association_right", QuestionKind::Association, true},
    {"association_wrong", QuestionKind::Association, false},
    {"word_right", QuestionKind::FourCharWord, true},
    {"word_wrong", QuestionKind::FourCharWord, false},
    {"ordering_right", QuestionKind::Ordering, true},
    {"ordering_wrong", QuestionKind::Ordering, false},
};
const KindAnswerCase* const kOnePressKindsEnd = kEveryKindAnswered + 6;
