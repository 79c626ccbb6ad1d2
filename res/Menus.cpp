#include "platform/WinTypes.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

const std::vector<MenuTemplate>& Resources::Menus() {
  static const std::vector<MenuTemplate> menus = {
      {IDR_MAIN_MENU,
       {{"ファイル", {{"終了", ID_FILE_EXIT}}},
        {"設定", {{"問題の編集", ID_EDIT_QUESTIONS}, {"設定", ID_SETTINGS}}}}},
      {IDR_EDITOR_MENU,
       {{"ファイル", {{"読み込み", ID_FILE_LOAD}, {"書き込み", ID_FILE_WRITE}}}}},
      {IDR_EDITOR_POPUP, {{"Popup", {{"削除", ID_DELETE_QUESTION}}}}},
  };
  return menus;
}

const std::vector<StringTemplate>& Resources::Strings() {
  static const std::vector<StringTemplate> strings = {
      {IDS_ABOUTBOX, "バージョン情報 TAVREL(&A)..."},
      {AFX_IDS_APP_TITLE, "TAVREL"},
  };
  return strings;
}
