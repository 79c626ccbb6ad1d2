/*
 * Implements CDialog on the toolkit. Create loads the template and builds a DialogWindow whose
 * client area is the dialog's own handle. It then adds the menus and controls, runs OnInitDialog
 * and shows the window. DoModal wraps this with disabling the owner and running the backend's
 * modal loop. Control signals, menu actions, timers and keys enter through the Route methods,
 * which do nothing once m_window is null and ask the message map before the virtual defaults.
 * DestroyWindow clears m_window first, then kills timers, detaches bound wrappers and deletes the
 * window.
 */
#include "platform/ui/CDialog.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <set>

#include "platform/ui/Backend.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxRunner.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TimerQueue.h"
#include "platform/ui/qt/ControlFactory.h"
#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/FontMapper.h"
#include "platform/ui/qt/ListView.h"
#include "platform/ui/qt/ListViewRoles.h"
#include "platform/ui/qt/MenuBuilder.h"
#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TabControl.h"
#include "platform/ui/qt/WidgetText.h"

namespace {

// A widget counts only when it is a QPushButton and its template kind is PushButton or
// DefPushButton.
bool IsPushButton(const QWidget* widget) {
  const ControlKind kind = ControlFactory::KindOf(widget);
  return qobject_cast<const QPushButton*>(widget) &&
         (kind == ControlKind::PushButton || kind == ControlKind::DefPushButton);
}

// The set merges the cells of one row, so a full-row selection across several columns gives one
// notice per row.
std::set<int> RowsOf(const QItemSelection& selection) {
  std::set<int> rows;
  for (const QModelIndex& index : selection.indexes()) rows.insert(index.row());
  return rows;
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& wrapper) { dx->Dialog()->Bind(id, wrapper); }

CDialog::CDialog(int templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

// Tearing the window down here stops signals from reaching a dialog that is being destroyed.
CDialog::~CDialog() { DestroyWindow(); }

bool CDialog::Create() {
  // Calling Create again drops the previous window first.
  DestroyWindow();
  m_template = Resources::Dialog(m_templateId);
  if (!m_template) return false;
  // The end state is reset so that an EndDialog from an earlier run does not carry over.
  m_ended = false;
  m_endCode = 0;
  // The template's size is in dialog units and becomes the client area's size in pixels.
  const CRect client = DialogUnits::ToPixels(0, 0, m_template->cx, m_template->cy);
  CWnd* owner = Owner();
  auto* window = new DialogWindow(this, client.Width(), client.Height(), owner ? Widget(*owner) : nullptr);
  m_window = ToHandle(window);
  Attach(ToHandle(window->Client()));
  WidgetText::Set(window->Client(), m_template->caption);
  window->Client()->setFont(FontMapper::DialogFont(m_template->fontFace, m_template->fontPoints));
  BuildMenus();
  BuildControls();
  const BOOL focusFirst = OnInitDialog();
  // When OnInitDialog ended the dialog, the window is never shown. Create still returns true, so
  // DoModal skips its loop and returns the end code.
  if (m_ended) return true;
  window->show();
  // Focus moves only when OnInitDialog returned nonzero.
  if (focusFirst) FocusFirstTabStop();
  return true;
}

void CDialog::BuildMenus() {
  // The bar is drawn only when the template names a menu and it loads.
  if (m_template->menuId != 0 && m_menuBar.LoadMenu(static_cast<UINT>(m_template->menuId))) DrawMenuBar();
  // The system menu is rebuilt on each Create, so repeated creation adds no second close entry.
  m_systemMenu.DestroyMenu();
  if (m_template->style & kSysMenu) m_systemMenu.AppendMenu(MF_STRING, SC_CLOSE, "閉じる");
}

void CDialog::BuildControls() {
  DialogWindow* window = DialogWindow::Of(m_window);
  int group = 0;
  for (const ControlTemplate& control : m_template->controls) {
    // Each kGroup style starts a new group number, and controls before the first mark share group
    // 0. For example, styles none, kGroup, none, kGroup give groups 0, 1, 1, 2.
    if (control.style & kGroup) ++group;
    QWidget* widget =
        ControlFactory::Create(control, group, static_cast<int>(window->Controls().size()), window->Client());
    window->Watch(widget);
    ConnectControl(ToHandle(widget));
    window->AddControl(widget);
  }
  const std::vector<QWidget*>& controls = window->Controls();
  ControlFactory::LinkLabels(controls);
  // Each raise puts a widget above its siblings, so the reverse walk ends with the template's
  // first control topmost.
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) (*it)->raise();  // first on top
}

void CDialog::FocusFirstTabStop() {
  // The first control in template order that takes tab focus and is visible and enabled gets
  // focus. If there is none, focus is left unchanged.
  for (QWidget* widget : DialogWindow::Of(m_window)->Controls())
    if (widget->focusPolicy() == Qt::StrongFocus && !widget->isHidden() && widget->isEnabled())
      return widget->setFocus(Qt::TabFocusReason);
}

void CDialog::ConnectControl(NativeHandle control) {
  QWidget* widget = ToWidget(control);
  const int id = ControlFactory::IdOf(widget);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, [this, id] { RouteCommand(id); });
  } else if (auto* tabs = dynamic_cast<TabControl*>(widget)) {
    QObject::connect(tabs->Bar(), &QTabBar::currentChanged, [this, id] {
      // A tab change carries row -1.
      RouteNotify({id, TCN_SELCHANGE, -1});
    });
  } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [this, id](const QItemSelection& selected, const QItemSelection& deselected) {
                       // Deselected rows are reported before selected ones, so the newest
                       // selection is heard last.
                       for (int row : RowsOf(deselected)) RouteNotify({id, LVN_ITEMCHANGED, row});
                       for (int row : RowsOf(selected)) RouteNotify({id, LVN_ITEMCHANGED, row});
                     });
    QObject::connect(tree->model(), &QAbstractItemModel::dataChanged,
                     [this, id](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                       // Only changes that include the data role are reported, so text-only edits
                       // stay silent.
                       if (roles.contains(ListViewRoles::kData))
                         RouteNotify({id, LVN_ITEMCHANGED, first.row()});
                     });
    if (auto* list = dynamic_cast<ListView*>(tree))
      list->ReportFocusedRow([this, id](int row) { RouteNotify({id, LVN_ITEMCHANGED, row}); });
    QObject::connect(tree, &QAbstractItemView::clicked, [this, id](const QModelIndex& index) {
      RouteNotify({id, NM_CLICK, index.row()});
    });
    DialogWindow::Of(m_window)->Watch(tree->viewport());  // its mouse presses set the message position
    QObject::connect(tree, &QWidget::customContextMenuRequested, [this, id, tree](const QPoint& at) {
      const QModelIndex index = tree->indexAt(at);
      // A right-click that misses every row reports row -1.
      RouteNotify({id, NM_RCLICK, index.isValid() ? index.row() : -1});
    });
  }
}

