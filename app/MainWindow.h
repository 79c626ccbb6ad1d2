#pragma once
// The main window on template 102: the quiz, its menu, its about item and the
// ways it ends. It owns the question store, the settings and the answer
// history for the program's whole run. The question file is read in
// OnInitDialog before anything looks at the store, or, once StartReading asks
// for it, on a worker thread while the window is built, joined there. What happens to a question is decided
// by Quiz, ReadOut and AnswerClock; the handlers here ask them and put the results on the controls.
#include <cstdint>
#include <string>

#include "app/AnswerRecorder.h"
#include "app/DueFlags.h"
#include "app/QuestionLoad.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "quiz/AnswerClock.h"
#include "quiz/Quiz.h"
#include "quiz/ReadOut.h"
#include "schedule/MemoryModel.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "store/QuestionFile.h"
#include "store/QuestionStore.h"

class MainWindow : public CDialog {
 public:
  // The settings come from `settingsFile`: by default the one beside the
  // executable. The question file is read through `files`.
  explicit MainWindow(SettingsFile settingsFile = SettingsFile(), FileSystem& files = FileSystem::Native());
  // Starts reading the question file of the working folder on a worker
  // thread; once, before the window is opened.
  void StartReading() { m_load.Start(); }

  QuestionStore& Store() { return m_store; }
  const Settings& GetSettings() const { return m_settings; }
  void LoadSettings();
  // 0 once saved, else the errno of the failure.
  int SaveSettings();
  // Ends the question on show, as before the editor opens: no timer running,
  // no answer button shown, no question (Quiz::HasQuestion() false).
  void EndQuestion();

  const Quiz& CurrentQuiz() const { return m_quiz; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 private:
  enum Timer : UINT_PTR { ReadOutTimer = 0, ClockTimer = 1, NextTimer = 2 };

  void LoadQuestions();
  void OnNextQuestion();
  void OnAnswerButton(int index);
  void OnAnswerKey(char key);
  void OnTimer(UINT_PTR id);
  void OnClose();
  void OnSysCommand(UINT id, LPARAM param);
  void OnExit();
  void OnEditQuestions();
  void OnSettings();
  void OnReview();
  void OnStatistics();
  void OnTodaysPlan();
  void SetDueFlagsAtStart();
  MemoryModel PlayerModel() const;

  void RecordJudgement(const AnswerRecorder::Judgement& judgement);
  // A dialog opens over the question on show (設定, 統計, 復習): the clock runs
  // on behind it. The editor ends the question before it opens instead.
  void Interrupt();
  void ShowLayout(const Quiz::Layout& layout);
  void HideAnswerButtons();
  void ClearLabels();
  void ShowNoQuestion();
  void ShowRemaining();
  void MarkPresses(const Quiz::Press& press);
  void FinishQuestion();
  void RevealRemainingText();
  void AnswerCorrect();
  void AnswerWrong();
  void PlayAnswerSound(const char* path);
  uint32_t Elapsed() const;
  int LineWidth() const;

  SettingsFile m_settingsFile;
  HICON m_icon = nullptr;
  Quiz m_quiz;
  ReadOut m_readOut;
  AnswerClock m_clock;
  uint32_t m_startTime = 0;
  bool m_interrupted = false;  // a dialog was open since the question was drawn
  int m_charWidth = 8;         // pixels of a one-byte character in the question font
  CFont m_questionFont;
  CButton m_wideButtons[Quiz::kWideButtons];
  CButton m_nextButton;
  CStatic m_genreLabel;
  CStatic m_clockLabel;
  CStatic m_textLabel;
  CButton m_smallButtons[Quiz::kSmallButtons];
  CStatic m_inputLabel;
  CStatic m_answerLabel;
  CStatic m_remainingLabel;
  QuestionStore m_store;
  QuestionFile m_questionFile;
  Settings m_settings;
  AnswerRecorder m_recorder{m_store};
  DueFlags m_dueFlags;
  QuestionLoad m_load;  // last: it ends, and so waits for the read, before the store goes
};
