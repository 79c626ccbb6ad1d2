/*
 * Drives the program's dialogs without a user. It starts a Qt application once per test program,
 * sets the clock and answer queues of the m_harness backend, and turns test calls into clicks, key
 * and mouse events, input-method commits and selections sent straight to the widgets behind a
 * CDialog. Each action first checks that the window is shown and enabled and that the control is
 * unhidden and enabled, and it returns false rather than act on something a user could not reach.
 * Readers such as Look, CutTexts and Picture report what a control shows, and the queue methods at
 * the end feed the backend's scripted answers.
 */
#include "testing/TestDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStyle>
#include <QTreeWidget>

#include "platform/ui/CDialog.h"
#include "platform/ui/MessagePosition.h"
#include "platform/ui/TimerQueue.h"
#include "platform/ui/qt/Automation.h"
#include "platform/ui/qt/ControlFactory.h"
#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/MenuBuilder.h"
#include "platform/ui/qt/PushButton.h"
#include "platform/ui/qt/TabControl.h"
#include "platform/ui/qt/TextCodec.h"
#include "platform/ui/qt/WidgetText.h"

namespace {

// Creates the application only when none exists, so every driver in the test program shares it;
// argc and argv are static because QApplication keeps referring to them.
void StartToolkit() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives for the whole test program
  // Without this, closing the last dialog window would end the application's event loop.
  QApplication::setQuitOnLastWindowClosed(false);
}

// Gives the readable kind name that Look reports; edits are told apart by their multi-line style.
std::string KindName(const QWidget* widget) {
  switch (ControlFactory::KindOf(widget)) {
    case ControlKind::PushButton:
      return "button";
    case ControlKind::DefPushButton:
      return "default button";
    case ControlKind::CheckBox:
      return "check box";
    case ControlKind::RadioButton:
      return "radio button";
    case ControlKind::Static:
      return "static";
    case ControlKind::Icon:
      return "icon";
    case ControlKind::Edit:
      return (ControlFactory::StyleOf(widget) & kMultiLine) ? "multi-line edit" : "edit";
    case ControlKind::ComboBox:
      return "combo box";
    case ControlKind::ListView:
      return "list view";
    case ControlKind::TabControl:
      return "tab control";
    case ControlKind::TrackBar:
      return "track bar";
    case ControlKind::Chart:
      return "chart";
    case ControlKind::ProgressBar:
      return "progress bar";
  }
  // Reached only for a value outside the listed enumerators.
  return "unknown";
}

// Turns shown text into bytes through TextCodec::FromDisplay, the form in which Look, CutTexts and
// the menu readers return text.
std::string ToBytes(const QString& text) {
  std::string bytes;
  TextCodec::FromDisplay(text, bytes);
  return bytes;
}

// The press and release of a key that types `text`.
void SendTyped(QWidget* target, const QString& text) {
  // The event carries key code 0 and only text, so an edit takes it as typed characters rather
  // than as a command key; both press and release are sent, as a keyboard does.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &event);
  }
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at, QPoint screen,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A press reports its button as held, and a release reports none.
  QMouseEvent event(type, QPointF(at), QPointF(screen), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
  QCoreApplication::sendEvent(target, &event);
}

// The text that a keyboard sends with a printable key pressed without Ctrl,
// Alt or Meta: its character, a letter in the case that Shift gives.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
  // Outside printable ASCII, or with Ctrl, Alt or Meta held, the event gets no text, so an edit
  // inserts nothing; Qt::Key_A is the code of "A", so with Shift it types "A" and without Shift
  // "a".
  if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde ||
      (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return QString();
  const QString text(QChar(static_cast<char16_t>(key)));
  return (modifiers & Qt::ShiftModifier) ? text : text.toLower();
}

// A point inside the row, or below the last row for -1.
QPoint RowPoint(QTreeWidget* tree, int row) {
  // Scrolls the row into view first, so that the click point lies inside the viewport.
  if (row >= 0) {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    return tree->visualItemRect(item).center();
  }
  // For -1, the point sits near the bottom left of the viewport, below the rows when they do not
  // fill it.
  return QPoint(4, tree->viewport()->height() - 2);
}

// Prefers the name of a labelling widget, as a screen reader would announce the control, and falls
// back to the control's own accessible name.
std::string SpokenName(QWidget* control) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
  if (!spoken) return std::string();
  const auto labels = spoken->relations(QAccessible::Label);
  return (labels.isEmpty() ? spoken : labels.first().first)->text(QAccessible::Name).toStdString();
}

}  // namespace

