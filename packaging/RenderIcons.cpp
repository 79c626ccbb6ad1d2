// Draws the program's own icon 128 as PNG files for the icon theme, one for
// each size asked, at the build. No display is needed.
//
//   render_icons OUTPUT NAME 16 32 ...   writes OUTPUT/16x16/apps/NAME.png ...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui/IconImage.h"
#include "platform/ui/Resources.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTPUT NAME SIZE...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path output = argv[1];
  const std::string name = argv[2];
  Resources::Install(ProgramResources::Table());
  for (int k = 3; k < argc; ++k) {
    const int size = std::atoi(argv[k]);
    const std::string theme = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = output / theme / "apps" / (name + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !SaveIconAsPng(Resources::Icon(IDR_MAINFRAME), size, file.string())) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
      return 1;
    }
  }
  return 0;
}
