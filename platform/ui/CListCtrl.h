#pragma once
// A list view in report mode: columns with captions and widths, rows with a
// text per column (CP932, handed back as set) and a data pointer each. Rows
// can be selected several at a time; every change of a row's selection or data
// sends LVN_ITEMCHANGED for that row to the dialog, and so does the focused
// row at the end of each click or key that moved the focus or the selection.
// Clicks send NM_CLICK and NM_RCLICK.
#include <string>

#include "platform/ui/CWnd.h"

class CListCtrl : public CWnd {
 public:
  // LVS_EX_FULLROWSELECT selects whole rows.
  DWORD SetExtendedStyle(DWORD style);
  DWORD GetExtendedStyle() const;
  // Returns the column's index, or -1. Columns come before the rows.
  int InsertColumn(int index, const char* caption, int format = LVCFMT_LEFT, int width = -1);
  int GetColumnCount() const;
  // Pixels; LVSCW_AUTOSIZE_USEHEADER: the widest of the column's caption and
  // of its texts now; LVSCW_FILL: what the other columns leave of the list's
  // width, kept as the list changes (a text wider than that is cut short).
  BOOL SetColumnWidth(int column, int width);
  int GetColumnWidth(int column) const;
  // A row with its first column's text; returns its index, or -1.
  int InsertItem(int index, const char* text);
  // A row that refers to `data` from the start: no change notice is sent for
  // it, as one would be for setting the data afterwards.
  int InsertItem(int index, const char* text, DWORD_PTR data);
  BOOL SetItemText(int row, int column, const char* text);
  std::string GetItemText(int row, int column) const;
  BOOL SetItemData(int row, DWORD_PTR data);
  DWORD_PTR GetItemData(int row) const;
  int GetItemCount() const;
  // The first row after `start` (-1: from the top) with LVNI_SELECTED; -1 for none.
  int GetNextItem(int start, UINT flags) const;
  BOOL DeleteItem(int row);
  BOOL DeleteAllItems();
};
