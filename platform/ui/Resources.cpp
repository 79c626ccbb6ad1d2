/*
 * Holds a pointer to the installed table and finds each resource by a linear scan for its id.
 * Returns null when nothing is installed.
 */
#include "platform/ui/Resources.h"

namespace {

const ResourceTable* g_table = nullptr;

template <class T>
const T* FindById(const std::vector<T>* table, int id) {
  if (table)
    for (const T& entry : *table)
      if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace

void Resources::Install(const ResourceTable& table) { g_table = &table; }

const DialogTemplate* Resources::Dialog(int id) {
  return FindById(g_table ? &g_table->dialogs : nullptr, id);
}
const MenuTemplate* Resources::Menu(int id) { return FindById(g_table ? &g_table->menus : nullptr, id); }
const IconTemplate* Resources::Icon(int id) { return FindById(g_table ? &g_table->icons : nullptr, id); }

const char* Resources::String(int id) {
  const StringTemplate* entry = FindById(g_table ? &g_table->strings : nullptr, id);
  return entry ? entry->text : nullptr;
}
