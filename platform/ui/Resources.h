#pragma once
// The resources that windows are built from, found by number: dialog
// templates, menus, strings and icons. The platform has none of its own: the
// program installs its table once before any window is made, and a test
// installs the one it needs.
#include <vector>

#include "platform/ui/ResourceTemplates.h"

struct ResourceTable {
  std::vector<DialogTemplate> dialogs;
  std::vector<MenuTemplate> menus;
  std::vector<StringTemplate> strings;
  std::vector<IconTemplate> icons;
};

class Resources {
 public:
  // The table stays the caller's and must outlive every window.
  static void Install(const ResourceTable& table);

  // Null when the number names no such resource (or nothing is installed).
  static const DialogTemplate* Dialog(int id);
  static const MenuTemplate* Menu(int id);
  static const char* String(int id);
  static const IconTemplate* Icon(int id);
};
