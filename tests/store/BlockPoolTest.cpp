// Blocks of the store's pool: every size is usable whole, blocks never overlap,
// and released blocks are handed out again without disturbing live ones.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/BlockPool.h"
#include "store/QuestionRecord.h"

namespace {

struct Block {
  unsigned char* bytes;
  size_t size;
  unsigned char fill;
};

bool Intact(const Block& block) {
  for (size_t i = 0; i < block.size; ++i)
    if (block.bytes[i] != block.fill) return false;
  return true;
}

TEST(BlockPool, BlocksOfEverySizeStayApartThroughReleaseAndReuse) {
  std::vector<Block> live;
  for (size_t size = 0; size <= BlockPool::kLargest + 40; size += 3) {
    auto* bytes = static_cast<unsigned char*>(BlockPool::Allocate(size));
    const auto fill = static_cast<unsigned char>(live.size());
    std::memset(bytes, fill, size);
    live.push_back({bytes, size, fill});
  }
  for (size_t i = 0; i < live.size(); i += 2) BlockPool::Release(live[i].bytes, live[i].size);
  for (size_t i = 0; i < live.size(); i += 2) {  // the same sizes again, from the free lists
    live[i].bytes = static_cast<unsigned char*>(BlockPool::Allocate(live[i].size));
    live[i].fill = static_cast<unsigned char>(0x80 + i);
    std::memset(live[i].bytes, live[i].fill, live[i].size);
  }
  for (const Block& block : live) EXPECT_TRUE(Intact(block)) << block.size;
  for (const Block& block : live) BlockPool::Release(block.bytes, block.size);
}

#if !defined(__SANITIZE_ADDRESS__)  // with AddressSanitizer every block comes from the heap
TEST(BlockPool, AReleasedBlockIsHandedOutAgainForItsSize) {
  void* first = BlockPool::Allocate(40);
  BlockPool::Release(first, 40);
  EXPECT_EQ(BlockPool::Allocate(37), first);  // 37 and 40 bytes share a size
  BlockPool::Release(first, 40);
}
#endif

TEST(OwnedText, CopiesAnyBytesAndReleasesThemAlone) {
  const std::string sizes[] = {"",
                               "a",
                               std::string(6, 'b'),
                               std::string(7, 'c'),
                               std::string(510, 'd'),
                               std::string(511, 'e'),
                               std::string(5000, 'f'),
                               std::string("x\0y", 3)};
  std::vector<OwnedText> texts;
  for (const std::string& bytes : sizes) texts.push_back(CopyText(bytes));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(std::memcmp(texts[i].get(), sizes[i].data(), sizes[i].size()), 0);
    EXPECT_EQ(texts[i][sizes[i].size()], '\0');
  }
  texts.erase(texts.begin() + 2, texts.begin() + 5);  // released one by one
  EXPECT_EQ(std::string(texts[3].get(), 5000), sizes[6]);
}

}  // namespace