// Starts the toolkit before any window is built, and records an empty point as the message
// position so that each test begins from the same one.
TestDriver::TestDriver(uint32_t clock) {
  StartToolkit();
  m_harness.now = clock;
  MessagePosition::Record(CPoint{});
}

TestDriver::~TestDriver() = default;

void TestDriver::SetClock(uint32_t now) {
  // Timers keep their remaining time: move the clock, then shift their due times.
  const uint64_t before = m_harness.now;
  m_harness.now = now;
  // Both values are widened to int64_t first, so moving the clock back gives a negative shift;
  // e.g. going from 1000 to 1500 shifts each due time by 500000 µs, so a timer due at 1200 becomes
  // due at 1700.
  TimerQueue::MoveDueTimes((static_cast<int64_t>(now) - static_cast<int64_t>(before)) * 1000);
}

uint32_t TestDriver::Clock() const { return static_cast<uint32_t>(m_harness.now); }

void TestDriver::SetWallClock(int64_t unixMillis) {
  // Keeps WallClockMillis equal to unixMillis at the current test clock; e.g. at now 5000, setting
  // 10000 stores 5000.
  m_harness.wallClockAtZero = unixMillis - static_cast<int64_t>(m_harness.now);
}
// Each expiry fires at its own time: the clock reads its due time meanwhile.
void TestDriver::Advance(uint32_t milliseconds) {
  const uint64_t target = m_harness.now + milliseconds;
  // Due times are in microseconds, so the target is scaled to match; NextDue is asked again after
  // each firing, so timers that a firing adds or moves before the target also fire.
  for (uint64_t due; TimerQueue::NextDue(due) && due <= target * 1000; TimerQueue::FireEarliest())
    m_harness.now = due / 1000;
  // Ends on the target whether or not any timer was due.
  m_harness.now = target;
}

void TestDriver::Jump(uint32_t milliseconds) {
  // Unlike Advance, the clock moves first, so every timer due by then fires while reading the
  // final time.
  m_harness.now += milliseconds;
  TimerQueue::FireDue(m_harness.now * 1000);
}

bool TestDriver::TimerRunning(const CDialog& dialog, UINT_PTR id) const {
  return TimerQueue::IsRunning(&dialog, id);
}

bool TestDriver::Open(CDialog& dialog) { return dialog.Create(); }
void TestDriver::SetMainWindow(CWnd* window) { m_harness.mainWindow = window; }
bool TestDriver::Ended(const CDialog& dialog) const { return dialog.IsEnded(); }
int TestDriver::EndCode(const CDialog& dialog) const { return dialog.EndCode(); }

QWidget* TestDriver::Window(CDialog& dialog) {
  QWidget* window = Automation::Window(dialog);
  // Null for a hidden or disabled window, which makes every action through it fail.
  return window && window->isVisible() && window->isEnabled() ? window : nullptr;
}

QWidget* TestDriver::Usable(CDialog& dialog, int id) {
  if (!Window(dialog)) return nullptr;
  QWidget* control = Automation::Control(dialog, id);
  // isHidden tests only the control's own hidden state, so a control under a hidden ancestor still
  // counts as usable, while isEnabled does take its ancestors into account.
  return control && !control->isHidden() && control->isEnabled() ? control : nullptr;
}

bool TestDriver::Click(CDialog& dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(Usable(dialog, id));
  if (!button) return false;
  // Takes the focus first, as a mouse press would, when the button accepts focus; click then emits
  // the signals of a real click.
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::MouseFocusReason);
  button->click();
  return true;
}

// The release goes wherever the press left the focus; a press that ended the
// window leaves it nowhere to go.
bool TestDriver::PressKey(CDialog& dialog, int key, int modifiers) {
  if (!SendKeyEvent(dialog, key, modifiers, KeyEvent::Press, NextKeyTime())) return false;
  SendKeyEvent(dialog, key, modifiers, KeyEvent::Release, NextKeyTime());
  return true;
}

