/*
 * Implements Backend with Qt. Frame timing and wake-ups go to the FrameClock singleton, and each
 * modal dialog runs a nested QEventLoop recorded in m_loops under the dialog's address. Message
 * boxes, file dialogs and pop-up menus are Qt widgets whose texts pass through TextCodec. EndModal
 * only reaches a dialog while RunModal for it is still inside exec.
 */
#include "platform/ui/qt/QtBackend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "platform/base/ProgramPath.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/qt/FrameClock.h"
#include "platform/ui/qt/MenuBuilder.h"
#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TextCodec.h"

FrameGrid QtBackend::Frames() { return FrameClock::DisplayFrames(); }

void QtBackend::WakeAt(uint64_t wakeMicros) { FrameClock::Instance().WakeTimersAt(wakeMicros); }

void QtBackend::NoWakeUp() { FrameClock::Instance().NoTimers(); }

void QtBackend::RunModal(CDialog& dialog) {
  QEventLoop loop;
  // Recorded so that EndModal, called from within the loop, can exit it; the entry is removed once
  // exec returns.
  m_loops[&dialog] = &loop;
  loop.exec(QEventLoop::DialogExec);
  m_loops.erase(&dialog);
}

void QtBackend::EndModal(CDialog& dialog) {
  const auto found = m_loops.find(&dialog);
  // A dialog with no running loop is ignored.
  if (found != m_loops.end()) found->second->exit();
}

int QtBackend::MessageBox(CWnd* owner, const char* text, const std::string& caption, UINT type) {
  // Only MB_RETRYCANCEL offers a choice; any other type shows a single OK button and returns IDOK
  // however the box is closed.
  const bool retry = type == MB_RETRYCANCEL;
  QMessageBox box(QMessageBox::NoIcon, TextCodec::ToDisplay(caption), TextCodec::ToDisplay(text ? text : ""),
                  retry ? QMessageBox::Retry | QMessageBox::Cancel : QMessageBox::Ok,
                  owner ? Widget(*owner) : nullptr);
  // Pressing Escape then answers Cancel, giving IDCANCEL.
  if (retry) box.setEscapeButton(QMessageBox::Cancel);
  const int pressed = box.exec();
  if (!retry) return IDOK;
  return pressed == QMessageBox::Retry ? IDRETRY : IDCANCEL;
}

bool QtBackend::ChooseFile(FileChoice choice, std::string& programPath) {
  QFileDialog dialog;  // application-modal: no other window takes input meanwhile
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(choice.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Overwrite confirmation is off exactly when asksBeforeReplacing is false.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.asksBeforeReplacing);
  QStringList filters;
  for (const std::string& filter : choice.nameFilters) filters << TextCodec::ToDisplay(filter);
  dialog.setNameFilters(filters);
  if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
  dialog.setDefaultSuffix(TextCodec::ToDisplay(choice.defaultSuffix));
  dialog.selectFile(TextCodec::ToDisplay(choice.fileName));
  // A cancelled dialog or an empty selection returns false and leaves programPath untouched.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // encodeName gives the system's byte form of the file name, which ProgramPath turns into a
  // program path.
  programPath = ProgramPath::FromNative(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
  return true;
}

// The menu belongs to the owner's window while it shows, so that screen
// readers find it among that window's parts.
UINT QtBackend::TrackPopup(const CMenu& menu, CPoint position, CWnd* owner) {
  QWidget* ownerWidget = owner ? Widget(*owner) : nullptr;
  QMenu shown(ownerWidget ? ownerWidget->window() : nullptr);
  MenuBuilder::Fill(&shown, menu);
  return MenuBuilder::CommandOf(shown.exec(QPoint(position.x, position.y)));
}

std::string QtBackend::ProgramName() {
  if (!QCoreApplication::instance()) return std::string();
  std::string name;
  TextCodec::FromDisplay(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), name);
  return name;
}
