// The list view: columns, rows with texts and data, the selection walk,
// deleting, and the notifications a dialog maps (item changed, click, right
// click with the message position).
#include <functional>
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/WinApi.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

class ListWindow : public CDialog {
 public:
  // Each IDC_LIST notification is routed to its handler, and each handler records the row named by
  // n->item.
  ListWindow() : CDialog(IDD_FORM) {
    MapNotify(IDC_LIST, LVN_ITEMCHANGED, &ListWindow::OnItemChanged);
    MapNotify(IDC_LIST, NM_CLICK, &ListWindow::OnClick);
    MapNotify(IDC_LIST, NM_RCLICK, &ListWindow::OnRightClick);
  }
  // Binds list to the dialog's IDC_LIST control, so the calls in OnInitDialog reach it.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_LIST, list); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list.InsertColumn(0, "ジャンル", LVCFMT_LEFT, 50);
    list.InsertColumn(1, "問題", LVCFMT_LEFT, 180);
    for (int row = 0; row < 4; ++row) {
      list.InsertItem(row, "芸能");
      list.SetItemText(row, 1, "問題文");
      // Row r holds data 100 + r, so the data shows which original rows remain after deletions.
      list.SetItemData(row, static_cast<DWORD_PTR>(100 + row));
    }
    // SetItemData can raise item-changed notices, as the notification test shows. Clearing here
    // means tests count only what follows the dialog's setup.
    changed.clear();
    return TRUE;
  }
  void OnItemChanged(Notification* n, LRESULT* result) {
    changed.push_back(n->item);
    *result = 0;
  }
  void OnClick(Notification* n, LRESULT*) { clicks.push_back(n->item); }
  void OnRightClick(Notification* n, LRESULT*) {
    rightClicks.push_back(n->item);
    // Records the screen position of the message being handled.
    position = GetMessagePoint();
  }

  CListCtrl list;
  std::vector<int> changed, clicks, rightClicks;
  CPoint position;
};

class ListViewTest : public WindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Open(window)); }
  std::vector<int> Selected() {
    std::vector<int> rows;
    // GetNextItem from -1 finds the first selected row, and from a row the next selected row after
    // it; -1 ends the walk.
    for (int row = -1; (row = window.list.GetNextItem(row, LVNI_SELECTED)) != -1;) rows.push_back(row);
    return rows;
  }
  ListWindow window;
};

TEST_F(ListViewTest, RowsHoldTextsAndData) {
  EXPECT_EQ(window.list.GetColumnCount(), 2);
  EXPECT_EQ(window.list.GetExtendedStyle(), LVS_EX_FULLROWSELECT);
  EXPECT_EQ(window.list.GetItemCount(), 4);
  EXPECT_EQ(window.list.GetItemText(2, 0), "芸能");
  EXPECT_EQ(window.list.GetItemText(2, 1), "問題文");
  EXPECT_EQ(window.list.GetItemData(3), 103u);
  // InsertItem returns the index the row got: 99 lies past the four rows, so the row becomes 4. A
  // row inserted without data holds 0, and row 7 does not exist, so setting its text fails.
  EXPECT_EQ(window.list.InsertItem(99, "末尾"), 4);  // past the end appends
  EXPECT_EQ(window.list.GetItemData(4), 0u);
  EXPECT_FALSE(window.list.SetItemText(7, 0, "x"));
}

TEST_F(ListViewTest, SelectionIsWalkedInRowOrder) {
  EXPECT_EQ(window.list.GetNextItem(-1, LVNI_SELECTED), -1);
  ASSERT_TRUE(driver.SelectRows(window, IDC_LIST, {3, 0, 2}));
  EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3}));
}

TEST_F(ListViewTest, DeletingRowsKeepsTheRest) {
  driver.SelectRows(window, IDC_LIST, {0, 3});
  window.changed.clear();
  // The search restarts from -1 after each deletion because later rows shift up. Deleting row 0
  // makes the selected old row 3 row 2, leaving rows with data 101 and 102.
  for (int row; (row = window.list.GetNextItem(-1, LVNI_SELECTED)) != -1;) window.list.DeleteItem(row);
  EXPECT_EQ(window.list.GetItemCount(), 2);
  EXPECT_EQ(window.list.GetItemData(0), 101u);
  EXPECT_EQ(window.list.GetItemData(1), 102u);
  EXPECT_TRUE(window.changed.empty());  // the program's deletions are not the user's changes
  window.list.DeleteAllItems();
  EXPECT_EQ(window.list.GetItemCount(), 0);
}

TEST_F(ListViewTest, EverySelectionChangeAndDataChangeIsNotified) {
  driver.SelectRows(window, IDC_LIST, {1});
  driver.SelectRows(window, IDC_LIST, {2, 3});
  window.list.SetItemData(0, 7);
  EXPECT_EQ(window.changed, (std::vector<int>{1, 1, 2, 3, 0}));  // 1 selected, 1 left, 2 and 3, data of 0
  EXPECT_EQ(window.list.InsertItem(4, "末尾", 9), 4);            // a row made with its data is no change
  EXPECT_EQ(window.list.GetItemData(4), 9u);
  EXPECT_EQ(window.changed.size(), 5u);
}

