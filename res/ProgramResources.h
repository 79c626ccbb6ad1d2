#pragma once
// TAVREL's resources: dialog templates 100, 102, 129, 137, 145 and 150, menus
// 131, 134 and 142, strings 101 and 57344 (the title) and icon 128. Pure
// data, which the program installs in the platform (Resources::Install) at
// start-up.
#include <vector>

#include "platform/ui/Resources.h"

class ProgramResources {
 public:
  static const ResourceTable& Table();

 private:
  static std::vector<DialogTemplate> Dialogs();
  static std::vector<MenuTemplate> Menus();
  static std::vector<StringTemplate> Strings();
  static std::vector<IconTemplate> Icons();
};
