/*
 * Finds a resource by number with a linear scan of its table, giving a pointer into that table, or
 * null when no entry has the number.
 */
#include "res/Resources.h"

namespace {

template <class T>
const T* FindById(const std::vector<T>& table, int id) {
  // With duplicate ids, the earliest entry wins.
  for (const T& entry : table)
    if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

const DialogTemplate* Resources::Dialog(int id) { return FindById(Dialogs(), id); }
const MenuTemplate* Resources::Menu(int id) { return FindById(Menus(), id); }
const IconTemplate* Resources::Icon(int id) { return FindById(Icons(), id); }

const char* Resources::String(int id) {
  const StringTemplate* entry = FindById(Strings(), id);
  return entry ? entry->text : nullptr;
}
