/*
 * Holds the rules between a QuestionRecord and an EditorFields for each question kind. Fill
 * spreads a record over the fields the kind shows. Refusal checks fields in a fixed order (sizes
 * and letters, then commas, then a marked answer) and gives the first message that applies. Write
 * copies accepted fields into a record with new text copies. For an Association the hints are
 * joined into the record text with kHintEnd after each one and SplitHints cuts them apart again,
 * so the two must agree on that markup.
 */
#include "editor/QuestionForm.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/base/Cp932.h"
#include "store/QuestionFormat.h"

namespace {

constexpr size_t kMaxText = 1023;  // bytes of a question field, a choice or an item
// Bytes of one Association hint.
constexpr size_t kMaxHint = 249;
using QuestionFormat::kFalse;
using QuestionFormat::kOfferedBytes;
using QuestionFormat::kOrderBytes;
using QuestionFormat::kTrue;
using QuestionFormat::kWordBytes;
const char kHintEnd[] = "\\$\\$\\#";  // two pauses and a line break after each hint

const char kQuestionTooLong[] = "問題が長すぎます";
const char kChoiceTooLong[] = "答えが長すぎます";
const char kItemTooLong[] = "選択肢が長すぎます";
const char kBadCharacters[] = "選択できる文字がおかしいです";
const char kBadAnswerLength[] = "答えの文字数がおかしいです";
const char kBadAnswerLetter[] = "答えの文字がおかしいです";
const char kRepeatedLetter[] = "答えに同じ選択肢が２回以上あります";
const char kComma[] = "半角カンマ（,）は使えません";
const char kNoAnswerMarked[] = "正解が選ばれていません";

void FillChoicesAndMarks(const QuestionRecord& record, EditorFields& fields) {
  for (int i = 0; i < 4; ++i) {
    fields.choices[i] = TextOf(record.options[i]);
    // A choice is marked when its text equals the answer, so two choices with the answer's text
    // are both marked.
    fields.marks[i] = std::strcmp(TextOf(record.options[i]), TextOf(record.answer)) == 0;
  }
}

// Each hint runs up to the next one-byte backslash; the six bytes of markup
// behind it are skipped. Hints missing from the text come out empty.
void SplitHints(std::string_view text, std::string* hints) {
  size_t p = 0;
  for (int i = 0; i < 4; ++i) {
    size_t end = p;
    while (end < text.size() && text[end] != '\\') end += Cp932::CharacterLength(text, end);
    hints[i] = std::string(text.substr(p, end - p));
    // "A\$\$\#B\$\$\#" gives "A" and "B", then two empty hints once p reaches the end; std::min
    // keeps p within the text when the markup is cut short.
    p = std::min(text.size(), end + std::strlen(kHintEnd));
  }
}

// The question field's text without its line breaks.
std::string WithoutLineBreaks(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const size_t size = Cp932::CharacterLength(text, at);
    // Only one-byte CR and LF are dropped; a two-byte character is always copied whole.
    if (size == 2 || (text[at] != '\r' && text[at] != '\n')) out.append(text.substr(at, size));
    at += size;
  }
  return out;
}

bool HasComma(const std::string& text) { return text.find(',') != std::string::npos; }

// The question field's text is the question's; an association's is its hints.
bool HasQuestionField(QuestionKind kind) { return !FactsOf(kind).hintsInText; }

// The text fields go into the line as fields of their own: choices and items.
// ○×'s label its marks, and FourCharWord's are read back by their widths.
bool FieldsJoinTheLine(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::TrueFalse:
    case QuestionKind::FourCharWord:
      return false;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
    case QuestionKind::Ordering:
      return true;
  }
  return false;
}

// The answer is the choice that a mark picks, so one must be marked. (○×'s
// first mark says true or false; no mark is false.)
bool AnswerIsMarkedChoice(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      return true;
    case QuestionKind::TrueFalse:
    case QuestionKind::FourCharWord:
    case QuestionKind::Ordering:
      return false;
  }
  return false;
}

