#pragma once
// Where a list view row keeps what the program gave it: each cell's text as
// the program's bytes, and the row's data pointer (in column 0).
#include <Qt>

struct ListViewRoles {
  static constexpr int kBytes = Qt::UserRole;
  static constexpr int kData = Qt::UserRole + 1;
};
