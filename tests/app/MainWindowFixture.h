#pragma once
// The main window on the test clock, opened on a question file and settings
// of the test's choice, with the ways a user draws and answers: shared by the
// main window's test files.
#include <algorithm>
#include <iterator>
#include <memory>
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

  // Answers the question on show, rightly or wrongly, as a user would.
  void Answer(QuestionKind kind, bool rightly) {
    switch (kind) {
      case QuestionKind::TrueFalse:
        driver.Click(*window, ButtonShowing(rightly ? "○" : "×"));
        break;
      case QuestionKind::FourChoice:
        driver.Click(*window, ButtonShowing(rightly ? "乙" : "甲"));
        break;
      case QuestionKind::Association:
        driver.Click(*window, ButtonShowing(rightly ? "日本" : "韓国"));
        break;
      case QuestionKind::FourCharWord:
        for (const char* c : {"一", "二", "三", rightly ? "四" : "十"})
          driver.Click(*window, ButtonShowing(c));
        break;
      case QuestionKind::Ordering: {
        std::string letters = window->CurrentQuiz().Current().answer;  // names the buttons now
        if (!rightly) std::reverse(letters.begin(), letters.end());
        for (char letter : letters) driver.Click(*window, IDC_ANSWER0 + letter - 'a');
        break;
      }
    }
  }

  TempFolder folder;
  SoundRecorder sounds;
  std::unique_ptr<MainWindow> window;
};
