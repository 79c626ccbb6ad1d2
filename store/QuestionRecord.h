#pragma once
// One question. Every text is a zero-terminated CP932 string in an allocation
// of its own that the record owns; a null text is an empty field. What the
// fields hold depends on the kind (QuestionKind says). The store links records
// into lists through `next` and owns them. Records and texts live in the
// BlockPool.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "store/QuestionKind.h"

// Gives a text made by CopyText back to the pool.
struct TextRelease {
  void operator()(char* text) const;
};

using OwnedText = std::unique_ptr<char[], TextRelease>;

// A new allocation of exactly the bytes plus the terminator.
OwnedText CopyText(std::string_view bytes);

// The text's bytes; "" for a null text.
inline const char* TextOf(const OwnedText& text) { return text ? text.get() : ""; }

// The three small fields come first, together: 64 bytes a record, not 72.
struct QuestionRecord {
  QuestionKind kind = QuestionKind::TrueFalse;
  uint8_t genre = 0;    // index into the store's genre-name table
  uint8_t askFlag = 0;  // 1: may be asked
  OwnedText text;
  OwnedText answer;
  OwnedText options[4];
  QuestionRecord* next = nullptr;

  static void* operator new(size_t size);
  static void operator delete(void* record, size_t size);
};
