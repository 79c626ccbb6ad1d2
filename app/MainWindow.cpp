#include "app/MainWindow.h"

#include <algorithm>
#include <string>

#include "about/AboutBox.h"
#include "app/ReviewDialog.h"
#include "editor/QuestionEditor.h"
#include "editor/SaveOnClose.h"
#include "history/FittedParameters.h"
#include "platform/base/RuntimeRandom.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinApi.h"
#include "quiz/AnswerKeys.h"
#include "res/Messages.h"
#include "res/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "statistics/QuestionTexts.h"
#include "statistics/StatisticsWindow.h"

namespace {

const char kCorrectSound[] = "sound\\0.wav";
const char kWrongSound[] = "sound\\1.wav";
const char kNoQuestion[] = "出題できる問題がありません";
const char kNextKeyHint[] = "Space";
constexpr int kQuestionFontHeight = 16;

}  // namespace

MainWindow::MainWindow(SettingsFile settingsFile, FileSystem& files)
    : CDialog(IDD_TAVREL_DIALOG),
      m_settingsFile(std::move(settingsFile)),
      m_questionFile(files),
      m_load(m_questionFile, m_store) {
  if (CWinApp* app = AfxGetApp()) m_icon = app->LoadIcon(IDR_MAINFRAME);
  MapCommand(IDC_NEXT_QUESTION, &MainWindow::OnNextQuestion);
  for (int k = 0; k < Quiz::kWideButtons; ++k) MapCommand(IDC_ANSWER0 + k, [this, k] { OnAnswerButton(k); });
  for (int k = 0; k < Quiz::kSmallButtons; ++k) MapCommand(IDC_SMALL0 + k, [this, k] { OnAnswerButton(k); });
  for (const char key : AnswerKeys::AllKeys()) MapKey(key, [this, key] { OnAnswerKey(key); });
  // Space never skips a question nobody answered; a click and Enter still do.
  MapKey(VK_SPACE, [this] {
    if (!m_quiz.AwaitsAnswer()) m_nextButton.Click();
  });
  MapCommand(ID_FILE_EXIT, &MainWindow::OnExit);
  MapCommand(ID_EDIT_QUESTIONS, &MainWindow::OnEditQuestions);
  MapCommand(ID_SETTINGS, &MainWindow::OnSettings);
  MapCommand(ID_REVIEW, &MainWindow::OnReview);
  MapCommand(ID_STATISTICS, &MainWindow::OnStatistics);
  MapCommand(ID_TODAYS_PLAN, &MainWindow::OnTodaysPlan);
  MapTimer(&MainWindow::OnTimer);
  MapClose(&MainWindow::OnClose);
  MapSysCommand(&MainWindow::OnSysCommand);
}

void MainWindow::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int k = 0; k < Quiz::kWideButtons; ++k) DDX_Control(dx, IDC_ANSWER0 + k, m_wideButtons[k]);
  DDX_Control(dx, IDC_NEXT_QUESTION, m_nextButton);
  DDX_Control(dx, IDC_GENRE_LABEL, m_genreLabel);
  DDX_Control(dx, IDC_CLOCK_LABEL, m_clockLabel);
  DDX_Control(dx, IDC_QUESTION_LABEL, m_textLabel);
  for (int k = 0; k < Quiz::kSmallButtons; ++k) DDX_Control(dx, IDC_SMALL0 + k, m_smallButtons[k]);
  DDX_Control(dx, IDC_INPUT_LABEL, m_inputLabel);
  DDX_Control(dx, IDC_CORRECT_LABEL, m_answerLabel);
  DDX_Control(dx, IDC_REMAINING_LABEL, m_remainingLabel);
}

BOOL MainWindow::OnInitDialog() {
  CDialog::OnInitDialog();
  AboutBox::AddToSystemMenu(*this);
  SetIcon(m_icon, TRUE);
  SetIcon(m_icon, FALSE);
  LoadSettings();
  m_questionFont.CreateFontA(kQuestionFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH,
                             "ＭＳ ゴシック");
  m_charWidth = kQuestionFontHeight / 2;
  for (CStatic* label : {&m_textLabel, &m_inputLabel, &m_answerLabel}) label->SetFont(&m_questionFont, TRUE);
  m_nextButton.SetKeyHint(kNextKeyHint);
  RuntimeRandom::Seed(timeGetTime());
  LoadQuestions();
  SetDueFlagsAtStart();
  ShowRemaining();
  return TRUE;
}

