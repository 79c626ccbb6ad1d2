#pragma once
// A question's identity: a 64-bit number that names the same question in every
// run, so that the answer history can speak of it after the question file has
// been edited, reordered or merged. It is taken from what the question says,
// not from where it lies, and it ignores the ask flag, which changes as the
// question is played.
//
// The function is fixed forever: identities are kept in answer histories, and
// a change would orphan every answer recorded so far. It is FNV-1a 64 (offset
// basis 0xcbf29ce484222325, prime 0x100000001b3) over these bytes:
//
//   kind's number, genre name, 0, text, 0, answer, 0, option 0, 0, ... option 3, 0
//
// Each text is its CP932 bytes without the terminator (a null text is empty);
// the genre is named by its text in the store's table, so that extra genres
// keep their identity whatever their number in this run. Options that the
// kind does not use (KindFacts::options) count as empty. Texts hold
// no NUL byte, so the 0 after each field keeps fields from running into each
// other.
#include <cstdint>
#include <string_view>

#include "store/QuestionRecord.h"

uint64_t QuestionIdentity(const QuestionRecord& record, std::string_view genreName);
