#include "store/QuestionRecord.h"

#include <cstring>

OwnedText CopyText(std::string_view bytes) {
  OwnedText copy(new char[bytes.size() + 1]);
  std::memcpy(copy.get(), bytes.data(), bytes.size());
  copy[bytes.size()] = '\0';
  return copy;
}