const char* LengthRefusal(QuestionKind kind, const EditorFields& f) {
  // The question field is checked only for kinds that show one; an Association's hints are checked
  // below.
  if (HasQuestionField(kind) && f.question.size() > kMaxText) return kQuestionTooLong;
  switch (kind) {
    case QuestionKind::TrueFalse:
      break;
    case QuestionKind::FourChoice:
      for (const std::string& choice : f.choices)
        if (choice.size() > kMaxText) return kChoiceTooLong;
      break;
    case QuestionKind::Association:
      for (int i = 0; i < 4; ++i) {
        if (f.choices[i].size() > kMaxText) return kChoiceTooLong;
        // A hint that is too long is refused with the question message, since the hints make up
        // the question text.
        if (f.hints[i].size() > kMaxHint) return kQuestionTooLong;
      }
      break;
    case QuestionKind::FourCharWord:
      // Both FourCharWord fields must have their exact byte widths, neither more nor less.
      if (f.choices[0].size() != kOfferedBytes || f.choices[1].size() != kWordBytes) return kBadCharacters;
      break;
    case QuestionKind::Ordering:
      for (const std::string& item : f.choices)
        if (item.size() > kMaxText) return kItemTooLong;
      if (f.orderingAnswer.size() != kOrderBytes) return kBadAnswerLength;
      for (size_t i = 0; i < kOrderBytes; ++i) {
        // The letter range is checked before repeats, so a letter outside a..d always gets the
        // letter message.
        if (f.orderingAnswer[i] < 'a' || f.orderingAnswer[i] > 'd') return kBadAnswerLetter;
        // Searching from i + 1 finds a letter that comes again later: "a" at 0 and again at 2 is
        // refused.
        if (f.orderingAnswer.find(f.orderingAnswer[i], i + 1) != std::string::npos) return kRepeatedLetter;
      }
      break;
  }
  return nullptr;
}

// A comma would move the fields of the question's line in the file. The
// FourCharWord fields are read back by their widths, so they may hold one.
bool JoinsACommaIntoTheLine(QuestionKind kind, const EditorFields& f) {
  if (HasQuestionField(kind) && HasComma(f.question)) return true;
  for (int i = 0; i < 4; ++i) {
    if (FieldsJoinTheLine(kind) && HasComma(f.choices[i])) return true;
    // Hints are checked only for kinds that keep them in the text.
    if (FactsOf(kind).hintsInText && HasComma(f.hints[i])) return true;
  }
  return false;
}

}  // namespace

void QuestionForm::Fill(QuestionKind kind, const QuestionRecord& record, int lineLength,
                        EditorFields& fields) {
  fields.genre = record.genre;
  // For an Association the question field is left as it was; its text is split into the hints
  // below.
  if (HasQuestionField(kind)) fields.question = WrapQuestion(TextOf(record.text), lineLength);
  switch (kind) {
    case QuestionKind::TrueFalse:
      fields.marks[0] = std::strcmp(TextOf(record.answer), kTrue) == 0;
      // Exactly one true-or-false mark is set, the second whenever the answer is not kTrue.
      fields.marks[1] = !fields.marks[0];
      break;
    case QuestionKind::FourChoice:
      FillChoicesAndMarks(record, fields);
      break;
    case QuestionKind::Association:
      FillChoicesAndMarks(record, fields);
      SplitHints(TextOf(record.text), fields.hints);
      break;
    case QuestionKind::FourCharWord:
      fields.choices[0] = TextOf(record.options[0]);
      fields.choices[1] = TextOf(record.answer);
      break;
    case QuestionKind::Ordering:
      for (int i = 0; i < 4; ++i) fields.choices[i] = TextOf(record.options[i]);
      fields.orderingAnswer = TextOf(record.answer);
      break;
  }
  // Any nonzero ask flag counts as set.
  fields.ask = record.askFlag != 0;
}