void CDialog::DestroyWindow() {
  if (!m_window) return;
  DialogWindow* window = DialogWindow::Of(m_window);
  m_window = nullptr;  // no message reaches the handlers from here on
  // Timers are killed so that none expires into a dialog without a window.
  TimerQueue::KillAll(this);
  for (CWnd* wrapper : m_bound) {
    // Bound wrappers lose their handle and their binder, so none keeps pointing at a deleted
    // control.
    wrapper->Attach(nullptr);
    wrapper->m_binder = nullptr;
  }
  m_bound.clear();
  // The wrappers cached by GetDlgItem go too, and any pointer the caller holds to one dangles from
  // here on.
  m_items.clear();
  Attach(nullptr);
  // The window is deleted last, after every path into the handlers has been cut.
  delete window;
}

intptr_t CDialog::DoModal() {
  CWnd* owner = Owner();
  if (!Create()) return -1;
  // The owner's earlier state is restored afterward, so an owner that was already disabled stays
  // disabled.
  const BOOL ownerWasEnabled = owner ? owner->IsWindowEnabled() : FALSE;
  if (owner) owner->EnableWindow(FALSE);
  if (!m_ended) {
    Backend::Current().RunModal(*this);
  }
  if (owner) owner->EnableWindow(ownerWasEnabled);
  DestroyWindow();
  // Returns -1 when Create failed, otherwise the code given to EndDialog, or 0 if the dialog never
  // ended.
  return m_endCode;
}

