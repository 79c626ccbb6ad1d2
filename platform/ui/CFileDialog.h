#pragma once
// The open and save file dialogs. Texts and the chosen path are CP932, the
// path in the program's form with '\' separators. The working folder never
// changes. Flags: OFN_HIDEREADONLY (there is no read-only box anyway) and
// OFN_OVERWRITEPROMPT (a save dialog asks before it replaces a file). A name
// may be typed that does not exist, also in the open dialog. The dialog is
// application-modal, so its owner needs no disabling of its own.
#include <string>

#include "platform/base/WinTypes.h"

class CWnd;
struct FileChoice;

class CFileDialog {
 public:
  // defaultExt: added to a typed name without extension (see FileFilter);
  // fileName: the name offered at first; filter: entries between '|' (FileFilter).
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);

  // IDOK once a file is chosen, IDCANCEL otherwise.
  intptr_t DoModal();
  // The chosen file's full program path ("\home\me\pc.kvz") and its name.
  std::string GetPathName() const { return m_path; }
  std::string GetFileName() const;

 private:
  FileChoice Describe() const;

  bool m_open;
  std::string m_defaultExt;
  std::string m_fileName;
  DWORD m_flags;
  std::string m_filter;
  std::string m_path;
};
