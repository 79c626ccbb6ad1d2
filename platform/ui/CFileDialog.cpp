#include "platform/ui/CFileDialog.h"

#include "platform/base/ProgramPath.h"
#include "platform/ui/Backend.h"
#include "platform/ui/FileFilter.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* /*parent*/)
    : open_(openFileDialog != FALSE),
      defaultExt_(defaultExt ? defaultExt : ""),
      fileName_(fileName ? fileName : ""),
      flags_(flags),
      filter_(filter ? filter : "") {}

FileChoice CFileDialog::Describe() const {
  FileChoice seen;
  seen.open = open_;
  seen.nameFilters = FileFilter::ToNameFilters(filter_);
  seen.selectedFilter = 0;
  seen.fileName = fileName_;
  seen.defaultSuffix = FileFilter::DefaultSuffix(defaultExt_, filter_);
  seen.asksBeforeReplacing = !open_ && (flags_ & OFN_OVERWRITEPROMPT) != 0;
  return seen;
}

intptr_t CFileDialog::DoModal() { return Backend::Current().ChooseFile(Describe(), path_) ? IDOK : IDCANCEL; }

std::string CFileDialog::GetFileName() const { return path_.substr(ProgramPath::Folder(path_).size()); }