void CDialog::EndDialog(int code) {
  m_endCode = code;
  m_ended = true;
  // The window is hidden at once, and EndModal then asks the backend to leave the loop.
  if (m_window) DialogWindow::Of(m_window)->hide();
  Backend::Current().EndModal(*this);
}

CWnd* CDialog::Owner() const {
  // Uses the parent or else the main window, but never the dialog itself and only a window that is
  // attached.
  CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
  return owner && owner != this && owner->IsAttached() ? owner : nullptr;
}

BOOL CDialog::OnInitDialog() {
  CDataExchange dx(this);
  // Data exchange runs here, so a derived OnInitDialog must call this before it uses bound
  // wrappers.
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*dx*/) {}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
// Closing goes through IDCANCEL, so a map entry for IDCANCEL or OnCancel decides the outcome.
void CDialog::OnClose() { SendCommand(IDCANCEL); }

void CDialog::OnSysCommand(UINT id, LPARAM /*param*/) {
  // The command is compared with its low four bits cleared.
  if ((id & 0xFFF0) == SC_CLOSE) RouteClose();
}

void CDialog::SendCommand(int id) { RouteCommand(id); }

void CDialog::SendSysCommand(UINT id) {
  if (!m_window) return;
  if (!m_map.SysCommand(id, 0)) OnSysCommand(id, 0);
}

void CDialog::RouteCommand(int id) {
  if (!m_window) return;
  // A command handled by the map skips both default handlers. Only IDOK and IDCANCEL have
  // defaults.
  if (m_map.Command(id)) return;
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

void CDialog::RouteNotify(Notification notification) {
  if (!m_window) return;
  LRESULT result = 0;
  // The map's result is discarded.
  m_map.Notify(&notification, &result);
}

void CDialog::OnTimerExpired(UINT_PTR id) {
  if (m_window) m_map.Timer(id);
}

void CDialog::RouteClose() {
  if (!m_window) return;
  if (!m_map.Close()) OnClose();
}

void CDialog::PressEnter() {
  if (!m_window) return;
  int id = IDOK;
  QWidget* focus = DialogWindow::Of(m_window)->focusWidget();
  // A focused push button that is visible and enabled takes Enter. Otherwise the last
  // DefPushButton in the template wins, with IDOK when there is none. With default buttons 10 and
  // 20, Enter sends 20.
  if (focus && IsPushButton(focus) && !focus->isHidden() && focus->isEnabled()) {
    id = ControlFactory::IdOf(focus);
  } else {
    for (const ControlTemplate& control : m_template->controls)
      if (control.kind == ControlKind::DefPushButton) id = control.id;
  }
  QWidget* button = ToWidget(Control(id));
  if (button && !button->isEnabled()) return;  // a disabled default button takes nothing
  RouteCommand(id);
}

void CDialog::PressEscape() { RouteCommand(IDCANCEL); }

bool CDialog::PressMappedKey(UINT key, uint64_t time, bool flaggedRepeat) {
  // Returns false for an unmapped key so that the caller can handle it. Returns true even when a
  // repeat is swallowed.
  if (!m_window || !m_map.HasKey(key)) return false;
  // m_heldKeys decides from the time and the repeat flag whether this press reaches the map.
  if (m_heldKeys.Press(key, time, flaggedRepeat)) m_map.Key(key);
  return true;
}

void CDialog::ShowSystemMenu(CPoint screen) {
  if (!GetSystemMenu(FALSE)) return;
  // TPM_RETURNCMD makes the menu return the chosen command, or 0 when it is dismissed without a
  // choice.
  const UINT command = m_systemMenu.TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, this);
  if (command != 0) SendSysCommand(command);
}

