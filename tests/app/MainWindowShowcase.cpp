// Shows the main window's template with Japanese texts in its fonts, in the
// real event loop, for a screenshot under Xvfb
// (scripts/screenshot-main-window.sh). Ends by itself after the milliseconds
// given as its argument (default 4000).
#include <cstdlib>

#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWinApp.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

// A dialog on the main window's template, filled with fixed sample texts instead of a quiz, that
// closes itself once its lifetime in milliseconds has passed.
class ShowcaseWindow : public CDialog {
 public:
  explicit ShowcaseWindow(UINT lifetime) : CDialog(IDD_TAVREL_DIALOG), m_lifetime(lifetime) {
    // Routes this dialog's timer messages to OnTimer; without it the timer set in OnInitDialog
    // would not end the dialog, and the screenshot run would not stop by itself.
    MapTimer(&ShowcaseWindow::OnTimer);
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME), TRUE);
    // The font is kept in m_font, not a local, so it outlives the three labels that are given it
    // below for as long as the dialog is shown.
    m_font.CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "ＭＳ ゴシック");
    for (int id : {IDC_QUESTION_LABEL, IDC_INPUT_LABEL, IDC_CORRECT_LABEL}) GetDlgItem(id)->SetFont(&m_font);
    SetDlgItemText(IDC_GENRE_LABEL, "アニメ＆ゲーム");
    SetDlgItemText(IDC_CLOCK_LABEL, "12.34");
    // The third line is 41 half-width characters, the width at which the read-out breaks a line in
    // MainWindowTest, so the shot shows whether that width fits the label.
    SetDlgItemText(IDC_QUESTION_LABEL,
                   "日本で一番高い山は富士山ですが、二番目\r\n"
                   "に高い山はどれでしょう？\r\n"
                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcde\r\n"
                   "半角は８ピクセル、全角は１６ピクセル幅");
    const char* choices[] = {"北岳", "奥穂高岳", "槍ヶ岳", "間ノ岳"};
    for (int i = 0; i < 4; ++i) {
      SetDlgItemText(IDC_ANSWER0 + i, choices[i]);
      // Each of the four wide buttons gets a choice and is shown, so the shot has all four.
      GetDlgItem(IDC_ANSWER0 + i)->ShowWindow(SW_SHOW);
    }
    SetDlgItemText(IDC_INPUT_LABEL, "入力：ａｂｃ");
    SetDlgItemText(IDC_CORRECT_LABEL, "正解：北岳");
    // On its first tick, OnTimer ends the dialog with IDOK, DoModal returns, and the program
    // exits.
    SetTimer(9, m_lifetime);
    return TRUE;
  }

  void OnTimer(UINT_PTR) { EndDialog(IDOK); }

 private:
  UINT m_lifetime;
  CFont m_font;
};

class ShowcaseApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    // The window lives on the stack for the whole modal loop, and m_pMainWnd points to it only
    // while DoModal runs. Returning FALSE means no further message loop follows the dialog.
    ShowcaseWindow window(lifetime);
    m_pMainWnd = &window;
    window.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }
  UINT lifetime = 4000;
};

ShowcaseApp theApp;

}  // namespace

int main(int argc, char** argv) {
  Resources::Install(ProgramResources::Table());
  // Set before Run, so InitInstance sees it. atoi gives 0 for text that is not a number, so such
  // an argument gives a zero lifetime.
  if (argc > 1) theApp.lifetime = static_cast<UINT>(std::atoi(argv[1]));
  return CWinApp::Run(argc, argv);
}
