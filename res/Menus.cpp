/*
 * Lists the menus, each item a caption with the command id it sends, and then the string table;
 * the editor's popup holds only the delete command.
 */
#include "platform/base/WinTypes.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

std::vector<MenuTemplate> ProgramResources::Menus() {
  return {
      {IDR_MAIN_MENU,
       {{"ファイル", {{"終了", ID_FILE_EXIT}}},
        {"設定",
         {{"問題の編集", ID_EDIT_QUESTIONS},
          {"設定", ID_SETTINGS},
          {"統計...", ID_STATISTICS},
          {"今日の予定...", ID_TODAYS_PLAN},
          {"復習...", ID_REVIEW}}}}},
      {IDR_EDITOR_MENU, {{"ファイル", {{"読み込み", ID_FILE_LOAD}, {"書き込み", ID_FILE_WRITE}}}}},
      {IDR_EDITOR_POPUP, {{"Popup", {{"削除", ID_DELETE_QUESTION}}}}},
  };
}

// AFX_IDS_APP_TITLE carries the program's title.
std::vector<StringTemplate> ProgramResources::Strings() {
  return {
      {IDS_ABOUTBOX, "バージョン情報 TAVREL(&A)..."},
      {AFX_IDS_APP_TITLE, "TAVREL"},
  };
}
