#include "platform/ui/CListCtrl.h"

#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/qt/ListViewRoles.h"
#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TextCodec.h"

namespace {

constexpr int kData = ListViewRoles::kData;
constexpr int kColumns = ListViewRoles::kColumns;
const char kExtendedStyleProperty[] = "extendedStyle";

// A row keeps each cell's bytes beside the text it shows, outside the model:
// setting a cell changes the model once, and only the data pointer, a role
// of the model, makes the dialog hear of a change.
class ListRow : public QTreeWidgetItem {
 public:
  explicit ListRow(int columns) : m_bytes(static_cast<size_t>(std::max(columns, 1))) {}

  // A cell given the bytes it holds already is left alone.
  void SetCell(int column, const char* text) {
    const std::string_view bytes = text ? text : "";
    if (static_cast<size_t>(column) >= m_bytes.size()) m_bytes.resize(static_cast<size_t>(column) + 1);
    std::string& cell = m_bytes[static_cast<size_t>(column)];
    if (cell == bytes) return;
    cell.assign(bytes);
    setText(column, TextCodec::ToDisplay(bytes));
  }
  std::string Cell(int column) const {
    return static_cast<size_t>(column) < m_bytes.size() ? m_bytes[static_cast<size_t>(column)]
                                                        : std::string();
  }

 private:
  std::vector<std::string> m_bytes;
};

// Rows appended to a hidden list wait here, after the list's own rows, and
// enter it in one batch when it is shown or anything but their cells is
// asked of it: the model hears of a whole kind's rows once instead of once a
// row and cell. Rows still waiting go with the list.
class PendingRows : public QObject {
 public:
  explicit PendingRows(QTreeWidget* tree) : QObject(tree), m_tree(tree) {
    tree->installEventFilter(this);
    Lists()[tree] = this;
  }
  ~PendingRows() override {
    Lists().erase(m_tree);
    qDeleteAll(m_rows);
  }

  // The list's pending rows, made when `make` is set; null for none.
  static PendingRows* Of(QTreeWidget* tree, bool make) {
    const auto found = Lists().find(tree);
    if (found != Lists().end()) return found->second;
    return make ? new PendingRows(tree) : nullptr;
  }
  static void Flush(QTreeWidget* tree) {
    if (PendingRows* pending = Of(tree, false)) pending->Flush();
  }

  void Append(ListRow* row) { m_rows.append(row); }
  int Count() const { return static_cast<int>(m_rows.size()); }
  ListRow* At(int index) const { return static_cast<ListRow*>(m_rows.at(index)); }
  void Flush() {
    if (m_rows.isEmpty()) return;
    QList<QTreeWidgetItem*> rows;
    rows.swap(m_rows);
    m_tree->addTopLevelItems(rows);
  }
  void Discard() {
    qDeleteAll(m_rows);
    m_rows.clear();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) Flush();
    return false;
  }

 private:
  // Each list with pending rows; the user-interface thread's alone.
  static std::unordered_map<const QTreeWidget*, PendingRows*>& Lists() {
    static std::unordered_map<const QTreeWidget*, PendingRows*> lists;
    return lists;
  }

  QTreeWidget* m_tree;
  QList<QTreeWidgetItem*> m_rows;
};

QTreeWidget* Tree(QWidget* widget) { return qobject_cast<QTreeWidget*>(widget); }

int PendingCount(QTreeWidget* tree) {
  const PendingRows* pending = PendingRows::Of(tree, false);
  return pending ? pending->Count() : 0;
}

// Every row is made by InsertItem, as a ListRow: in the list, or waiting.
ListRow* Row(QWidget* widget, int row) {
  QTreeWidget* tree = Tree(widget);
  if (!tree || row < 0) return nullptr;
  const int inList = tree->topLevelItemCount();
  if (row < inList) return static_cast<ListRow*>(tree->topLevelItem(row));
  const PendingRows* pending = PendingRows::Of(tree, false);
  return pending && row - inList < pending->Count() ? pending->At(row - inList) : nullptr;
}

// The row, once it is in the list.
ListRow* ListedRow(QWidget* widget, int row) {
  if (QTreeWidget* tree = Tree(widget)) PendingRows::Flush(tree);
  return Row(widget, row);
}

}  // namespace

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  QTreeWidget* tree = Tree(Widget(*this));
  if (!tree) return 0;
  const DWORD previous = GetExtendedStyle();
  tree->setProperty(kExtendedStyleProperty, static_cast<uint>(style));
  tree->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                            : QAbstractItemView::SelectItems);
  return previous;
}

