/*
 * Implements an MFC-style list control over a QTreeWidget used as a flat list of top-level rows.
 * Each cell keeps its display text, converted through TextCodec, and also the program's own bytes
 * under ListViewRoles::kBytes, so GetItemText returns exactly what was stored. The row's data
 * value sits in column 0 under kData. The extended style and the column count live as dynamic
 * properties on the tree widget. Every method first checks that the wrapped widget is a
 * QTreeWidget and returns 0, -1, FALSE or an empty string when it is not.
 */
#include "platform/CListCtrl.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/ListViewRoles.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kBytes = ListViewRoles::kBytes;
constexpr int kData = ListViewRoles::kData;
const char kExtendedStyleProperty[] = "extendedStyle";

// Gives null when the window is not a tree widget, including when the widget pointer is null.
QTreeWidget* Tree(QWidget* widget) { return qobject_cast<QTreeWidget*>(widget); }

QTreeWidgetItem* Row(QWidget* widget, int row) {
  QTreeWidget* tree = Tree(widget);
  // Out-of-range rows, negative ones included, give null instead of touching the tree.
  return tree && row >= 0 && row < tree->topLevelItemCount() ? tree->topLevelItem(row) : nullptr;
}

void SetCell(QTreeWidgetItem* item, int column, const char* text) {
  const std::string bytes = text ? text : "";
  item->setText(column, TextCodec::ToDisplay(bytes));
  // The raw bytes are stored next to the display text so that GetItemText returns the program's
  // bytes rather than a reconversion of what is shown.
  item->setData(column, kBytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  QTreeWidget* tree = Tree(Widget());
  if (!tree) return 0;
  // Read before the property is overwritten so that the caller gets the old style back.
  const DWORD previous = GetExtendedStyle();
  tree->setProperty(kExtendedStyleProperty, static_cast<uint>(style));
  // Only LVS_EX_FULLROWSELECT changes the widget's behaviour; every other bit is just stored.
  tree->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                            : QAbstractItemView::SelectItems);
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const {
  QTreeWidget* tree = Tree(Widget());
  return tree ? tree->property(kExtendedStyleProperty).toUInt() : 0;
}

int CListCtrl::InsertColumn(int index, const char* caption, int /*format*/, int width) {
  QTreeWidget* tree = Tree(Widget());
  if (!tree) return -1;
  QTreeWidgetItem* header = tree->headerItem();
  const int count = GetColumnCount();
  // An index outside 0..count appends: with 3 columns, an index of 7 or -1 becomes 3.
  index = index < 0 || index > count ? count : index;
  tree->setColumnCount(count + 1);
  // The count is tracked apart from columnCount, which a fresh QTreeWidget already reports as 1.
  tree->setProperty("columns", count + 1);
  // Header captions and widths move right one column, working from the end down, to open a gap at
  // index.
  for (int column = count; column > index; --column) {
    header->setText(column, header->text(column - 1));
    tree->setColumnWidth(column, tree->columnWidth(column - 1));
  }
  header->setText(index, TextCodec::ToDisplay(caption ? caption : ""));
  header->setTextAlignment(index, Qt::AlignLeft | Qt::AlignVCenter);
  // A negative width leaves the new column at the width the toolkit gives it.
  if (width >= 0) tree->setColumnWidth(index, width);
  return index;
}

int CListCtrl::GetColumnCount() const {
  QTreeWidget* tree = Tree(Widget());
  return tree ? tree->property("columns").toInt() : 0;
}

int CListCtrl::InsertItem(int index, const char* text) {
  QTreeWidget* tree = Tree(Widget());
  if (!tree) return -1;
  const int count = tree->topLevelItemCount();
  // Clamped as in InsertColumn: an out-of-range index appends the row.
  index = index < 0 || index > count ? count : index;
  auto* item = new QTreeWidgetItem();
  SetCell(item, 0, text);
  // Each new row starts with data 0, so GetItemData never reads an unset value.
  item->setData(0, kData, QVariant::fromValue<quintptr>(0));
  tree->insertTopLevelItem(index, item);
  return index;
}

BOOL CListCtrl::SetItemText(int row, int column, const char* text) {
  QTreeWidgetItem* item = Row(Widget(), row);
  // Columns at or past GetColumnCount are refused, so text only goes into inserted columns.
  if (!item || column < 0 || column >= GetColumnCount()) return FALSE;
  SetCell(item, column, text);
  return TRUE;
}

std::string CListCtrl::GetItemText(int row, int column) const {
  QTreeWidgetItem* item = Row(Widget(), row);
  if (!item) return std::string();
  // A column with no stored bytes gives an empty string.
  const QByteArray bytes = item->data(column, kBytes).toByteArray();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
  QTreeWidgetItem* item = Row(Widget(), row);
  if (!item) return FALSE;
  item->setData(0, kData, QVariant::fromValue<quintptr>(data));  // the dialog hears of it
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
  QTreeWidgetItem* item = Row(Widget(), row);
  // A missing row gives 0, the same as a row whose data was never changed.
  return item ? item->data(0, kData).value<quintptr>() : 0;
}

int CListCtrl::GetItemCount() const {
  QTreeWidget* tree = Tree(Widget());
  return tree ? tree->topLevelItemCount() : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
  QTreeWidget* tree = Tree(Widget());
  if (!tree) return -1;
  // The search starts after start, so -1 begins at row 0. Without LVNI_SELECTED, the next row is
  // returned whatever its state. With rows 1 and 3 selected, a start of -1 gives 1, a start of 1
  // gives 3, and a start of 3 gives -1.
  for (int row = start + 1; row < tree->topLevelItemCount(); ++row)
    if (!(flags & LVNI_SELECTED) || tree->topLevelItem(row)->isSelected()) return row;
  return -1;
}

BOOL CListCtrl::DeleteItem(int row) {
  QTreeWidgetItem* item = Row(Widget(), row);
  if (!item) return FALSE;
  const QSignalBlocker quiet(item->treeWidget()->selectionModel());  // no notice for a row that goes
  delete item;
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  QTreeWidget* tree = Tree(Widget());
  if (!tree) return FALSE;
  // Blocked as in DeleteItem, so clearing sends no selection-change notice for the removed rows.
  const QSignalBlocker quiet(tree->selectionModel());
  tree->clear();
  return TRUE;
}