// One event of the key, to the control with the focus or else the window.
bool TestDriver::SendKeyEvent(CDialog& dialog, int key, int modifiers, KeyEvent event, uint64_t time) {
  QWidget* window = Window(dialog);
  if (!window) return false;
  // focusWidget is the window's last focused child, even when the window is not active.
  QWidget* focus = window->focusWidget();
  const auto keys = Qt::KeyboardModifiers(modifiers);
  QKeyEvent sent(event == KeyEvent::Release ? QEvent::KeyRelease : QEvent::KeyPress, key, keys,
                 KeyText(key, keys), event == KeyEvent::RepeatedPress);
  // Times come from the caller, so code that measures key timing sees the test's own times.
  sent.setTimestamp(time);
  QCoreApplication::sendEvent(focus ? focus : window, &sent);
  return true;
}

bool TestDriver::SendKeyEvent(CDialog& dialog, const char* keys, KeyEvent event, uint64_t time) {
  const QKeySequence sequence = QKeySequence::fromString(QString::fromUtf8(keys));
  // Only a single chord with a known key is accepted; e.g. "Ctrl+S" passes, while "Ctrl+S, Ctrl+Q"
  // has a count of 2 and fails.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
  return SendKeyEvent(dialog, sequence[0].key(), sequence[0].keyboardModifiers(), event, time);
}

bool TestDriver::PressEnter(CDialog& dialog) { return PressKey(dialog, Qt::Key_Return, Qt::NoModifier); }
bool TestDriver::PressCtrlEnter(CDialog& dialog) {
  return PressKey(dialog, Qt::Key_Return, Qt::ControlModifier);
}
bool TestDriver::PressEscape(CDialog& dialog) { return PressKey(dialog, Qt::Key_Escape, Qt::NoModifier); }
bool TestDriver::PressAltSpace(CDialog& dialog) { return PressKey(dialog, Qt::Key_Space, Qt::AltModifier); }

bool TestDriver::Press(CDialog& dialog, const char* keys) { return Hold(dialog, keys, 0); }

bool TestDriver::Hold(CDialog& dialog, const char* keys, int repeats) {
  // A failed press sends nothing more; the results of the repeats and the release are not checked.
  if (!KeyDown(dialog, keys)) return false;
  // With repeats 0, as Press passes, this is a plain press and release.
  for (int i = 0; i < repeats; ++i) Repeat(dialog, keys, KeyRepeat::Flagged);
  KeyUp(dialog, keys);  // as after PressKey's press
  return true;
}

bool TestDriver::KeyDown(CDialog& dialog, const char* keys) {
  return SendKeyEvent(dialog, keys, KeyEvent::Press, NextKeyTime());
}

bool TestDriver::Repeat(CDialog& dialog, const char* keys, KeyRepeat form) {
  // One time serves the whole form, so the two events of ReleaseAndPress share it.
  const uint64_t time = NextKeyTime();
  switch (form) {
    case KeyRepeat::Flagged:
      return SendKeyEvent(dialog, keys, KeyEvent::RepeatedPress, time);
    case KeyRepeat::Unflagged:
      return SendKeyEvent(dialog, keys, KeyEvent::Press, time);
    case KeyRepeat::ReleaseAndPress:
      // The press is sent only when the release reached a window.
      return SendKeyEvent(dialog, keys, KeyEvent::Release, time) &&
             SendKeyEvent(dialog, keys, KeyEvent::Press, time);
  }
  // Reached only for a value outside the listed forms.
  return false;
}

bool TestDriver::KeyUp(CDialog& dialog, const char* keys) {
  return SendKeyEvent(dialog, keys, KeyEvent::Release, NextKeyTime());
}

bool TestDriver::Deactivate(CDialog& dialog) {
  QWidget* window = Window(dialog);
  if (!window) return false;
  // Only the event is sent; no other window becomes active.
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(window, &deactivate);
  return true;
}

bool TestDriver::RequestClose(CDialog& dialog) {
  QWidget* window = Automation::Window(dialog);
  // Checks visibility but not enablement, so a disabled window can still be asked to close; close
  // runs the widget's close handling, which may refuse.
  if (!window || !window->isVisible()) return false;
  window->close();
  return true;
}

bool TestDriver::MenuCommand(CDialog& dialog, int command) {
  // A null window gives no menu bar, so the call returns false before the menu bar is ever used.
  auto* window = static_cast<DialogWindow*>(Window(dialog));
  CMenu* menuBar = window ? dialog.GetMenu() : nullptr;
  // The dialog's own menu must hold the command before any toolkit action is looked for; a
  // disabled action fails the same way as a missing one.
  if (!menuBar || !menuBar->HasCommand(static_cast<UINT>(command))) return false;
  for (QAction* action : MenuBuilder::CommandActions(window->MenuBar()))
    if (MenuBuilder::CommandOf(action) == static_cast<UINT>(command) && action->isEnabled())
      return action->trigger(), true;
  return false;
}