// What the load could not take is said once, before anything is asked. The
// store is the window's from here on.
void MainWindow::LoadQuestions() {
  const QuestionFileReader::Report& report = m_load.Join();
  if (report.error)
    MessageBox(Messages::UnreadableAtStart(QuestionFile::kPath, report.error).c_str());
  else if (report.readAsUtf8)
    MessageBox(
        Messages::ReadAsUtf8AtStart(QuestionFile::kPath, report.skippedLines, report.firstSkipped).c_str());
  else if (report.skippedLines)
    MessageBox(
        Messages::LinesSkippedAtStart(QuestionFile::kPath, report.skippedLines, report.firstSkipped).c_str());
}

void MainWindow::LoadSettings() { m_settingsFile.Load(m_settings); }

int MainWindow::SaveSettings() { return m_settingsFile.Save(m_settings); }

// A key held from the last question presses again at its next press, even
// when its release went to another window.
void MainWindow::OnNextQuestion() {
  KillTimer(NextTimer);
  ForgetHeldKeys();
  HideAnswerButtons();
  if (!m_store.HasAskable()) {
    ShowNoQuestion();
    return;
  }
  ShowLayout(m_quiz.Draw(m_store));
  m_textLabel.SetWindowText("");
  m_genreLabel.SetWindowText(m_store.GenreName(m_quiz.Current().genre).c_str());
  m_inputLabel.SetWindowText("");
  m_answerLabel.SetWindowText("");
  m_startTime = timeGetTime();
  m_interrupted = false;
  m_readOut.Start(m_quiz.Current().text);
  m_clock.Start();
  SetTimer(ReadOutTimer, 1);
  SetTimer(ClockTimer, 1);
}

// Texts first, then enabled, then shown.
void MainWindow::ShowLayout(const Quiz::Layout& layout) {
  CButton* buttons = layout.small ? m_smallButtons : m_wideButtons;
  for (int k = 0; k < layout.count; ++k) {
    buttons[k].SetWindowText(layout.texts[k].c_str());
    buttons[k].SetKeyHint(AnswerKeys::HintFor(m_quiz.Current().kind, k).c_str());
  }
  if (!layout.small)
    for (int k = 0; k < layout.count; ++k) buttons[k].EnableWindow(TRUE);
  for (int k = 0; k < layout.count; ++k) buttons[k].ShowWindow(SW_SHOW);
}

// The marks of the last judgement go with the buttons.
void MainWindow::HideAnswerButtons() {
  for (CButton& button : m_wideButtons) {
    button.ShowWindow(SW_HIDE);
    button.SetMark(ButtonMark::None);
  }
  for (CButton& button : m_smallButtons) button.ShowWindow(SW_HIDE);
}

void MainWindow::ClearLabels() {
  for (CStatic* label : {&m_genreLabel, &m_clockLabel, &m_textLabel, &m_inputLabel, &m_answerLabel})
    label->SetWindowText("");
}

void MainWindow::EndQuestion() {
  for (UINT_PTR timer : {ReadOutTimer, ClockTimer, NextTimer}) KillTimer(timer);
  HideAnswerButtons();
  ClearLabels();
  m_quiz.Forget();
}

// The questions still marked for asking, shown again wherever flags or counts
// change: the start, each judgement, the review, today's plan, the settings
// and the editor's end. A judgement, the review and the plan show it before
// their message boxes, so that no box stands over an old count. While due
// flags are on, a second line tells the due and the new ones apart.
void MainWindow::ShowRemaining() {
  int remaining = 0;
  for (QuestionKind kind : kKinds) remaining += m_store.AskableCount(kind);
  std::string text = "残り " + std::to_string(remaining) + " 問";
  if (m_settings.AsksBeforeForgetting())
    if (const std::string split = m_dueFlags.DueAndNew(m_store); !split.empty()) text += "\n" + split;
  m_remainingLabel.SetWindowText(text.c_str());
}