NativeHandle CDialog::Control(int id) const {
  return m_window ? ToHandle(DialogWindow::Of(m_window)->Control(id)) : nullptr;
}

void CDialog::Bind(int id, CWnd& wrapper) {
  // Unbinding first keeps a wrapper from appearing twice in m_bound when it is bound again.
  Unbind(wrapper);
  wrapper.Attach(Control(id));
  wrapper.m_binder = this;
  m_bound.push_back(&wrapper);
}

void CDialog::Unbind(CWnd& wrapper) {
  m_bound.erase(std::remove(m_bound.begin(), m_bound.end(), &wrapper), m_bound.end());
  wrapper.m_binder = nullptr;
}

CWnd* CDialog::GetDlgItem(int id) const {
  const NativeHandle control = Control(id);
  if (!control) return nullptr;
  // One wrapper per id is cached and re-attached on each call, so repeated calls return the same
  // pointer until DestroyWindow.
  std::unique_ptr<CWnd>& item = m_items[id];
  if (!item) item = std::make_unique<CWnd>();
  item->Attach(control);
  return item.get();
}

void CDialog::SetDlgItemText(int id, const char* text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CDialog::GetDlgItemText(int id, char* buffer, int size) const {
  CWnd* item = GetDlgItem(id);
  if (item) return item->GetWindowText(buffer, size);
  // With no such control, a buffer with room gets an empty string.
  if (size > 0) buffer[0] = '\0';
  return 0;
}

void CDialog::CheckDlgButton(int id, UINT check) {
  if (auto* button = qobject_cast<QAbstractButton*>(ToWidget(Control(id)))) button->setChecked(check != 0);
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(ToWidget(Control(id)));
  return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

UINT_PTR CDialog::SetTimer(UINT_PTR id, UINT elapse, void* /*unused*/) {
  // Without a window no timer is set and 0 is returned.
  if (!m_window) return 0;
  TimerQueue::Set(this, id, elapse);
  return id;
}

BOOL CDialog::KillTimer(UINT_PTR id) { return TimerQueue::Kill(this, id) ? TRUE : FALSE; }

int CDialog::MessageBox(const char* text, const char* caption, UINT type) {
  return MessageBoxRunner::Run(this, text, caption, type);
}

CMenu* CDialog::GetSystemMenu(BOOL /*revert*/) {
  return m_window && (m_template->style & kSysMenu) ? &m_systemMenu : nullptr;
}

CMenu* CDialog::GetMenu() { return m_window && m_template->menuId != 0 ? &m_menuBar : nullptr; }

// The toolkit's bar is built afresh from the data, its old menus with it.
void CDialog::DrawMenuBar() {
  if (!GetMenu()) return;
  QMenuBar* bar = DialogWindow::Of(m_window)->MenuBar();
  // Top-level menus are deleted before the actions that point to them are cleared.
  for (QAction* top : bar->actions()) delete top->menu();
  bar->clear();
  MenuBuilder::Fill(bar, m_menuBar);
  for (QAction* action : MenuBuilder::CommandActions(bar))
    QObject::connect(action, &QAction::triggered,
                     [this, action] { RouteCommand(static_cast<int>(MenuBuilder::CommandOf(action))); });
}

HICON CDialog::SetIcon(HICON icon, BOOL /*bigIcon*/) {
  const HICON previous = m_icon;
  m_icon = icon;
  // A null icon is stored but leaves the window's icon as it was.
  if (m_window && icon) DialogWindow::Of(m_window)->setWindowIcon(QIcon(QPixmap(icon->xpm)));
  return previous;
}

BOOL CDialog::IsIconic() const { return m_window && DialogWindow::Of(m_window)->isMinimized(); }
