/*
 * Runs an open or save file dialog from MFC-style arguments. The constructor keeps those
 * arguments, and Describe turns them into a FileDialogSeen. DoModal either hands that description
 * to an active test harness or builds a non-native Qt dialog from it. GetFileName reads the path
 * that the last accepted DoModal stored in program form.
 */
#include "platform/CFileDialog.h"

#include <QFile>
#include <QFileDialog>

#include "platform/FileFilter.h"
#include "platform/ProgramPath.h"
#include "platform/TestHarness.h"
#include "platform/TextCodec.h"

// Null string arguments become empty strings, so no later code has to check for null.
CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* /*parent*/)
    : open_(openFileDialog != FALSE),
      defaultExt_(defaultExt ? defaultExt : ""),
      fileName_(fileName ? fileName : ""),
      flags_(flags),
      filter_(filter ? filter : "") {}

FileDialogSeen CFileDialog::Describe() const {
  FileDialogSeen seen;
  seen.open = open_;
  seen.nameFilters = FileFilter::ToNameFilters(filter_);
  seen.selectedFilter = 0;
  seen.fileName = fileName_;
  seen.defaultSuffix = FileFilter::DefaultSuffix(defaultExt_, filter_);
  // Only a save dialog with OFN_OVERWRITEPROMPT asks before replacing; an open dialog never does.
  seen.asksBeforeReplacing = !open_ && (flags_ & OFN_OVERWRITEPROMPT) != 0;
  return seen;
}

intptr_t CFileDialog::DoModal() {
  const FileDialogSeen seen = Describe();
  // Under a test, the harness's scripted choice fills path_ and no window appears.
  if (TestHarness* harness = TestHarness::Active())
    return harness->ChooseFile(seen, path_) ? IDOK : IDCANCEL;

  QFileDialog dialog;  // application-modal: no other window takes input meanwhile
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt asks before overwriting unless told not to, so that question is switched off unless the
  // flags asked for it.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !seen.asksBeforeReplacing);
  QStringList filters;
  for (const std::string& filter : seen.nameFilters) filters << TextCodec::ToDisplay(filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  dialog.setDefaultSuffix(TextCodec::ToDisplay(seen.defaultSuffix));
  dialog.selectFile(TextCodec::ToDisplay(seen.fileName));
  // A dialog accepted with no selected file counts as cancelled, and path_ keeps its previous
  // value.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  // encodeName gives the name's local 8-bit bytes, which FromNative converts from UTF-8 to a
  // program path with backslashes.
  path_ = ProgramPath::FromNative(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
  return IDOK;
}

// Folder keeps the last separator, so "kvz\pc.kvz" gives "pc.kvz"; a path with no separator is
// returned whole.
std::string CFileDialog::GetFileName() const { return path_.substr(ProgramPath::Folder(path_).size()); }
