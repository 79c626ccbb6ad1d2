/*
 * Turns the constructor's arguments into a FileChoice for the current backend and keeps the path
 * the backend returns; the listed filters and the default suffix come from FileFilter.
 */
#include "platform/ui/CFileDialog.h"

#include "platform/base/ProgramPath.h"
#include "platform/ui/Backend.h"
#include "platform/ui/FileFilter.h"

// Null texts become empty strings, so no later step checks for null.
CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* /*parent*/)
    : m_open(openFileDialog != FALSE),
      m_defaultExt(defaultExt ? defaultExt : ""),
      m_fileName(fileName ? fileName : ""),
      m_flags(flags),
      m_filter(filter ? filter : "") {}

FileChoice CFileDialog::Describe() const {
  FileChoice seen;
  seen.open = m_open;
  seen.nameFilters = FileFilter::ToNameFilters(m_filter);
  seen.selectedFilter = 0;
  seen.fileName = m_fileName;
  seen.defaultSuffix = FileFilter::DefaultSuffix(m_defaultExt, m_filter);
  // Only a save dialog asks before replacing; OFN_OVERWRITEPROMPT on an open dialog does nothing.
  seen.asksBeforeReplacing = !m_open && (m_flags & OFN_OVERWRITEPROMPT) != 0;
  return seen;
}

intptr_t CFileDialog::DoModal() {
  return Backend::Current().ChooseFile(Describe(), m_path) ? IDOK : IDCANCEL;
}

// Cuts off as many leading characters as ProgramPath::Folder returns for the path.
std::string CFileDialog::GetFileName() const { return m_path.substr(ProgramPath::Folder(m_path).size()); }