const char* QuestionForm::Refusal(QuestionKind kind, const EditorFields& fields) {
  if (const char* refusal = LengthRefusal(kind, fields)) return refusal;
  if (JoinsACommaIntoTheLine(kind, fields)) return kComma;
  // Only reached when sizes and commas passed, so a field set can get just one message at a time.
  if (AnswerIsMarkedChoice(kind) &&
      !(fields.marks[0] || fields.marks[1] || fields.marks[2] || fields.marks[3]))
    return kNoAnswerMarked;
  return nullptr;
}

void QuestionForm::Write(QuestionKind kind, const EditorFields& fields, QuestionRecord& record) {
  // With no genre selected (-1) the question gets genre 0.
  record.genre = static_cast<uint8_t>(fields.genre >= 0 ? fields.genre : 0);
  if (HasQuestionField(kind)) {
    record.text = CopyText(WithoutLineBreaks(fields.question));
  } else {
    std::string text;
    // Each hint, empty ones included, is followed by kHintEnd, which is the markup SplitHints
    // skips on reading back.
    for (const std::string& hint : fields.hints) text += hint + kHintEnd;
    record.text = CopyText(text);
  }
  switch (kind) {
    case QuestionKind::TrueFalse:
      record.answer = CopyText(fields.marks[0] ? kTrue : kFalse);
      break;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      // The answer starts empty and each marked choice replaces it, so if several were marked the
      // last one's text is kept.
      record.answer = CopyText("");
      for (int i = 0; i < 4; ++i) {
        record.options[i] = CopyText(fields.choices[i]);
        if (fields.marks[i]) record.answer = CopyText(fields.choices[i]);
      }
      break;
    case QuestionKind::FourCharWord:
      record.options[0] = CopyText(fields.choices[0]);
      record.answer = CopyText(fields.choices[1]);
      break;
    case QuestionKind::Ordering:
      for (int i = 0; i < 4; ++i) record.options[i] = CopyText(fields.choices[i]);
      record.answer = CopyText(fields.orderingAnswer);
      break;
  }
  record.askFlag = fields.ask ? 1 : 0;
}

const QuestionForm::SpokenNames& QuestionForm::SpokenNamesOf(QuestionKind kind) {
  static const SpokenNames kTrueFalse{{"○", "×"}, {"正解は○", "正解は×"}};
  static const SpokenNames kChoices{{"選択肢1", "選択肢2", "選択肢3", "選択肢4"},
                                    {"選択肢1が正解", "選択肢2が正解", "選択肢3が正解", "選択肢4が正解"}};
  // Kinds given fewer names get nullptr for the rest, and these two have no mark names at all.
  static const SpokenNames kWord{{"使う文字", "答え"}, {}};
  static const SpokenNames kItems{{"選択肢a", "選択肢b", "選択肢c", "選択肢d"}, {}};
  switch (kind) {
    case QuestionKind::TrueFalse:
      return kTrueFalse;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      return kChoices;
    case QuestionKind::FourCharWord:
      return kWord;
    case QuestionKind::Ordering:
      return kItems;
  }
  // Reached only for a value outside the listed kinds.
  return kItems;
}

std::string QuestionForm::WrapQuestion(const char* text, int lineLength) {
  const std::string_view source(text);
  std::string wrapped;
  size_t lineStart = 0;
  for (size_t at = 0; at < source.size();) {
    const size_t size = Cp932::CharacterLength(source, at);
    wrapped.append(source.substr(at, size));
    at += size;
    // The break follows the character that reaches the length, so a two-byte character can make a
    // line one byte longer: with 4, "abc" then a two-byte character makes a five-byte line. A text
    // of exactly 4 bytes ends with CR LF, and a length of 0 or less puts one after every
    // character.
    if (static_cast<long>(at - lineStart) >= lineLength) {
      wrapped += "\r\n";
      lineStart = at;
    }
  }
  return wrapped;
}
