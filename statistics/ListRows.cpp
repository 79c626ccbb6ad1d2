/*
 * Fills list-view controls: AddColumns sets full-row selection and numbered columns, AddRow
 * appends one row of texts, and FitColumns later widens columns to their contents.
 */
#include "statistics/ListRows.h"

namespace ListRows {

void AddColumns(CListCtrl& list, std::initializer_list<Column> columns) {
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  int index = 0;
  for (const Column& column : columns) list.InsertColumn(index++, column.caption, LVCFMT_LEFT, column.width);
}

void AddRow(CListCtrl& list, std::initializer_list<std::string> cells) {
  // Inserting at the item count puts each row after those already added; the loop below then sets
  // every cell, the first included.
  const int row = list.InsertItem(list.GetItemCount(), cells.begin()->c_str());
  int column = 0;
  for (const std::string& cell : cells) list.SetItemText(row, column++, cell.c_str());
}

void FitColumns(CListCtrl& list, int first) {
  for (int column = first; column < list.GetColumnCount(); ++column)
    list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}

}  // namespace ListRows
