/*
 * Builds the resource table on the first call and returns that same table on every later call.
 */
#include "res/ProgramResources.h"

const ResourceTable& ProgramResources::Table() {
  static const ResourceTable table{Dialogs(), Menus(), Strings(), Icons()};
  return table;
}