TEST_F(ListViewTest, ClicksNameTheirRow) {
  ASSERT_TRUE(driver.ClickRow(window, IDC_LIST, 2));
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_EQ(window.clicks, std::vector<int>{2});
  // The right click also selects row 1, and its point comes back exactly as given.
  ASSERT_TRUE(driver.RightClickRow(window, IDC_LIST, 1, CPoint{-40, 25}));
  EXPECT_EQ(window.rightClicks, std::vector<int>{1});
  EXPECT_EQ(window.position.x, -40);  // screens left of the primary one have negative x
  EXPECT_EQ(window.position.y, 25);
  EXPECT_EQ(Selected(), std::vector<int>{1});
}

// Whatever the list reports on the way, the last notice of a click or key is
// the row the user ended on: the row with the focus, selected or not.
TEST_F(ListViewTest, ClicksAndKeysEndWithTheFocusedRow) {
  // Each case lists driver inputs, the rows expected to be selected afterwards and the row of the
  // last item-changed notice. With Ctrl+Down, row 1 stays selected while the focus and last notice
  // move to row 2.
  const struct {
    const char* name;
    std::vector<std::function<bool(TestDriver&, ListWindow&)>> input;
    std::vector<int> selected;
    int last;
  } cases[] = {
      {"click_narrows_a_range_to_its_first_row",
       {[](TestDriver& d, ListWindow& w) { return d.ClickRow(w, IDC_LIST, 0); },
        [](TestDriver& d, ListWindow& w) { return d.ShiftClickRow(w, IDC_LIST, 2); },
        [](TestDriver& d, ListWindow& w) { return d.ClickRow(w, IDC_LIST, 0); }},
       {0},
       0},
      {"home_narrows_a_range_to_the_first_row",
       {[](TestDriver& d, ListWindow& w) { return d.ClickRow(w, IDC_LIST, 0); },
        [](TestDriver& d, ListWindow& w) { return d.Press(w, "Shift+Down"); },
        [](TestDriver& d, ListWindow& w) { return d.Press(w, "Shift+Down"); },
        [](TestDriver& d, ListWindow& w) { return d.Press(w, "Home"); }},
       {0},
       0},
      {"ctrl_down_moves_the_focus_alone",
       {[](TestDriver& d, ListWindow& w) { return d.ClickRow(w, IDC_LIST, 1); },
        [](TestDriver& d, ListWindow& w) { return d.Press(w, "Ctrl+Down"); }},
       {1},
       2},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh dialog, so selections and notices carry over neither from earlier
    // cases nor from the fixture's window.
    ListWindow window;
    ASSERT_TRUE(driver.Open(window));
    for (const auto& input : c.input) ASSERT_TRUE(input(driver, window)) << c.name;
    std::vector<int> selected;
    for (int row = -1; (row = window.list.GetNextItem(row, LVNI_SELECTED)) != -1;) selected.push_back(row);
    EXPECT_EQ(selected, c.selected) << c.name;
    ASSERT_FALSE(window.changed.empty()) << c.name;
    EXPECT_EQ(window.changed.back(), c.last) << c.name;
  }
}

TEST_F(ListViewTest, RightClickBelowTheRowsNamesNone) {
  // Row -1 stands for a point below the last row, and the notice names -1 as well.
  ASSERT_TRUE(driver.RightClickRow(window, IDC_LIST, -1, CPoint{10, 10}));
  EXPECT_EQ(window.rightClicks, std::vector<int>{-1});
}

// Rows appended while the list is hidden are rows like any other: counted,
// read, changed, deleted, and selectable once the list shows again.
TEST_F(ListViewTest, RowsAppendedToAHiddenListBehaveAsRows) {
  window.list.ShowWindow(SW_HIDE);
  window.list.DeleteAllItems();
  // While the list is hidden, inserting with data still returns each row's index and raises no
  // change notice.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(window.list.InsertItem(row, "芸能", 200 + row), row);
  window.list.SetItemText(1, 1, "二行目");
  EXPECT_EQ(window.list.GetItemCount(), 3);
  EXPECT_EQ(window.list.GetItemText(1, 1), "二行目");
  EXPECT_EQ(window.list.GetItemData(2), 202u);
  EXPECT_TRUE(window.changed.empty());
  window.list.SetItemData(0, 7);
  EXPECT_EQ(window.changed, std::vector<int>{0});
  window.list.InsertItem(3, "末尾", 203);
  EXPECT_EQ(window.list.InsertItem(0, "先頭", 199), 0);  // not at the end: in place at once
  // Inserting at 0 shifted the row appended at 3 down to 4.
  EXPECT_EQ(window.list.GetItemData(4), 203u);
  window.list.ShowWindow(SW_SHOW);
  ASSERT_TRUE(driver.SelectRows(window, IDC_LIST, {4}));
  EXPECT_EQ(Selected(), std::vector<int>{4});
  EXPECT_EQ(window.list.GetItemText(4, 0), "末尾");

  // Rows appended and then cleared while the list is hidden must not come back when it shows. Only
  // the row inserted after DeleteAllItems remains.
  window.list.ShowWindow(SW_HIDE);
  window.list.InsertItem(5, "消える", 0);
  window.list.DeleteAllItems();
  EXPECT_EQ(window.list.GetItemCount(), 0);
  window.list.InsertItem(0, "残る", 300);
  window.list.ShowWindow(SW_SHOW);
  EXPECT_EQ(window.list.GetItemCount(), 1);
  EXPECT_EQ(window.list.GetItemData(0), 300u);
}

}  // namespace
