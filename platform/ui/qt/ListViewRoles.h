#pragma once
// Model roles of a list view: the row's data pointer (in column 0), and the
// number of columns the program inserted (in the header item).
#include <Qt>

struct ListViewRoles {
  static constexpr int kData = Qt::UserRole + 1;
  static constexpr int kColumns = Qt::UserRole + 2;
};
