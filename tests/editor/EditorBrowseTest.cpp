// The editor's window and its browsing: the controls of each kind's tab, the
// rows of a kind, switching tabs, and the fields filled from a picked row.
#include <set>

#include "res/ResourceIds.h"
#include "store/QuestionKind.h"
#include "tests/editor/EditorTest.h"

namespace {

// The controls that come and go with the kind.
const int kKindDependent[] = {1025, 1029, 1030, 1031, 1032, 1034, 1035,
                              1036, 1037, 1038, 1039, 1040, 1041, 1042};

// shown is the subset of kKindDependent visible on that kind's tab. rows are the list rows as
// Rows() returns them, with cells separated by "|".
struct LayoutCase {
  const char* name;
  QuestionKind kind;
  std::set<int> shown;
  std::vector<std::string> rows;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// The list cells show the stored text as it stands: the Association question is its hints with
// their \$\$\# separators, and the Ordering answer is its letter string.
const LayoutCase kLayouts[] = {
    {"true_false",
     QuestionKind::TrueFalse,
     {1025, 1029, 1030, 1034, 1035},
     {"謎の分野|三つ目の問題|○|する", "学問|二つ目の問題|×|しない", "芸能|一つ目の問題|○|する"}},
    {"four_choice",
     QuestionKind::FourChoice,
     {1025, 1029, 1030, 1031, 1032, 1034, 1035, 1036, 1037},
     {"雑学|日本一高い山は？|富士山|する"}},
    {"association",
     QuestionKind::Association,
     {1029, 1030, 1031, 1032, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041},
     {"スポーツ|ボール\\$\\$\\#バット\\$\\$\\#ホームラン\\$\\$\\#甲子園\\$\\$\\#|野球|する"}},
    {"four_char_word",
     QuestionKind::FourCharWord,
     {1025, 1034, 1035},
     {"学問|一度に二つの利益を得ること。|一石二鳥|する"}},
    {"ordering",
     QuestionKind::Ordering,
     {1025, 1034, 1035, 1036, 1037, 1042},
     {"学問|古い時代から順に並べなさい。|bcda|しない"}},
};

class TabLayout : public EditorTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TabLayout, ShowsTheKindsControlsAndRows) {
  const LayoutCase& c = GetParam();
  Load();
  Open();
  ShowKind(c.kind);
  // Each kind-dependent control must be visible exactly when the case lists it, so an extra
  // control shown on a tab fails too.
  for (int id : kKindDependent) EXPECT_EQ(driver.Look(editor, id).visible, c.shown.count(id) == 1) << id;
  for (int id : {IDC_QUESTION_LIST, IDC_GENRE_BOX, IDC_ASK_FLAG, IDC_UPDATE, IDC_ADD})
    EXPECT_TRUE(driver.Look(editor, id).visible) << id;
  // IDOK and IDCANCEL stay hidden on every tab.
  for (int id : {IDOK, IDCANCEL}) EXPECT_FALSE(driver.Look(editor, id).visible) << id;
  // Because the tab control overlaps the form, these controls must lie above it in z-order, or
  // they would be drawn beneath it.
  for (int id : {IDC_QUESTION_LIST, IDC_QUESTION_FIELD, IDC_GENRE_BOX, IDC_MARK0, IDC_HINT0, IDC_ADD})
    EXPECT_TRUE(driver.IsOnTop(editor, id, IDC_KIND_TABS)) << id;  // the tab control lies beneath
  EXPECT_EQ(Rows(), c.rows);
  // Switching tabs leaves no row selected.
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
  // Every row listed on the tab belongs to that tab's kind.
  for (int row = 0; row < list.GetItemCount(); ++row) EXPECT_EQ(RecordOf(row)->kind, c.kind);
  // Only the TrueFalse tab writes its two labels into the first two choice fields.
  if (c.kind == QuestionKind::TrueFalse) {
    EXPECT_EQ(Field(1034), "○");
    EXPECT_EQ(Field(1035), "×");
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, TabLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The form shows no labels; screen readers hear what each field holds, named
// anew on each tab.
TEST_F(EditorTest, ScreenReadersHearWhatEachFieldHolds) {
  // The same control is named anew on each tab. For example, the control IDC_FIELD0 is heard as
  // "○" on TrueFalse, "選択肢1" on Association and "使う文字" on FourCharWord.
  const struct {
    QuestionKind kind;
    std::vector<std::pair<int, const char*>> spoken;
  } cases[] = {
      {QuestionKind::FourChoice,
       {{IDC_GENRE_BOX, u8"ジャンル"},
        {IDC_QUESTION_FIELD, u8"問題"},
        {IDC_FIELD0 + 3, u8"選択肢4"},
        {IDC_MARK0 + 3, u8"選択肢4が正解"}}},
      {QuestionKind::TrueFalse, {{IDC_FIELD0, u8"○"}, {IDC_MARK0 + 1, u8"正解は×"}}},
      {QuestionKind::Association, {{IDC_HINT0 + 2, u8"ヒント3"}, {IDC_FIELD0, u8"選択肢1"}}},
      {QuestionKind::FourCharWord, {{IDC_FIELD0, u8"使う文字"}, {IDC_FIELD0 + 1, u8"答え"}}},
      {QuestionKind::Ordering, {{IDC_FIELD0 + 1, u8"選択肢b"}, {IDC_ORDER_ANSWER, u8"正しい順"}}},
  };
  Load();
  Open();
  for (const auto& c : cases) {
    ShowKind(c.kind);
    // Control IDs are checked on each tab after its switch, so a name left over from the previous
    // tab fails.
    for (const auto& [id, name] : c.spoken)
      EXPECT_EQ(driver.Look(editor, id).spokenName, name) << KindName(c.kind) << " " << id;
  }
}

TEST_F(EditorTest, WindowHasItsCaptionMenusColumnsAndTabs) {
  // Opened without Load, so these checks do not depend on any question data.
  Open();
  EXPECT_EQ(driver.Caption(editor), "問題の編集");
  // Menu-bar items come back flattened as "menu/item" paths, each with its command ID.
  const std::vector<MenuItemSeen> menu = driver.MenuBarItems(editor);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].text, "ファイル/読み込み");
  EXPECT_EQ(menu[0].command, 135u);
  EXPECT_EQ(menu[1].text, "ファイル/書き込み");
  EXPECT_EQ(menu[1].command, 136u);
  EXPECT_EQ(list.GetColumnCount(), 4);
  EXPECT_EQ(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT, static_cast<DWORD>(LVS_EX_FULLROWSELECT));
  CTabCtrl tabs;
  CDataExchange dx(&editor);
  DDX_Control(&dx, IDC_KIND_TABS, tabs);
  ASSERT_EQ(tabs.GetItemCount(), 5);
  // A tab's index equals KindNumber of its kind, and its text is KindName of that kind.
  for (QuestionKind kind : kKinds) EXPECT_EQ(tabs.GetItemText(KindNumber(kind)), KindName(kind));
  // The editor opens on the TrueFalse tab.
  EXPECT_EQ(tabs.GetCurSel(), KindNumber(QuestionKind::TrueFalse));
  // The genre box lists the five genres of the store in index order, with none picked.
  ASSERT_EQ(genres.GetCount(), 5);
  for (int genre = 0; genre < 5; ++genre) EXPECT_EQ(genres.GetEntryText(genre), store.GenreName(genre));
  EXPECT_EQ(genres.GetCurSel(), -1);
}

// The about item of the editor's system menu shows the about box, as the main
// window's does.
TEST_F(EditorTest, SystemMenuOffersTheAboutBox) {
  Open();
  const std::vector<MenuItemSeen> items = driver.SystemMenuItems(editor);
  // The system menu has three items: the one at index 1 has no text, and the about item, with
  // command 16, is last.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].text, "");
  EXPECT_EQ(items[2].text, "バージョン情報 TAVREL(&A)...");
  EXPECT_EQ(items[2].command, 16u);
  // Sending command 16 opens the about box once as a modal, and the editor stays open.
  ASSERT_TRUE(driver.SystemCommand(editor, 16));
  EXPECT_EQ(driver.ModalsOpened(), std::vector<int>{IDD_ABOUTBOX});
  EXPECT_FALSE(driver.Ended(editor));
}

// The tab control covers the editor's window; its panel and the empty part of
// its strip are free area, where a right click brings the system menu.
TEST_F(EditorTest, RightClickOnTheTabControlsFreeAreaShowsTheSystemMenu) {
  Load();
  Open();
  const struct {
    CPoint at;  // client pixels
    bool free;
  } clicks[] = {{{380, 12}, true}, {{100, 392}, true}, {{20, 12}, false}, {{100, 100}, false}};
  for (const auto& click : clicks) {
    const size_t shown = driver.Popups().size();
    EXPECT_TRUE(driver.RightClickClient(editor, click.at));
    // Each click adds a popup only when it lands on free area.
    EXPECT_EQ(driver.Popups().size(), shown + (click.free ? 1 : 0)) << click.at.x << "," << click.at.y;
  }
  // Two popups in total confirms that only the two free clicks showed one; the first ends with the
  // about item.
  ASSERT_EQ(driver.Popups().size(), 2u);
  EXPECT_EQ(driver.Popups()[0].items.back().text, "バージョン情報 TAVREL(&A)...");
}

// Switching tabs rebuilds the list but leaves every field as it was, for an
// empty kind and for one with rows alike; only the TrueFalse labels are set.
TEST_F(EditorTest, SwitchingTabsKeepsTheFields) {
  // The single Ordering line gives that tab one row and every other kind none, covering both the
  // empty and the filled case.
  Load("学問,順番当て,並べなさい。,一,二,三,四,abcd,1\r\n");
  Open();
  ShowKind(QuestionKind::FourChoice);
  SetField(IDC_QUESTION_FIELD, "手で書いた問題");
  for (int i = 0; i < 4; ++i) {
    SetField(IDC_FIELD0 + i, "選択" + std::to_string(i));
    SetField(IDC_HINT0 + i, "ヒント" + std::to_string(i));
  }
  SetField(IDC_ORDER_ANSWER, "dcba");
  // Marks the second choice, so Marks() should read {0, 1, 0, 0} on every tab that follows.
  ASSERT_TRUE(driver.Click(editor, IDC_MARK0 + 1));
  ASSERT_TRUE(driver.SelectComboEntry(editor, IDC_GENRE_BOX, 3));
  ASSERT_TRUE(driver.Click(editor, IDC_ASK_FLAG));
  for (QuestionKind kind : {QuestionKind::Ordering, QuestionKind::Association, QuestionKind::FourCharWord,
                            QuestionKind::FourChoice}) {
    ShowKind(kind);
    EXPECT_EQ(list.GetItemCount(), kind == QuestionKind::Ordering ? 1 : 0);
    EXPECT_EQ(Field(IDC_QUESTION_FIELD), "手で書いた問題") << KindNumber(kind);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Field(IDC_FIELD0 + i), "選択" + std::to_string(i)) << KindNumber(kind);
      EXPECT_EQ(Field(IDC_HINT0 + i), "ヒント" + std::to_string(i)) << KindNumber(kind);
    }
    EXPECT_EQ(Field(IDC_ORDER_ANSWER), "dcba");
    EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(genres.GetCurSel(), 3);
    EXPECT_EQ(editor.IsDlgButtonChecked(IDC_ASK_FLAG), 1u);
  }
  // Returning to TrueFalse overwrites only the two label fields; the third choice field still
  // holds what was typed into it.
  ShowKind(QuestionKind::TrueFalse);
  EXPECT_EQ(Field(1034), "○");
  EXPECT_EQ(Field(1035), "×");
  EXPECT_EQ(Field(1036), "選択2");
}

