#pragma once
// A dialog window built from a numbered template. DoModal builds the window,
// binds the controls (DoDataExchange), runs OnInitDialog and then a nested
// event loop until EndDialog; meanwhile the owner (the parent, or else the
// main window) is disabled but its timers keep firing. Messages are routed by
// the map that the derived class fills in its constructor:
//
//   CMyDialog::CMyDialog() : CDialog(IDD_MY_DIALOG) {
//     MapCommand(1006, &CMyDialog::OnNext);          // button click or menu item
//     MapCommand(1002, [this] { OnAnswer(0); });
//     MapKey('1', [this] { m_answer.Click(); });      // the key 1, anywhere in the window
//     MapNotify(1024, NM_RCLICK, &CMyDialog::OnListRightClick);
//     MapTimer(&CMyDialog::OnTimer);
//     MapClose(&CMyDialog::OnClose);
//   }
//
// Defaults: command 1 (OK) calls OnOK, command 2 (Cancel) OnCancel, both end
// the dialog; the close request (close box, Alt+F4, the system menu's close
// item) issues Cancel. Enter sends the command of the focused push button, else
// of the template's default button, else OK; Esc sends Cancel.
//
// A mapped key ('0' to '9', which the keypad's digits give too, 'A' to 'Z' in
// either case, VK_SPACE) runs its handler once per press, whatever control has
// the focus, except an edit field, which types it; with Ctrl, Alt or Meta held
// it is not that key. The key does nothing else: Space presses no focused
// button. A key held down presses once, in whatever form the keyboard repeats
// it (HeldKeys); a window that loses the focus forgets the keys held, as
// ForgetHeldKeys does, since their releases go elsewhere.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/HeldKeys.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/NativeHandle.h"
#include "platform/ui/TimerQueue.h"

struct DialogTemplate;

class CDialog : public CWnd, public TimerTarget {
 public:
  explicit CDialog(int templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // The end code given to EndDialog; -1 when the template does not exist.
  virtual intptr_t DoModal();
  // Builds the window, runs OnInitDialog and shows the window (unless
  // OnInitDialog ended the dialog), with no loop of its own: a modeless
  // dialog, which lives on the loop that runs. False when there is no template.
  bool Create();
  void EndDialog(int code);
  bool IsEnded() const { return m_ended; }
  // The code given to EndDialog, once the dialog has ended.
  int EndCode() const { return m_endCode; }
  int TemplateId() const { return m_templateId; }

  // Binds the controls (the base calls DoDataExchange). TRUE puts the focus
  // on the first visible tab stop.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* dx);
  virtual void OnOK();
  virtual void OnCancel();
  // Default close handling: issues the Cancel command.
  void OnClose();
  // Default system command handling: SC_CLOSE makes a close request.
  void OnSysCommand(UINT id, LPARAM param);

  void SendCommand(int id) override;
  // Routes a system command (SC_CLOSE, an item the program appended) as if it
  // had been chosen from the system menu.
  void SendSysCommand(UINT id);
  // Lets every mapped key press again, as if all were released: for a point
  // after which no earlier press may hold back the next (a new question).
  void ForgetHeldKeys() { m_heldKeys.Forget(); }

  // A wrapper for any control by id; owned by the dialog, null when no such
  // control exists.
  CWnd* GetDlgItem(int id) const;
  void SetDlgItemText(int id, const char* text);
  int GetDlgItemText(int id, char* buffer, int size) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;

  // Window timers: starting a running id restarts it with the new period;
  // each expiry calls the handler given to MapTimer with the id.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Shows `text` with an OK button; a null caption gives the application's title.
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
  // The system menu ("閉じる" and what the program appends); null when the
  // template has none. Shown on Alt+Space and a right click on free area.
  CMenu* GetSystemMenu(BOOL revert);
  // The menu bar of the template; null when it has none. After changing it,
  // DrawMenuBar shows the change.
  CMenu* GetMenu();
  void DrawMenuBar();
  HICON SetIcon(HICON icon, BOOL bigIcon);
  BOOL IsIconic() const;

 protected:
  template <class D>
  void MapCommand(int id, void (D::*handler)()) {
    m_map.AddCommand(id, [this, handler] { (static_cast<D*>(this)->*handler)(); });
  }
  void MapCommand(int id, std::function<void()> handler) { m_map.AddCommand(id, std::move(handler)); }
  void MapKey(UINT key, std::function<void()> handler) { m_map.AddKey(key, std::move(handler)); }
  template <class D>
  void MapNotify(int id, int code, void (D::*handler)(Notification*, LRESULT*)) {
    m_map.AddNotify(
        id, code, [this, handler](Notification* n, LRESULT* r) { (static_cast<D*>(this)->*handler)(n, r); });
  }
  template <class D>
  void MapTimer(void (D::*handler)(UINT_PTR)) {
    m_map.SetTimer([this, handler](UINT_PTR id) { (static_cast<D*>(this)->*handler)(id); });
  }
  template <class D>
  void MapClose(void (D::*handler)()) {
    m_map.SetClose([this, handler] { (static_cast<D*>(this)->*handler)(); });
  }
  template <class D>
  void MapSysCommand(void (D::*handler)(UINT, LPARAM)) {
    m_map.SetSysCommand([this, handler](UINT id, LPARAM p) { (static_cast<D*>(this)->*handler)(id, p); });
  }

 private:
  // Binding a wrapper, and letting go of it when the wrapper goes first.
  friend void DDX_Control(CDataExchange* dx, int id, CWnd& wrapper);
  friend class CWnd;
  // The backend's way in for what the user does at the window.
  friend class DialogInput;

  void BuildMenus();
  void BuildControls();
  void FocusFirstTabStop();
  void DestroyWindow();
  void ConnectControl(NativeHandle control);
  void Bind(int id, CWnd& wrapper);
  void Unbind(CWnd& wrapper);
  // The control with this id (the first in the template's order), null when none.
  NativeHandle Control(int id) const;
  CWnd* Owner() const;

  void RouteCommand(int id);
  void RouteNotify(Notification notification);
  void OnTimerExpired(UINT_PTR id) override;
  void RouteClose();
  void PressEnter();
  void PressEscape();
  bool PressMappedKey(UINT key, uint64_t time, bool flaggedRepeat);
  void ReleaseKey(UINT key, uint64_t time) { m_heldKeys.Release(key, time); }
  void ShowSystemMenu(CPoint screen);

  int m_templateId;
  CWnd* m_parent;
  const DialogTemplate* m_template = nullptr;
  NativeHandle m_window = nullptr;  // the toolkit window around the client area; null when none
  MessageMap m_map;
  HeldKeys m_heldKeys;
  CMenu m_systemMenu;
  CMenu m_menuBar;
  std::vector<CWnd*> m_bound;
  mutable std::map<int, std::unique_ptr<CWnd>> m_items;
  HICON m_icon = nullptr;
  bool m_ended = false;
  int m_endCode = 0;
};
