#include "store/QuestionRecord.h"

#include <cstring>

#include "store/BlockPool.h"

// A text's block starts with one byte holding the block's size in pool steps
// (0 for a block from the heap), so that the text alone can be released.
namespace {

size_t BlockSize(unsigned char steps) { return steps ? steps * BlockPool::kStep : BlockPool::kLargest + 1; }

}  // namespace

OwnedText CopyText(std::string_view bytes) {
  const size_t size = bytes.size() + 2;  // the size byte and the terminator
  const unsigned char steps =
      size <= BlockPool::kLargest
          ? static_cast<unsigned char>((size + BlockPool::kStep - 1) / BlockPool::kStep)
          : 0;
  auto* block = static_cast<unsigned char*>(BlockPool::Allocate(steps ? BlockSize(steps) : size));
  block[0] = steps;
  char* text = reinterpret_cast<char*>(block + 1);
  std::memcpy(text, bytes.data(), bytes.size());
  text[bytes.size()] = '\0';
  return OwnedText(text);
}

void TextRelease::operator()(char* text) const {
  unsigned char* block = reinterpret_cast<unsigned char*>(text) - 1;
  BlockPool::Release(block, BlockSize(block[0]));
}

void* QuestionRecord::operator new(size_t size) { return BlockPool::Allocate(size); }

void QuestionRecord::operator delete(void* record, size_t size) { BlockPool::Release(record, size); }
