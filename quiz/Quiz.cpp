#include "quiz/Quiz.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "store/QuestionFormat.h"
#include "store/QuestionIdentity.h"
#include "store/RandomBelow.h"

namespace {

using QuestionFormat::kFalse;
using QuestionFormat::kTrue;

// A random arrangement of 0 to count - 1, every one of them equally likely.
// (Swapping random neighbours a fixed, even number of times, as the first
// versions did, can only ever reach half of the arrangements.)
void Shuffle(int* order, int count) {
  for (int i = 0; i < count; ++i) order[i] = i;
  for (int i = count - 1; i > 0; --i) std::swap(order[i], order[RandomBelow(i + 1)]);
}

}  // namespace

void Quiz::Forget() {
  m_question.reset();
  m_storedRecord = nullptr;
  m_missed = false;
  m_judged = false;
}

const Quiz::Layout& Quiz::Draw(const QuestionStore& store) {
  const QuestionRecord* record = store.PickAskable();
  m_storedRecord = record;
  Question& question = m_question.emplace();
  question.kind = record->kind;
  question.genre = record->genre;
  question.text = TextOf(record->text);
  question.answer = TextOf(record->answer);
  for (int i = 0; i < 4; ++i) question.options[i] = TextOf(record->options[i]);
  question.askFlag = record->askFlag;
  question.identity = QuestionIdentity(*record, store.GenreName(record->genre));
  m_inputLength = 0;
  m_answerInput.clear();
  m_missed = false;
  m_judged = false;

  m_layout = Layout();
  switch (question.kind) {
    case QuestionKind::TrueFalse:
      m_layout.count = FactsOf(question.kind).buttons;
      m_layout.texts[0] = m_wideTexts[0] = kTrue;
      m_layout.texts[1] = m_wideTexts[1] = kFalse;
      break;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      LayOutChoices();
      break;
    case QuestionKind::FourCharWord:
      LayOutCharacters();
      break;
    case QuestionKind::Ordering:
      LayOutChoices();
      RearrangeOrderingAnswer();
      break;
  }
  return m_layout;
}

void Quiz::LayOutChoices() {
  Shuffle(m_order, kWideButtons);
  m_layout.count = kWideButtons;
  for (int k = 0; k < kWideButtons; ++k) m_layout.texts[k] = m_wideTexts[k] = m_question->options[m_order[k]];
}

// Each small button gets one two-byte slot of the 20 bytes offered.
void Quiz::LayOutCharacters() {
  Shuffle(m_order, kSmallButtons);
  m_layout.small = true;
  m_layout.count = kSmallButtons;
  const char* offered = m_question->options[0];
  const size_t length = std::strlen(offered);
  for (int k = 0; k < kSmallButtons; ++k) {
    const size_t start = std::min<size_t>(2 * m_order[k], length);
    m_layout.texts[k].assign(offered + start, std::min<size_t>(2, length - start));
  }
}

// The answer's letters name stored items; after the shuffle they must name the
// buttons that show those items. A letter outside a to d is left as it stands,
// and so is what follows the first four.
void Quiz::RearrangeOrderingAnswer() {
  std::string& answer = m_question->answer;
  const size_t length = std::min<size_t>(answer.size(), kAnswerLength);
  for (size_t i = 0; i < length; ++i) {
    const int item = answer[i] - 'a';
    for (int button = 0; button < kWideButtons; ++button)
      if (m_order[button] == item) answer[i] = static_cast<char>('a' + button);
  }
}

Quiz::Press Quiz::PressButton(int index) {
  Press press;
  if (!m_question) return press;  // no question yet
  switch (m_question->kind) {
    case QuestionKind::TrueFalse:
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      press.judged = true;
      press.correct = FindAnswerButton() == index;
      break;
    case QuestionKind::FourCharWord:
      if (m_inputLength == kAnswerLength) return press;  // until the next question
      AddToInput(m_layout.texts[index], press);
      break;
    case QuestionKind::Ordering:
      if (m_inputLength == kAnswerLength) return press;
      AddToInput(std::string(1, static_cast<char>('a' + index)), press);
      if (index < kWideButtons) press.disableWide = index;
      break;
  }
  press.taken = true;
  if (press.judged) {
    press.firstJudgement = !m_judged;
    m_judged = true;
    if (!press.correct) m_missed = true;
    press.pressed = JudgedPresses(index, press.correct);
  }
  return press;
}

// One of the four presses of a FourCharWord or Ordering answer; the fourth judges.
void Quiz::AddToInput(const std::string& piece, Press& press) {
  m_answerInput += piece;
  press.inputChanged = true;
  if (++m_inputLength == kAnswerLength) {
    press.judged = true;
    press.correct = IsAnswer(m_answerInput.c_str());
  }
}

// Only wide buttons: a command from a hidden small button names none of them.
std::vector<std::pair<int, bool>> Quiz::JudgedPresses(int index, bool correct) const {
  std::vector<std::pair<int, bool>> pressed;
  switch (m_question->kind) {
    case QuestionKind::TrueFalse:
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      if (index < kWideButtons) pressed.push_back({index, correct});
      break;
    case QuestionKind::FourCharWord:
      break;
    case QuestionKind::Ordering: {
      const std::string& answer = m_question->answer;
      for (size_t i = 0; i < m_answerInput.size(); ++i)
        if (m_answerInput[i] - 'a' < kWideButtons)
          pressed.push_back({m_answerInput[i] - 'a', i < answer.size() && answer[i] == m_answerInput[i]});
      break;
    }
  }
  return pressed;
}

Quiz::Marks Quiz::MarkAnswer() const {
  Marks marks;
  switch (m_question->kind) {
    case QuestionKind::TrueFalse:
      marks.wide.push_back({IsAnswer(kTrue) ? 1 : 0, false});
      break;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      for (int k = 0; k < kWideButtons; ++k) marks.wide.push_back({k, false});
      marks.wide.push_back({FindAnswerButton(), true});
      break;
    case QuestionKind::FourCharWord:
    case QuestionKind::Ordering:
      marks.showAnswer = true;
      marks.answer = m_question->answer;
      break;
  }
  return marks;
}

void Quiz::ClearAskFlag(QuestionStore& store) const {
  if (m_storedRecord && !m_missed) store.ClearAskFlag(*m_storedRecord);
}

int Quiz::FindAnswerButton() const {
  for (int k = 0; k < kWideButtons - 1; ++k)
    if (IsAnswer(m_wideTexts[k].c_str())) return k;
  return kWideButtons - 1;
}

bool Quiz::IsAnswer(const char* text) const { return m_question->answer == text; }