bool TestDriver::SystemCommand(CDialog& dialog, UINT command) {
  // Goes through the dialog's system menu rather than the toolkit, and needs the window to be
  // usable.
  CMenu* menu = Window(dialog) ? dialog.GetSystemMenu(FALSE) : nullptr;
  if (!menu || !menu->HasCommand(command)) return false;
  dialog.SendSysCommand(command);
  return true;
}

bool TestDriver::Focus(CDialog& dialog, int id) {
  QWidget* control = Usable(dialog, id);
  // A control that takes no focus fails, and the focus stays where it was.
  if (!control || control->focusPolicy() == Qt::NoFocus) return false;
  control->setFocus(Qt::MouseFocusReason);
  return true;
}

int TestDriver::Type(CDialog& dialog, int id, const char* utf8) {
  QWidget* control = EditField(dialog, id);
  if (!control) return 0;
  int taken = 0;
  const QString text = QString::fromUtf8(utf8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is sent as one character, so a character outside the Basic Multilingual
    // Plane counts once.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString before = WidgetText::Shown(control);
    SendTyped(control, text.mid(i, length));
    // A character counts as taken only when the shown text changed; one that the control refuses
    // leaves the text as it was.
    if (WidgetText::Shown(control) != before) ++taken;
    // Skips the low surrogate that was already sent with its pair.
    i += length - 1;
  }
  return taken;
}

QWidget* TestDriver::EditField(CDialog& dialog, int id) {
  QWidget* control = Usable(dialog, id);
  if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPlainTextEdit*>(control)) return nullptr;
  // The field takes the focus before any input, as typed and pasted text go to it.
  control->setFocus(Qt::OtherFocusReason);
  return control;
}

bool TestDriver::Paste(CDialog& dialog, int id, const char* utf8) {
  QWidget* control = EditField(dialog, id);
  if (!control) return false;
  // This replaces the clipboard's text for the whole test program.
  QGuiApplication::clipboard()->setText(QString::fromUtf8(utf8));
  const QString before = WidgetText::Shown(control);
  // Invoked by name because QLineEdit and QPlainTextEdit share no base class that has paste,
  // though both have it as a slot.
  QMetaObject::invokeMethod(control, "paste");
  return WidgetText::Shown(control) != before;
}

bool TestDriver::CommitInput(CDialog& dialog, int id, const char* utf8) {
  QWidget* control = EditField(dialog, id);
  if (!control) return false;
  const QString before = WidgetText::Shown(control);
  // A commit with no preedit string inserts the text as a finished input-method entry.
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8(utf8));
  QCoreApplication::sendEvent(control, &commit);
  return WidgetText::Shown(control) != before;
}

bool TestDriver::SelectRows(CDialog& dialog, int id, const std::vector<int>& rows) {
  auto* tree = qobject_cast<QTreeWidget*>(Usable(dialog, id));
  if (!tree) return false;
  QItemSelection selection;
  for (int row : rows) {
    // Any row out of range fails before the selection changes, so a bad list selects nothing new.
    if (row < 0 || row >= tree->topLevelItemCount()) return false;
    const QModelIndex index = tree->model()->index(row, 0);
    selection.select(index, index);
  }
  // ClearAndSelect drops the previous selection; Rows widens each column-0 index to its whole row.
  tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  return true;
}

bool TestDriver::ClickRow(CDialog& dialog, int id, int row) {
  return ClickRow(dialog, id, row, Qt::NoModifier);
}

bool TestDriver::ShiftClickRow(CDialog& dialog, int id, int row) {
  return ClickRow(dialog, id, row, Qt::ShiftModifier);
}

bool TestDriver::ClickRow(CDialog& dialog, int id, int row, int modifiers) {
  auto* tree = qobject_cast<QTreeWidget*>(Usable(dialog, id));
  // Negative rows pass this check and click the empty point that RowPoint gives.
  if (!tree || row >= tree->topLevelItemCount()) return false;
  // Focuses the tree as the press of a real click would.
  tree->setFocus(Qt::MouseFocusReason);
  const QPoint at = RowPoint(tree, row);
  const QPoint screen = tree->viewport()->mapToGlobal(at);
  const auto keys = Qt::KeyboardModifiers(modifiers);
  SendMouse(tree->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at, screen, keys);
  SendMouse(tree->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at, screen, keys);
  return true;
}

