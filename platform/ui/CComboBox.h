#pragma once
// A drop-down list: entries kept in the order added (never sorted), one
// selected or none.
#include <string>

#include "platform/ui/CWnd.h"

class CComboBox : public CWnd {
 public:
  // Returns the new entry's index.
  int AddString(const char* text);
  // -1 clears the selection; returns the index, or -1.
  int SetCurSel(int index);
  // -1 when nothing is selected.
  int GetCurSel() const;
  int GetCount() const;
  std::string GetEntryText(int index) const;
};
