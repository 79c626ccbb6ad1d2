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
#include "platform/ui/qt/TabControl.h"
#include "platform/ui/qt/WidgetText.h"

namespace {

bool IsPushButton(const QWidget* widget) {
  const ControlKind kind = ControlFactory::KindOf(widget);
  return qobject_cast<const QPushButton*>(widget) &&
         (kind == ControlKind::PushButton || kind == ControlKind::DefPushButton);
}

std::set<int> RowsOf(const QItemSelection& selection) {
  std::set<int> rows;
  for (const QModelIndex& index : selection.indexes()) rows.insert(index.row());
  return rows;
}

}  // namespace

CDialog::CDialog(int templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog() { DestroyWindow(); }

bool CDialog::Create() {
  DestroyWindow();
  template_ = Resources::Dialog(templateId_);
  if (!template_) return false;
  ended_ = false;
  endCode_ = 0;
  const CRect client = DialogUnits::ToPixels(0, 0, template_->cx, template_->cy);
  CWnd* owner = Owner();
  window_ = new DialogWindow(this, client.Width(), client.Height(), owner ? owner->Widget() : nullptr);
  Attach(window_->Client());
  WidgetText::Set(window_->Client(), template_->caption);
  window_->Client()->setFont(FontMapper::DialogFont(template_->fontFace, template_->fontPoints));
  BuildMenus();
  BuildControls();
  const BOOL focusFirst = OnInitDialog();
  if (ended_) return true;
  window_->show();
  if (focusFirst) FocusFirstTabStop();
  return true;
}

void CDialog::BuildMenus() {
  if (template_->menuId != 0 && menuBar_.LoadMenu(static_cast<UINT>(template_->menuId))) {
    MenuBuilder::Fill(window_->MenuBar(), menuBar_);
    for (QAction* action : MenuBuilder::CommandActions(window_->MenuBar()))
      QObject::connect(action, &QAction::triggered,
                       [this, action] { RouteCommand(static_cast<int>(MenuBuilder::CommandOf(action))); });
  }
  systemMenu_.DestroyMenu();
  if (template_->style & kSysMenu) systemMenu_.AppendMenu(MF_STRING, SC_CLOSE, "閉じる");
}

void CDialog::BuildControls() {
  int group = 0;
  for (const ControlTemplate& control : template_->controls) {
    if (control.style & kGroup) ++group;
    QWidget* widget = ControlFactory::Create(control, group, window_->Client());
    window_->Watch(widget);
    ConnectControl(widget);
    controls_.push_back(widget);
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->raise();  // first on top
}

void CDialog::FocusFirstTabStop() {
  for (QWidget* widget : controls_)
    if (widget->focusPolicy() == Qt::StrongFocus && !widget->isHidden() && widget->isEnabled())
      return widget->setFocus(Qt::TabFocusReason);
}

void CDialog::ConnectControl(QWidget* widget) {
  const int id = ControlFactory::IdOf(widget);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, [this, id] { RouteCommand(id); });
  } else if (auto* tabs = dynamic_cast<TabControl*>(widget)) {
    QObject::connect(tabs->Bar(), &QTabBar::currentChanged, [this, id] {
      RouteNotify({id, TCN_SELCHANGE, -1});
    });
  } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [this, id](const QItemSelection& selected, const QItemSelection& deselected) {
                       for (int row : RowsOf(deselected)) RouteNotify({id, LVN_ITEMCHANGED, row});
                       for (int row : RowsOf(selected)) RouteNotify({id, LVN_ITEMCHANGED, row});
                     });
    QObject::connect(tree->model(), &QAbstractItemModel::dataChanged,
                     [this, id](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                       if (roles.contains(ListViewRoles::kData))
                         RouteNotify({id, LVN_ITEMCHANGED, first.row()});
                     });
    if (auto* list = dynamic_cast<ListView*>(tree))
      list->ReportFocusedRow([this, id](int row) { RouteNotify({id, LVN_ITEMCHANGED, row}); });
    QObject::connect(tree, &QAbstractItemView::clicked, [this, id](const QModelIndex& index) {
      RouteNotify({id, NM_CLICK, index.row()});
    });
    window_->Watch(tree->viewport());  // its mouse presses set the message position
    QObject::connect(tree, &QWidget::customContextMenuRequested, [this, id, tree](const QPoint& at) {
      const QModelIndex index = tree->indexAt(at);
      RouteNotify({id, NM_RCLICK, index.isValid() ? index.row() : -1});
    });
  }
}

void CDialog::DestroyWindow() {
  if (!window_) return;
  DialogWindow* window = window_;
  window_ = nullptr;  // no message reaches the handlers from here on
  TimerQueue::KillAll(this);
  for (CWnd* wrapper : bound_) {
    wrapper->Attach(nullptr);
    wrapper->binder_ = nullptr;
  }
  bound_.clear();
  items_.clear();
  controls_.clear();
  Attach(nullptr);
  delete window;
}