bool TestDriver::RightClickRow(CDialog& dialog, int id, int row, CPoint screen) {
  auto* tree = qobject_cast<QTreeWidget*>(Usable(dialog, id));
  if (!tree || row >= tree->topLevelItemCount()) return false;
  const QPoint at = RowPoint(tree, row);
  // The caller's screen point is the global position that handlers read, while the press itself
  // lands on the row.
  const QPoint global(screen.x, screen.y);
  SendMouse(tree->viewport(), QEvent::MouseButtonPress, Qt::RightButton, at, global);
  SendMouse(tree->viewport(), QEvent::MouseButtonRelease, Qt::RightButton, at, global);
  // Mouse events sent straight to a widget produce no context-menu event, so one is sent after
  // them explicitly.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global);
  QCoreApplication::sendEvent(tree->viewport(), &menu);
  return true;
}

bool TestDriver::RightClickClient(CDialog& dialog, CPoint client) {
  if (!Window(dialog)) return false;
  // The point is in the coordinates of the dialog's client area.
  QWidget* area = Automation::Window(dialog)->Client();
  const QPoint at(client.x, client.y);
  // The innermost child under the point receives the event, or the area itself when nothing lies
  // there; the position is mapped into the receiver's coordinates, and the global one is taken
  // from the area.
  QWidget* target = area->childAt(at);
  QWidget* receiver = target ? target : area;
  QContextMenuEvent menu(QContextMenuEvent::Mouse, receiver->mapFrom(area, at), area->mapToGlobal(at));
  QCoreApplication::sendEvent(receiver, &menu);
  return true;
}

bool TestDriver::SelectTab(CDialog& dialog, int id, int index) {
  auto* tabs = dynamic_cast<TabControl*>(Usable(dialog, id));
  if (!tabs || index < 0 || index >= tabs->Bar()->count()) return false;
  // Changing the bar's index emits the same change signal that a click on a tab does.
  tabs->Bar()->setCurrentIndex(index);
  return true;
}

bool TestDriver::SelectComboEntry(CDialog& dialog, int id, int index) {
  auto* combo = qobject_cast<QComboBox*>(Usable(dialog, id));
  if (!combo || index < 0 || index >= combo->count()) return false;
  // setCurrentIndex emits the index-change signals but not activated, which only a user's choice
  // emits.
  combo->setCurrentIndex(index);
  return true;
}

bool TestDriver::MoveTrackBar(CDialog& dialog, int id, int position) {
  auto* slider = qobject_cast<QSlider*>(Usable(dialog, id));
  if (!slider) return false;
  // setValue clamps to the slider's range and emits valueChanged only when the value changes.
  slider->setValue(position);
  return true;
}

std::string TestDriver::Text(CDialog& dialog, int id) {
  // Reads hidden and disabled controls too, unlike the actions above.
  QWidget* control = Automation::Control(dialog, id);
  return control ? WidgetText::Get(control) : std::string();
}

ControlLook TestDriver::Look(CDialog& dialog, int id) {
  ControlLook look;
  QWidget* control = Automation::Control(dialog, id);
  // A missing control gives the look as constructed; only a found control sets exists.
  if (!control) return look;
  look.exists = true;
  look.kind = KindName(control);
  const QRect r = control->geometry();
  // Turned into left, top, right and bottom, where right and bottom lie one past the control's
  // edge.
  look.rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  look.visible = !control->isHidden();
  look.enabled = control->isEnabled();
  look.text = WidgetText::Get(control);
  const QFontInfo info(control->font());
  look.fontFamily = info.family().toStdString();
  look.fontPixelSize = info.pixelSize();
  const QFontMetrics metrics(control->font());
  // The advances of one half-width and one full-width character, for comparing text widths.
  look.halfWidthAdvance = metrics.horizontalAdvance(QStringLiteral("A"));
  look.fullWidthAdvance = metrics.horizontalAdvance(QStringLiteral("あ"));
  // Only push buttons carry a key hint and a mark.
  if (auto* button = dynamic_cast<PushButton*>(control)) {
    look.keyHint = ToBytes(button->KeyHint());
    look.mark = button->Mark();
  }
  look.spokenName = SpokenName(control);
  return look;
}

