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

void Quiz::RestoreOrderingAnswer() {
  if (m_savedOrderingAnswer.empty()) return;
  std::memcpy(m_question.answer, m_savedOrderingAnswer.data(), m_savedOrderingAnswer.size());
  m_savedOrderingAnswer.clear();
}

void Quiz::Forget() {
  assert(m_savedOrderingAnswer.empty());
  m_question = Question();
  m_storedRecord = nullptr;
  m_missed = false;
  m_judged = false;
}

const Quiz::Layout& Quiz::Draw(QuestionStore& store) {
  assert(m_savedOrderingAnswer.empty());
  QuestionRecord* record = store.PickAskable();
  m_storedRecord = record;
  m_question.type = record->type;
  m_question.genre = record->genre;
  m_question.text = TextOf(record->text);
  m_question.answer = record->answer.get();
  for (int i = 0; i < 4; ++i) m_question.options[i] = TextOf(record->options[i]);
  m_question.askFlag = record->askFlag;
  m_question.identity = QuestionIdentity(*record, store.GenreName(record->genre));
  m_inputLength = 0;
  m_answerInput.clear();
  m_missed = false;
  m_judged = false;

  m_layout = Layout();
  switch (m_question.type) {
    case TrueFalse:
      m_layout.count = 2;
      m_layout.texts[0] = m_wideTexts[0] = kTrue;
      m_layout.texts[1] = m_wideTexts[1] = kFalse;
      break;
    case FourChoice:
    case Association:
      LayOutChoices();
      break;
    case FourCharWord:
      LayOutCharacters();
      break;
    case Ordering:
      LayOutChoices();
      RearrangeOrderingAnswer();
      break;
  }
  return m_layout;
}

void Quiz::LayOutChoices() {
  Shuffle(m_order, kWideButtons);
  m_layout.count = kWideButtons;
  for (int k = 0; k < kWideButtons; ++k) m_layout.texts[k] = m_wideTexts[k] = m_question.options[m_order[k]];
}

// Each small button gets one two-byte slot of the 20 bytes offered.
void Quiz::LayOutCharacters() {
  Shuffle(m_order, kSmallButtons);
  m_layout.small = true;
  m_layout.count = kSmallButtons;
  const char* offered = m_question.options[0];
  const size_t length = std::strlen(offered);
  for (int k = 0; k < kSmallButtons; ++k) {
    const size_t start = std::min<size_t>(2 * m_order[k], length);
    m_layout.texts[k].assign(offered + start, std::min<size_t>(2, length - start));
  }
}

// The answer's letters name stored items; after the shuffle they must name the
// buttons that show those items. A letter outside a to d is left as it stands.
void Quiz::RearrangeOrderingAnswer() {
  char* answer = m_question.answer;
  if (!answer) return;
  const size_t length = std::min<size_t>(std::strlen(answer), kAnswerLength);
  m_savedOrderingAnswer.assign(answer, length);
  for (size_t i = 0; i < length; ++i) {
    const int item = answer[i] - 'a';
    for (int button = 0; button < kWideButtons; ++button)
      if (m_order[button] == item) answer[i] = static_cast<char>('a' + button);
  }
}

Quiz::Press Quiz::PressButton(int index) {
  Press press;
  switch (m_question.type) {
    case TrueFalse:
    case FourChoice:
    case Association:
      press.judged = true;
      press.correct = FindAnswerButton() == index;
      break;
    case FourCharWord:
      if (m_inputLength == kAnswerLength) return press;  // until the next question
      m_answerInput += m_layout.texts[index];
      break;
    case Ordering:
      if (m_inputLength == kAnswerLength) return press;
      m_answerInput += static_cast<char>('a' + index);
      if (index < kWideButtons) press.disableWide = index;
      break;
    default:
      return press;  // no question yet
  }
  press.taken = true;
  if (m_question.type == FourCharWord || m_question.type == Ordering) {
    press.inputChanged = true;
    if (++m_inputLength == kAnswerLength) {
      press.judged = true;
      press.correct = IsAnswer(m_answerInput.c_str());
    }
  }
  if (press.judged) {
    press.firstJudgement = !m_judged;
    m_judged = true;
    if (!press.correct) m_missed = true;
    press.pressed = JudgedPresses(index, press.correct);
  }
  return press;
}

// Only wide buttons: a command from a hidden small button names none of them.
std::vector<std::pair<int, bool>> Quiz::JudgedPresses(int index, bool correct) const {
  std::vector<std::pair<int, bool>> pressed;
  if (m_question.type == Ordering) {
    const std::string answer = m_question.answer ? m_question.answer : "";
    for (size_t i = 0; i < m_answerInput.size(); ++i)
      if (m_answerInput[i] - 'a' < kWideButtons)
        pressed.push_back({m_answerInput[i] - 'a', i < answer.size() && answer[i] == m_answerInput[i]});
  } else if (m_question.type != FourCharWord && index < kWideButtons) {
    pressed.push_back({index, correct});
  }
  return pressed;
}

Quiz::Marks Quiz::MarkAnswer() const {
  Marks marks;
  switch (m_question.type) {
    case TrueFalse:
      marks.wide.push_back({IsAnswer(kTrue) ? 1 : 0, false});
      break;
    case FourChoice:
    case Association:
      for (int k = 0; k < kWideButtons; ++k) marks.wide.push_back({k, false});
      marks.wide.push_back({FindAnswerButton(), true});
      break;
    case FourCharWord:
    case Ordering:
      marks.showAnswer = true;
      marks.answer = m_question.answer ? m_question.answer : "";
      break;
  }
  return marks;
}

void Quiz::ClearAskFlag(QuestionStore& store) {
  if (!m_storedRecord || !m_storedRecord->askFlag || m_missed) return;
  m_storedRecord->askFlag = 0;
  store.LowerAskableCount(m_storedRecord->type);
}

int Quiz::FindAnswerButton() const {
  for (int k = 0; k < kWideButtons - 1; ++k)
    if (IsAnswer(m_wideTexts[k].c_str())) return k;
  return kWideButtons - 1;
}

bool Quiz::IsAnswer(const char* text) const {
  return std::strcmp(text, m_question.answer ? m_question.answer : "") == 0;
}