// Picking a row fills the kind's fields from its record.
struct FillCase {
  const char* name;
  std::string line;
  QuestionKind kind;
  std::string question;              // as field 1025 shows it; unused for Association
  std::vector<std::string> choices;  // fields 1034 to 1037 (TrueFalse: the labels)
  std::vector<std::string> hints;
  std::string orderingAnswer;
  std::vector<int> marks;
  int genre;
  int ask;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// Field 1025 is 132 dialog units (198 px) wide: 37 bytes a line.
const std::string k37(37, 'x');

// In the two-byte case, "xx" plus eighteen two-byte characters puts the eighteenth at bytes 36–37.
// It crosses the 37-byte limit and is kept whole, so the first line is 38 bytes; the shorter
// remainder gets no break.
const FillCase kFills[] = {
    {"true_false_true",
     "芸能,○×,短い問題,○,1",
     QuestionKind::TrueFalse,
     "短い問題",
     {"○", "×", "", ""},
     {},
     "",
     {1, 0, 0, 0},
     2,
     1},
    {"true_false_false",
     "芸能,○×,短い問題,×,0",
     QuestionKind::TrueFalse,
     "短い問題",
     {"○", "×", "", ""},
     {},
     "",
     {0, 1, 0, 0},
     2,
     0},
    {"true_false_line_of_L_bytes_ends_in_a_break",
     "雑学,○×," + k37 + ",○,1",
     QuestionKind::TrueFalse,
     k37 + "\r\n",
     {"○", "×", "", ""},
     {},
     "",
     {1, 0, 0, 0},
     3,
     1},
    {"true_false_2L_bytes_two_lines",
     "雑学,○×," + k37 + k37 + ",○,1",
     QuestionKind::TrueFalse,
     k37 + "\r\n" + k37 + "\r\n",
     {"○", "×", "", ""},
     {},
     "",
     {1, 0, 0, 0},
     3,
     1},
    {"two_byte_character_crossing_L_stays_whole",
     "雑学,○×,xx日本の首都はどこでしょうか？東京ですか大阪ですか,○,1",
     QuestionKind::TrueFalse,
     "xx日本の首都はどこでしょうか？東京です\r\nか大阪ですか",
     {"○", "×", "", ""},
     {},
     "",
     {1, 0, 0, 0},
     3,
     1},
    {"markup_shown_as_it_stands",
     "雑学,○×,一\\#二\\$三,○,1",
     QuestionKind::TrueFalse,
     "一\\#二\\$三",
     {"○", "×", "", ""},
     {},
     "",
     {1, 0, 0, 0},
     3,
     1},
    {"choice_third_marked",
     "学問,四択,問,一,二,三,四,2,1",
     QuestionKind::FourChoice,
     "問",
     {"一", "二", "三", "四"},
     {},
     "",
     {0, 0, 1, 0},
     4,
     1},
    {"choice_equal_choices_both_marked",
     "学問,四択,問,同,二,同,四,0,1",
     QuestionKind::FourChoice,
     "問",
     {"同", "二", "同", "四"},
     {},
     "",
     {1, 0, 1, 0},
     4,
     1},
    {"association_hints_split_back",
     "スポーツ,連想,ボール\\$\\$\\#バット\\$\\$\\#ソフト能力\\$\\$\\#甲子園\\$\\$\\#,サ,野,テ,卓,3,0",
     QuestionKind::Association,
     "",
     {"サ", "野", "テ", "卓"},
     {"ボール", "バット", "ソフト能力", "甲子園"},
     "",
     {0, 0, 0, 1},
     1,
     0},
    {"association_two_hints_rest_empty",
     "スポーツ,連想,表\\$\\$\\#能\\$\\$\\#,サ,野,テ,卓,0,1",
     QuestionKind::Association,
     "",
     {"サ", "野", "テ", "卓"},
     {"表", "能", "", ""},
     "",
     {1, 0, 0, 0},
     1,
     1},
    {"four_char_word",
     "雑学,四文字言葉,熟語,一石二鳥三日坊主百万,一石二鳥,1",
     QuestionKind::FourCharWord,
     "熟語",
     {"一石二鳥三日坊主百万", "一石二鳥", "", ""},
     {},
     "",
     {0, 0, 0, 0},
     3,
     1},
    {"ordering",
     "雑学,順番当て,並べよ,甲,乙,丙,丁,dbca,1",
     QuestionKind::Ordering,
     "並べよ",
     {"甲", "乙", "丙", "丁"},
     {},
     "dbca",
     {0, 0, 0, 0},
     3,
     1},
    {"extra_genre_picks_its_own_entry",
     "謎の分野,○×,問,○,1",
     QuestionKind::TrueFalse,
     "問",
     {"○", "×", "", ""},
     {},
     "",
     {1, 0, 0, 0},
     5,
     1},
};

class FillFromRow : public EditorTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillFromRow, SetsTheKindsFields) {
  const FillCase& c = GetParam();
  Load(c.line + "\r\n");
  Open();
  ShowKind(c.kind);
  ASSERT_EQ(list.GetItemCount(), 1);
  // Guards the width that the 37-byte wrap cases assume.
  ASSERT_EQ(driver.Look(editor, IDC_QUESTION_FIELD).rect.Width(), 198);
  // Pre-sets genre 0, a question and the hints, so the checks can see which fields the click
  // overwrites.
  driver.SelectComboEntry(editor, IDC_GENRE_BOX, 0);  // what a picked row replaces
  SetField(IDC_QUESTION_FIELD, "前の問題");
  for (int i = 0; i < 4; ++i) SetField(IDC_HINT0 + i, "前のヒント");
  ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
  // An Association row leaves the question field with what was typed; every other kind replaces
  // it.
  EXPECT_EQ(Field(IDC_QUESTION_FIELD), c.kind == QuestionKind::Association ? "前の問題" : c.question);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Field(IDC_FIELD0 + i), c.choices[i]) << i;
    EXPECT_EQ(Field(IDC_HINT0 + i), c.kind == QuestionKind::Association ? c.hints[i] : "前のヒント") << i;
  }
  EXPECT_EQ(Field(IDC_ORDER_ANSWER), c.orderingAnswer);
  EXPECT_EQ(Marks(), c.marks);
  EXPECT_EQ(genres.GetCurSel(), c.genre);
  EXPECT_EQ(static_cast<int>(editor.IsDlgButtonChecked(IDC_ASK_FLAG)), c.ask);
}

