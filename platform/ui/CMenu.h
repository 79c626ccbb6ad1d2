#pragma once
// A menu as data: text items with commands, separators and sub-menus. Menus
// come from the resources (LoadMenu) or are built by AppendMenu, as the system
// menu is; a pop-up is shown with TrackPopupMenu. The toolkit menu is built
// from the data each time the menu is shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CWnd;

class CMenu {
 public:
  CMenu();
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // The menu bar or pop-up holder of resource `id`; FALSE when there is none.
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();
  // The sub-menu at `position`, or null.
  CMenu* GetSubMenu(int position) const;
  // MF_SEPARATOR, or MF_STRING with a command and a CP932 text.
  BOOL AppendMenu(UINT flags, UINT_PTR command = 0, const char* text = nullptr);

  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  // 0 for a separator, -1 for a sub-menu.
  UINT GetMenuItemID(int position) const;
  std::string GetMenuString(int position) const;
  bool HasCommand(UINT command) const;

  // Shows the menu with its top left corner at x, y (screen pixels) and waits
  // for a choice. With TPM_RETURNCMD, returns the chosen command or 0 when none
  // was chosen; otherwise sends the command to `owner` and returns whether one
  // was chosen.
  UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

  // The items as they are kept, for the backend that draws the menu.
  struct Item {
    std::string text;
    UINT command = 0;
    bool separator = false;
    std::unique_ptr<CMenu> popup;
  };
  const std::vector<Item>& Items() const { return m_items; }

 private:
  std::vector<Item> m_items;
};