// Nothing left to ask: the window says so instead of drawing.
void MainWindow::ShowNoQuestion() {
  EndQuestion();
  m_textLabel.SetWindowText(kNoQuestion);
}

void MainWindow::OnTimer(UINT_PTR id) {
  switch (id) {
    case ReadOutTimer: {
      const uint32_t elapsed = Elapsed();
      if (m_readOut.Advance(elapsed, m_settings.CharSpeed, LineWidth()))
        m_textLabel.SetWindowText(m_readOut.Shown().c_str());
      if (m_readOut.Finished())
        KillTimer(ReadOutTimer);
      else  // nothing is due before then; a millisecond early makes up for the clock's truncation
        SetTimer(ReadOutTimer, std::max<uint32_t>(1, m_readOut.NextDue(m_settings.CharSpeed) - elapsed - 1));
      break;
    }
    case ClockTimer: {
      const uint32_t elapsed = Elapsed();
      const std::string time = m_clock.Refresh(elapsed);
      if (!time.empty()) m_clockLabel.SetWindowText(time.c_str());
      SetTimer(ClockTimer, AnswerClock::UntilNextChange(elapsed));
      break;
    }
    case NextTimer:
      KillTimer(NextTimer);
      OnNextQuestion();
      break;
  }
}

uint32_t MainWindow::Elapsed() const { return timeGetTime() - m_startTime; }

// Bytes of the question font that fit on a line of the question label, with
// 10 pixels to spare.
int MainWindow::LineWidth() const {
  CRect rect;
  m_textLabel.GetWindowRect(&rect);
  return (rect.Width() - 10) / m_charWidth;
}

// The buzz point is what was on show at the press, before the judgement
// reveals the rest.
void MainWindow::OnAnswerButton(int index) {
  const uint32_t elapsed = Elapsed();
  const uint32_t revealed = m_readOut.ShownChars();
  const Quiz::Press press = m_quiz.PressButton(index);
  if (press.inputChanged) m_inputLabel.SetWindowText(m_quiz.Input().c_str());
  if (press.disableWide >= 0) m_wideButtons[press.disableWide].EnableWindow(FALSE);
  if (!press.judged) return;
  FinishQuestion();
  MarkPresses(press);
  if (press.correct)
    AnswerCorrect();
  else
    AnswerWrong();
  m_dueFlags.Answered(m_quiz.Current().identity);
  ShowRemaining();
  if (press.firstJudgement)
    RecordJudgement({press.correct, elapsed, revealed, m_readOut.TextChars(), m_interrupted});
}

// A key acts as a click on the button it names, which a hidden or disabled
// button does not take.
void MainWindow::OnAnswerKey(char key) {
  if (!m_quiz.HasQuestion()) return;
  const QuestionKind kind = m_quiz.Current().kind;
  const int button = AnswerKeys::ButtonFor(kind, key);
  if (button < 0) return;
  CButton* buttons = FactsOf(kind).small ? m_smallButtons : m_wideButtons;
  buttons[button].Click();
}

void MainWindow::MarkPresses(const Quiz::Press& press) {
  for (const auto& [button, right] : press.pressed)
    m_wideButtons[button].SetMark(right ? ButtonMark::Right : ButtonMark::Wrong);
}

// After the judgement is shown: the history never holds up the quiz.
void MainWindow::RecordJudgement(const AnswerRecorder::Judgement& judgement) {
  const std::string problem = m_recorder.Record(m_quiz.Current(), judgement);
  if (!problem.empty()) MessageBox(problem.c_str());
}

void MainWindow::Interrupt() {
  if (m_quiz.HasQuestion()) m_interrupted = true;
}

void MainWindow::FinishQuestion() {
  const Quiz::Marks marks = m_quiz.MarkAnswer();
  for (const auto& [button, enable] : marks.wide) m_wideButtons[button].EnableWindow(enable);
  if (marks.showAnswer) m_answerLabel.SetWindowText(marks.answer.c_str());
  RevealRemainingText();
}

void MainWindow::RevealRemainingText() {
  m_readOut.RevealRemaining(LineWidth());
  m_textLabel.SetWindowText(m_readOut.Shown().c_str());
  KillTimer(ReadOutTimer);
  KillTimer(ClockTimer);
}

