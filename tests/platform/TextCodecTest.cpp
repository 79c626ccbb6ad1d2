#include <gtest/gtest.h>

#include "platform/base/ProgramPath.h"
#include "platform/ui/qt/TextCodec.h"

namespace {

// A message that names a file outside Shift-JIS shows its real name.
TEST(TextCodec, ShowsThePathEscapesAsTheCharactersTheyKeep) {
  const std::string path =
      ProgramPath::ForDisplay(ProgramPath::FromNative("/tmp/caf\xC3\xA9/\xF0\x9F\x98\x80.kvz"));
  EXPECT_EQ(TextCodec::ToDisplay("書き込みに失敗しました\n" + path).toStdString(),
            "\xE6\x9B\xB8\xE3\x81\x8D\xE8\xBE\xBC\xE3\x81\xBF\xE3\x81\xAB\xE5\xA4\xB1\xE6\x95\x97\xE3\x81\x97"
            "\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F\n/tmp/caf\xC3\xA9/\xF0\x9F\x98\x80.kvz");
}

}  // namespace
