#pragma once
// A tab control: captions by index and the selected tab. The first tab
// inserted is selected; the program's own changes send no notification, a
// user's choice sends TCN_SELCHANGE to the dialog.
#include <string>

#include "platform/ui/CWnd.h"

class CTabCtrl : public CWnd {
 public:
  // Returns the new tab's index, or -1.
  int InsertItem(int index, const char* caption);
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetItemCount() const;
  std::string GetItemText(int index) const;
};