intptr_t CDialog::DoModal() {
  CWnd* owner = Owner();
  if (!Create()) return -1;
  const BOOL ownerWasEnabled = owner ? owner->IsWindowEnabled() : FALSE;
  if (owner) owner->EnableWindow(FALSE);
  if (!ended_) {
    Backend::Current().RunModal(*this);
  }
  if (owner) owner->EnableWindow(ownerWasEnabled);
  DestroyWindow();
  return endCode_;
}

void CDialog::EndDialog(int code) {
  endCode_ = code;
  ended_ = true;
  if (window_) window_->hide();
  Backend::Current().EndModal(*this);
}

CWnd* CDialog::Owner() const {
  CWnd* owner = parent_ ? parent_ : AfxGetMainWnd();
  return owner && owner != this && owner->IsAttached() ? owner : nullptr;
}

BOOL CDialog::OnInitDialog() {
  CDataExchange dx(this);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*dx*/) {}
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
void CDialog::OnClose() { SendCommand(IDCANCEL); }

void CDialog::OnSysCommand(UINT id, LPARAM /*param*/) {
  if ((id & 0xFFF0) == SC_CLOSE) RouteClose();
}

void CDialog::SendCommand(int id) { RouteCommand(id); }

void CDialog::RouteCommand(int id) {
  if (!window_) return;
  if (map_.Command(id)) return;
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}

void CDialog::RouteNotify(Notification notification) {
  if (!window_) return;
  LRESULT result = 0;
  map_.Notify(&notification, &result);
}

void CDialog::RouteTimer(UINT_PTR id) {
  if (window_) map_.Timer(id);
}

void CDialog::RouteClose() {
  if (!window_) return;
  if (!map_.Close()) OnClose();
}

void CDialog::RouteSysCommand(UINT id) {
  if (!window_) return;
  if (!map_.SysCommand(id, 0)) OnSysCommand(id, 0);
}

void CDialog::PressEnter() {
  if (!window_) return;
  int id = IDOK;
  QWidget* focus = window_->focusWidget();
  if (focus && IsPushButton(focus) && !focus->isHidden() && focus->isEnabled()) {
    id = ControlFactory::IdOf(focus);
  } else {
    for (const ControlTemplate& control : template_->controls)
      if (control.kind == ControlKind::DefPushButton) id = control.id;
  }
  QWidget* button = Control(id);
  if (button && !button->isEnabled()) return;  // a disabled default button takes nothing
  RouteCommand(id);
}

void CDialog::PressEscape() { RouteCommand(IDCANCEL); }

void CDialog::ShowSystemMenu(CPoint screen) {
  if (!GetSystemMenu(FALSE)) return;
  const UINT command = systemMenu_.TrackPopupMenu(TPM_RETURNCMD, screen.x, screen.y, this);
  if (command != 0) RouteSysCommand(command);
}

QWidget* CDialog::Control(int id) const {
  for (QWidget* widget : controls_)  // template order: the first of equal ids wins
    if (ControlFactory::IdOf(widget) == id) return widget;
  return nullptr;
}

void CDialog::Bind(int id, CWnd& wrapper) {
  Unbind(wrapper);
  wrapper.Attach(Control(id));
  wrapper.binder_ = this;
  bound_.push_back(&wrapper);
}

void CDialog::Unbind(CWnd& wrapper) {
  bound_.erase(std::remove(bound_.begin(), bound_.end(), &wrapper), bound_.end());
  wrapper.binder_ = nullptr;
}

CWnd* CDialog::GetDlgItem(int id) const {
  QWidget* widget = Control(id);
  if (!widget) return nullptr;
  std::unique_ptr<CWnd>& item = items_[id];
  if (!item) item = std::make_unique<CWnd>();
  item->Attach(widget);
  return item.get();
}

void CDialog::SetDlgItemText(int id, const char* text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CDialog::GetDlgItemText(int id, char* buffer, int size) const {
  CWnd* item = GetDlgItem(id);
  if (item) return item->GetWindowText(buffer, size);
  if (size > 0) buffer[0] = '\0';
  return 0;
}

void CDialog::CheckDlgButton(int id, UINT check) {
  if (auto* button = qobject_cast<QAbstractButton*>(Control(id))) button->setChecked(check != 0);
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Control(id));
  return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

UINT_PTR CDialog::SetTimer(UINT_PTR id, UINT elapse, void* /*unused*/) {
  if (!window_) return 0;
  TimerQueue::Set(this, id, elapse);
  return id;
}

BOOL CDialog::KillTimer(UINT_PTR id) { return TimerQueue::Kill(this, id) ? TRUE : FALSE; }

int CDialog::MessageBox(const char* text, const char* caption, UINT type) {
  return MessageBoxRunner::Run(this, text, caption, type);
}

CMenu* CDialog::GetSystemMenu(BOOL /*revert*/) {
  return window_ && (template_->style & kSysMenu) ? &systemMenu_ : nullptr;
}

HICON CDialog::SetIcon(HICON icon, BOOL /*bigIcon*/) {
  const HICON previous = icon_;
  icon_ = icon;
  if (window_ && icon) window_->setWindowIcon(QIcon(QPixmap(icon->xpm)));
  return previous;
}

BOOL CDialog::IsIconic() const { return window_ && window_->isMinimized(); }