// A text is cut when it is wider than its place less the margins that the
// style keeps on either side: the toolkit draws it elided then.
std::vector<std::string> TestDriver::CutTexts(CDialog& dialog, int id) {
  std::vector<std::string> cut;
  auto* tree = qobject_cast<QTreeWidget*>(Automation::Control(dialog, id));
  if (!tree) return cut;
  QHeaderView* header = tree->header();
  // A header is cut when its preferred size is larger than the section's size.
  for (int column = 0; column < tree->columnCount(); ++column)
    if (header->sectionSizeHint(column) > header->sectionSize(column))
      cut.push_back(ToBytes(tree->headerItem()->text(column)));
  // e.g. a focus-frame margin of 2 gives 6 pixels: 2 + 1 on each side.
  const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
  const QFontMetrics metrics(tree->font());  // the rows' texts have no font of their own
  for (int row = 0; row < tree->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    for (int column = 0; column < tree->columnCount(); ++column) {
      // visualRect gives the cell's width as it is laid out now, including any part scrolled out
      // of view.
      const int width = tree->visualRect(tree->model()->index(row, column)).width();
      if (metrics.horizontalAdvance(item->text(column)) + margins > width)
        cut.push_back(ToBytes(item->text(column)));
    }
  }
  return cut;
}

ControlPicture TestDriver::Picture(CDialog& dialog, int id) {
  ControlPicture picture;
  QWidget* control = Automation::Control(dialog, id);
  if (!control) return picture;
  // Grabs the control as it paints now, reduced to one gray byte per pixel and stored row after
  // row without padding; e.g. a 3 by 2 control gives 6 bytes.
  const QImage image = control->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  picture.width = image.width();
  picture.height = image.height();
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    picture.gray.insert(picture.gray.end(), row, row + image.width());
  }
  return picture;
}

CRect TestDriver::ClientRect(CDialog& dialog) {
  CRect rect;
  dialog.GetClientRect(&rect);
  return rect;
}

std::string TestDriver::Caption(CDialog& dialog) {
  std::string caption;
  dialog.GetWindowText(caption);
  return caption;
}

std::vector<MenuItemSeen> TestDriver::MenuBarItems(CDialog& dialog) {
  std::vector<MenuItemSeen> items;
  if (!Automation::Window(dialog)) return items;
  // Each command is named "menu/item"; a top-level action without a submenu is listed under its
  // own text twice, e.g. "Help/Help".
  for (QAction* top : Automation::Window(dialog)->MenuBar()->actions())
    for (QAction* action : top->menu() ? MenuBuilder::CommandActions(top->menu()) : QList<QAction*>{top})
      items.push_back(
          {ToBytes(top->text() + QStringLiteral("/") + action->text()), MenuBuilder::CommandOf(action)});
  return items;
}

std::vector<MenuItemSeen> TestDriver::SystemMenuItems(CDialog& dialog) {
  std::vector<MenuItemSeen> items;
  if (CMenu* menu = dialog.GetSystemMenu(FALSE))
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
      items.push_back({menu->GetMenuString(i), menu->GetMenuItemID(i)});
  return items;
}

bool TestDriver::HasIcon(CDialog& dialog) {
  return Automation::Window(dialog) && !Automation::Window(dialog)->windowIcon().isNull();
}

bool TestDriver::IsOnTop(CDialog& dialog, int id, int otherId) {
  QWidget* control = Automation::Control(dialog, id);
  QWidget* other = Automation::Control(dialog, otherId);
  if (!control || !other) return false;
  // Later children paint above earlier ones; a control that is not among the siblings gets index
  // -1 and counts as below.
  const QObjectList& stack = control->parentWidget()->children();  // bottom first
  return stack.indexOf(control) > stack.indexOf(other);
}

// Each queue method adds one answer that the backend uses in order, at the next request of that
// sort.
void TestDriver::ScriptModal(std::function<void(CDialog&)> script) {
  m_harness.modalScripts.push_back(std::move(script));
}
void TestDriver::ChooseFile(const std::string& programPath) { m_harness.fileChoices.push_back(programPath); }
// An empty path is what tells the backend to cancel the file dialog.
void TestDriver::CancelFileDialog() { m_harness.fileChoices.push_back(std::string()); }
void TestDriver::AnswerReplace(bool replace) { m_harness.replaceAnswers.push_back(replace); }
void TestDriver::ChoosePopupCommand(UINT command) { m_harness.popupChoices.push_back(command); }

void TestDriver::AnswerMessageBox(int answer) { m_harness.messageBoxAnswers.push_back(answer); }
