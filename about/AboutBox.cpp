/*
 * Puts the about item on a window's system menu and opens the about box modally when that item's
 * command comes back.
 */
#include "about/AboutBox.h"

#include <string>

#include "platform/ui/CMenu.h"
#include "platform/ui/WinApi.h"
#include "res/ResourceIds.h"

AboutBox::AboutBox() : CDialog(IDD_ABOUTBOX) {}

void AboutBox::AddToSystemMenu(CDialog& window) {
  std::string item;
  CMenu* systemMenu = window.GetSystemMenu(FALSE);
  if (!systemMenu || !LoadString(IDS_ABOUTBOX, item) || item.empty()) return;
  systemMenu->AppendMenu(MF_SEPARATOR);
  systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, item.c_str());
}

bool AboutBox::ShowFor(UINT systemCommand) {
  // The low four bits of a system command are masked off before it is matched against the item.
  if ((systemCommand & 0xFFF0) != IDM_ABOUTBOX) return false;
  AboutBox about;
  about.DoModal();
  return true;
}
