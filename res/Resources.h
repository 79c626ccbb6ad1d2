#pragma once
// The program's resources: dialog templates 100, 102, 129 and 137, menus 131,
// 134 and 142, strings 101 and 57344 (the title) and icon 128, looked up by number. Pure data; the
// platform layer turns them into windows.
#include <vector>

#include "platform/ResourceTemplates.h"

class Resources {
 public:
  // Null when the number names no such resource.
  static const DialogTemplate* Dialog(int id);
  static const MenuTemplate* Menu(int id);
  static const char* String(int id);
  static const IconTemplate* Icon(int id);

 private:
  static const std::vector<DialogTemplate>& Dialogs();
  static const std::vector<MenuTemplate>& Menus();
  static const std::vector<StringTemplate>& Strings();
  static const std::vector<IconTemplate>& Icons();
};