INSTANTIATE_TEST_SUITE_P(Editor, FillFromRow, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.name); });

// A genre outside the standard five shows its own name in the row's first cell.
TEST_F(EditorTest, ExtraGenreShowsItsNameInTheGenreCell) {
  Load();
  Open();
  EXPECT_EQ(list.GetItemText(0, 0), "謎の分野");
}

// Shift-selecting three rows and then clicking the first leaves the first
// selected; the fields show it, not the last row that lost the selection, so
// "更新" with nothing typed changes nothing.
TEST_F(EditorTest, NarrowedSelectionFillsTheFieldsFromTheRowClicked) {
  Load();
  Open();
  const std::string before = Dump();
  ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
  ASSERT_TRUE(driver.ShiftClickRow(editor, IDC_QUESTION_LIST, 2));
  ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
  // After the narrowing click, no row past row 0 is selected, so row 0 is the only selection.
  ASSERT_EQ(list.GetNextItem(0, LVNI_SELECTED), -1);
  EXPECT_EQ(Field(IDC_QUESTION_FIELD), "三つ目の問題");
  EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0, 0}));
  ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
  // Updating with fields filled from row 0 rewrites its record unchanged, so the dump stays byte
  // for byte the same.
  EXPECT_EQ(Dump(), before);
}

// Of several picked rows, the last that the list reports fills the fields.
TEST_F(EditorTest, SeveralRowsFillFromTheLastReported) {
  Load();
  Open();
  // TrueFalse rows are listed from the third question to the first, so "一つ目の問題" is row 2, the last
  // one the list reports.
  ASSERT_TRUE(driver.SelectRows(editor, IDC_QUESTION_LIST, {0, 2}));
  EXPECT_EQ(Field(IDC_QUESTION_FIELD), "一つ目の問題");
}

}  // namespace
