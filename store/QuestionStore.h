#pragma once
// Every question in memory: one singly linked list per kind, newest first, the
// askable count of each kind, and the table that turns genres into their
// texts. The store owns its records; reading and writing files is left to
// QuestionFileReader and QuestionFileWriter.
//
// Invariant whenever a question is drawn: each kind's askable count equals the
// number of its records whose askFlag is set. The readers raise the count as
// they link records in, ClearAskFlag lowers it for the quiz, and the editor
// recounts.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/QuestionKind.h"
#include "store/QuestionRecord.h"

class QuestionStore {
 public:
  // Genres 0 to 4 are built in; a genre text that begins with none of them
  // gets an entry of its own from 5 on, up to kMaxGenres entries in all.
  static constexpr int kBuiltInGenres = 5;
  static constexpr int kMaxGenres = 256;

  QuestionStore();
  ~QuestionStore();
  QuestionStore(const QuestionStore&) = delete;
  QuestionStore& operator=(const QuestionStore&) = delete;

  // Empties the five lists and sets every askable count to 0.
  void InitStore();
  // Links the record in as the first of its kind's list. Counts are untouched.
  void InsertAtHead(std::unique_ptr<QuestionRecord> record);
  // Takes the record out of its kind's list and hands it back, or nullptr when
  // the list does not hold it. Counts are untouched.
  std::unique_ptr<QuestionRecord> Unlink(QuestionRecord* record);
  // Sets each kind's askable count from its list.
  void RecountAskable();
  // A random askable record: a kind drawn evenly among those with askable
  // questions, then a position drawn evenly within it. Needs HasAskable().
  const QuestionRecord* PickAskable() const;
  // The askable record at `position` (0 = the first askable one from the head).
  QuestionRecord* AskableAt(QuestionKind kind, int position) const;
  bool HasAskable() const;
  // Clears the ask flag of `record`, one of the store's, and lowers its kind's
  // count when the flag was set; a record that the store does not hold
  // changes nothing.
  void ClearAskFlag(const QuestionRecord& record);

  QuestionRecord* Head(QuestionKind kind) const { return m_heads[KindNumber(kind)]; }
  int AskableCount(QuestionKind kind) const { return m_askableCounts[KindNumber(kind)]; }
  void RaiseAskableCount(QuestionKind kind) { ++m_askableCounts[KindNumber(kind)]; }

  // The number of built-in genres that a line's genre is compared with.
  int GenreCount() const { return kBuiltInGenres; }
  const std::string& GenreName(int genre) const { return m_genreNames[genre]; }
  int GenreNameCount() const { return static_cast<int>(m_genreNames.size()); }
  // The entry whose text is `name`, added from 5 on when it is new; -1 when the
  // table is full.
  int ExtraGenre(std::string_view name);

 private:
  QuestionRecord* m_heads[kKindCount] = {};
  int m_askableCounts[kKindCount] = {};
  std::vector<std::string> m_genreNames;
};