void MainWindow::AnswerCorrect() {
  PlayAnswerSound(kCorrectSound);
  if (m_settings.ClearsFlagWhenRight()) m_quiz.ClearAskFlag(m_store);
  SetTimer(NextTimer, m_settings.NextDelay);
}

void MainWindow::AnswerWrong() {
  PlayAnswerSound(kWrongSound);
  SetTimer(NextTimer, m_settings.NextDelay);
}

void MainWindow::PlayAnswerSound(const char* path) {
  if (m_settings.Sound == 1) PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC);
}

// The close box, Alt+F4 or the system menu's close item: the only end that
// saves the questions.
void MainWindow::OnClose() {
  SaveOnClose(*this, m_questionFile, m_store);
  CDialog::OnClose();
}

// "終了" ends the window without saving.
void MainWindow::OnExit() { EndDialog(0); }

// The editor changes and deletes records: no question may stay on show meanwhile.
void MainWindow::OnEditQuestions() {
  EndQuestion();
  QuestionEditor editor(m_store, m_questionFile);
  editor.DoModal();
  ShowRemaining();
}

void MainWindow::OnSettings() {
  Interrupt();
  const Settings before = m_settings;
  SettingsDialog settings(m_settings, m_settingsFile.Path(), [this] { return SaveSettings(); });
  settings.DoModal();
  if (DueFlags::NeedsPlan(before, m_settings))
    OnTodaysPlan();
  else
    ShowRemaining();
  // A new pace counts from the next millisecond, not from the old pace's next step.
  if (m_quiz.HasQuestion() && !m_readOut.Finished()) SetTimer(ReadOutTimer, 1);
}

// The questions missed in the chosen period are set for asking; the next
// draw may ask them. The question on show ends first.
void MainWindow::OnReview() {
  Interrupt();
  ReviewDialog dialog;
  if (dialog.DoModal() != IDOK) return;
  EndQuestion();
  const std::string marked = m_recorder.Review(m_store, dialog.Chosen());
  ShowRemaining();
  MessageBox(marked.c_str());
}

// At the start the count goes into the question label, where the first
// question replaces it: no box stands in the way of play. A history that
// cannot be read is said in a box, as every history failure.
void MainWindow::SetDueFlagsAtStart() {
  if (!m_settings.AsksBeforeForgetting()) return;
  const DueFlags::Outcome outcome =
      m_dueFlags.Plan(m_recorder, m_store, PlayerModel(), m_settings, WallClockMillis());
  if (outcome.failed)
    MessageBox(outcome.message.c_str());
  else
    m_textLabel.SetWindowText(outcome.message.c_str());
}

// 今日の予定: as at the start, said in a box. The question on show goes on:
// the next draws may ask the questions flagged.
void MainWindow::OnTodaysPlan() {
  Interrupt();
  if (!m_settings.AsksBeforeForgetting()) return void(MessageBox(Messages::DueFlagsOff().c_str()));
  const std::string said =
      m_dueFlags.Plan(m_recorder, m_store, PlayerModel(), m_settings, WallClockMillis()).message;
  ShowRemaining();
  MessageBox(said.c_str());
}

// The model with the parameters fitted to this player, once a fit was kept;
// the defaults until then, and when they cannot be read.
MemoryModel MainWindow::PlayerModel() const {
  FittedParameters fitted;
  if (!LoadFittedParameters(m_recorder.Path(), fitted).Ok()) return MemoryModel();
  return MemoryModel(fitted.parameters);
}

// Stops nothing, as the settings dialog: a question on show goes on behind it.
void MainWindow::OnStatistics() {
  Interrupt();
  const QuestionTexts texts(m_store);
  StatisticsWindow window(
      kHistoryFile, m_store, [&texts](int64_t identity) { return texts.Find(identity); }, WallClockMillis(),
      m_settings.TargetRetention / 100.0);
  window.DoModal();
}

void MainWindow::OnSysCommand(UINT id, LPARAM param) {
  if (!AboutBox::ShowFor(id)) CDialog::OnSysCommand(id, param);
}
