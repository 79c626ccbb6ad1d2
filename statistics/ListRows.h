#pragma once
// Filling the statistics window's list views: columns with their captions,
// rows of texts, and columns as wide as what they hold.
#include <initializer_list>
#include <string>

#include "platform/ui/CListCtrl.h"

namespace ListRows {

struct Column {
  const char* caption;
  int width;  // pixels, until FitColumns
};

// Full-row selection and the columns.
void AddColumns(CListCtrl& list, std::initializer_list<Column> columns);
void AddRow(CListCtrl& list, std::initializer_list<std::string> cells);
// Columns from `first` on as wide as their widest text or caption, so that no
// count is ever cut short.
void FitColumns(CListCtrl& list, int first = 0);

}  // namespace ListRows
