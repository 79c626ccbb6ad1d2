/*
 * Keeps a menu as a vector of items that own their sub-menus: LoadMenu fills it from a resource
 * template, AppendMenu adds one item, the getters read it by position, and TrackPopupMenu hands it
 * to the current backend to show.
 */
#include "platform/ui/CMenu.h"

#include "platform/ui/Backend.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Resources.h"

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(UINT id) {
  const MenuTemplate* menu = Resources::Menu(static_cast<int>(id));
  if (!menu) return FALSE;
  // Loading replaces what the menu held, so a second load does not duplicate items.
  m_items.clear();
  for (const MenuPopupTemplate& popup : menu->popups) {
    Item item;
    item.text = popup.text;
    item.popup = std::make_unique<CMenu>();
    // A template entry without text becomes a separator, and AppendMenu drops its command.
    for (const MenuItemTemplate& entry : popup.items)
      item.popup->AppendMenu(entry.text ? MF_STRING : MF_SEPARATOR, static_cast<UINT_PTR>(entry.command),
                             entry.text);
    m_items.push_back(std::move(item));
  }
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  m_items.clear();
  return TRUE;
}

CMenu* CMenu::GetSubMenu(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return nullptr;
  return m_items[static_cast<size_t>(position)].popup.get();
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR command, const char* text) {
  Item item;
  item.separator = (flags & MF_SEPARATOR) != 0;
  if (!item.separator) {
    item.text = text ? text : "";
    item.command = static_cast<UINT>(command);
  }
  m_items.push_back(std::move(item));
  return TRUE;
}

UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return 0;
  const Item& item = m_items[static_cast<size_t>(position)];
  // A sub-menu holder answers -1 cast to UINT; a separator answers 0.
  return item.popup ? static_cast<UINT>(-1) : item.command;
}

std::string CMenu::GetMenuString(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return std::string();
  return m_items[static_cast<size_t>(position)].text;
}

bool CMenu::HasCommand(UINT command) const {
  // Searches sub-menus depth-first and skips separators.
  for (const Item& item : m_items)
    if ((!item.separator && !item.popup && item.command == command) ||
        (item.popup && item.popup->HasCommand(command)))
      return true;
  return false;
}

UINT CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
  const UINT command = Backend::Current().TrackPopup(*this, CPoint{x, y}, owner);
  // With TPM_RETURNCMD nothing is sent; otherwise a chosen command goes to a non-null owner, and
  // the result is 1 or 0.
  if (flags & TPM_RETURNCMD) return command;
  if (command != 0 && owner) owner->SendCommand(static_cast<int>(command));
  return command != 0;
}