DWORD CListCtrl::GetExtendedStyle() const {
  QTreeWidget* tree = Tree(Widget(*this));
  return tree ? tree->property(kExtendedStyleProperty).toUInt() : 0;
}

int CListCtrl::InsertColumn(int index, const char* caption, int /*format*/, int width) {
  QTreeWidget* tree = Tree(Widget(*this));
  if (!tree) return -1;
  PendingRows::Flush(tree);
  QTreeWidgetItem* header = tree->headerItem();
  const int count = GetColumnCount();
  index = index < 0 || index > count ? count : index;
  tree->setColumnCount(count + 1);
  header->setData(0, kColumns, count + 1);
  for (int column = count; column > index; --column) {
    header->setText(column, header->text(column - 1));
    tree->setColumnWidth(column, tree->columnWidth(column - 1));
  }
  header->setText(index, TextCodec::ToDisplay(caption ? caption : ""));
  header->setTextAlignment(index, Qt::AlignLeft | Qt::AlignVCenter);
  if (width >= 0) tree->setColumnWidth(index, width);
  return index;
}

int CListCtrl::GetColumnCount() const {
  QTreeWidget* tree = Tree(Widget(*this));
  return tree ? tree->headerItem()->data(0, kColumns).toInt() : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  QTreeWidget* tree = Tree(Widget(*this));
  if (!tree || column < 0 || column >= GetColumnCount()) return FALSE;
  PendingRows::Flush(tree);
  QHeaderView* header = tree->header();
  header->setSectionResizeMode(column, width == LVSCW_FILL ? QHeaderView::Stretch : QHeaderView::Interactive);
  if (width == LVSCW_AUTOSIZE_USEHEADER)
    tree->resizeColumnToContents(column);
  else if (width >= 0)
    tree->setColumnWidth(column, width);
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  QTreeWidget* tree = Tree(Widget(*this));
  return tree && column >= 0 && column < GetColumnCount() ? tree->columnWidth(column) : 0;
}

int CListCtrl::InsertItem(int index, const char* text) { return InsertItem(index, text, 0); }

int CListCtrl::InsertItem(int index, const char* text, DWORD_PTR data) {
  QTreeWidget* tree = Tree(Widget(*this));
  if (!tree) return -1;
  const int count = GetItemCount();
  index = index < 0 || index > count ? count : index;
  auto* item = new ListRow(GetColumnCount());
  item->SetCell(0, text);
  item->setData(0, kData, QVariant::fromValue<quintptr>(data));
  if (index == count && tree->isHidden()) {
    PendingRows::Of(tree, true)->Append(item);
  } else {
    PendingRows::Flush(tree);
    tree->insertTopLevelItem(index, item);
  }
  return index;
}

BOOL CListCtrl::SetItemText(int row, int column, const char* text) {
  ListRow* item = Row(Widget(*this), row);
  if (!item || column < 0 || column >= GetColumnCount()) return FALSE;
  item->SetCell(column, text);
  return TRUE;
}

std::string CListCtrl::GetItemText(int row, int column) const {
  ListRow* item = Row(Widget(*this), row);
  return item ? item->Cell(column) : std::string();
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
  QTreeWidgetItem* item = ListedRow(Widget(*this), row);
  if (!item) return FALSE;
  item->setData(0, kData, QVariant::fromValue<quintptr>(data));  // the dialog hears of it
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
  QTreeWidgetItem* item = Row(Widget(*this), row);
  return item ? item->data(0, kData).value<quintptr>() : 0;
}

int CListCtrl::GetItemCount() const {
  QTreeWidget* tree = Tree(Widget(*this));
  return tree ? tree->topLevelItemCount() + PendingCount(tree) : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
  QTreeWidget* tree = Tree(Widget(*this));
  if (!tree) return -1;
  PendingRows::Flush(tree);
  for (int row = start + 1; row < tree->topLevelItemCount(); ++row)
    if (!(flags & LVNI_SELECTED) || tree->topLevelItem(row)->isSelected()) return row;
  return -1;
}

BOOL CListCtrl::DeleteItem(int row) {
  QTreeWidgetItem* item = ListedRow(Widget(*this), row);
  if (!item) return FALSE;
  const QSignalBlocker quiet(item->treeWidget()->selectionModel());  // no notice for a row that goes
  delete item;
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  QTreeWidget* tree = Tree(Widget(*this));
  if (!tree) return FALSE;
  if (PendingRows* pending = PendingRows::Of(tree, false)) pending->Discard();
  const QSignalBlocker quiet(tree->selectionModel());
  tree->clear();
  return TRUE;
}
