#pragma once
// A fixture for the editor's window tests: a fresh working folder, a store
// read from question lines as at start-up, and the editor open on it without a
// modal loop, with helpers to look at its list and fields.
#include <string>
#include <vector>

#include "editor/QuestionEditor.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListCtrl.h"
#include "res/ResourceIds.h"
#include "store/QuestionFileReader.h"
#include "tests/support/StoreDump.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowTest.h"

// One question of each kind but TrueFalse, which has three (the last of the
// extra genre); every list runs from the last line of its kind to the first.
inline const std::string kQuestionLines =
    "芸能,○×,一つ目の問題,○,1\r\n"
    "学問,○×,二つ目の問題,×,0\r\n"
    "謎の分野,○×,三つ目の問題,○,1\r\n"
    "雑学,四択,日本一高い山は？,富士山,北岳,奥穂高岳,間ノ岳,0,1\r\n"
    "スポーツ,連想,ボール\\$\\$\\#バット\\$\\$\\#ホームラン\\$\\$\\#甲子園\\$\\$\\#,サッカー,野球,テニス,"
    "卓球,1,1\r\n"
    "学問,四文字言葉,一度に二つの利益を得ること。,一石二鳥三日坊主百万,一石二鳥,1\r\n"
    "学問,順番当て,古い時代から順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,bcda,0\r\n";

class EditorTest : public WindowTest {
 protected:
  EditorTest() { folder.Enter(); }

  // Reads the lines as "kvz\pc.kvz" into the store, as the start-up does.
  void Load(const std::string& lines = kQuestionLines) {
    folder.Write("kvz/pc.kvz", lines);
    questionFile.Load(store);
  }
  void Open() {
    ASSERT_TRUE(driver.Open(editor));
    CDataExchange dx(&editor);
    DDX_Control(&dx, IDC_QUESTION_LIST, list);
    DDX_Control(&dx, IDC_GENRE_BOX, genres);
  }
  void ShowKind(QuestionKind kind) { ASSERT_TRUE(driver.SelectTab(editor, IDC_KIND_TABS, KindNumber(kind))); }

  // The four cells of a row, joined by "|".
  std::string Row(int row) const {
    std::string cells;
    for (int column = 0; column < 4; ++column) cells += (column ? "|" : "") + list.GetItemText(row, column);
    return cells;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) rows.push_back(Row(row));
    return rows;
  }
  const QuestionRecord* RecordOf(int row) const {
    return reinterpret_cast<const QuestionRecord*>(list.GetItemData(row));
  }
  std::vector<int> Marks() {
    std::vector<int> marks;
    for (int id = IDC_MARK0; id < IDC_MARK0 + 4; ++id)
      marks.push_back(static_cast<int>(editor.IsDlgButtonChecked(id)));
    return marks;
  }
  std::string Field(int id) { return driver.Text(editor, id); }
  void SetField(int id, const std::string& text) { editor.SetDlgItemText(id, text.c_str()); }
  std::string Dump() const { return StoreDump::Of(store); }

  TempFolder folder;
  QuestionStore store;
  QuestionFile questionFile;
  QuestionEditor editor{store, questionFile};
  CListCtrl list;
  CComboBox genres;
};
