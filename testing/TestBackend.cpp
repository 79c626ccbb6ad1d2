/*
 * Answers the program's modal dialogs, message boxes, file dialogs and pop-up menus from queues
 * that a test fills beforehand, taking one entry per request in order and logging what was shown.
 * When a queue is empty, a request falls back to cancelling. A script that leaves its dialog open
 * or a pop-up command missing from the menu is written to problems instead of stopping the run.
 */
#include "testing/TestBackend.h"

#include "platform/base/ProgramPath.h"
#include "platform/files/FileSystem.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMenu.h"

// Installs itself as the backend and keeps the one it replaced, which the destructor puts back.
TestBackend::TestBackend() : m_previous(Backend::Install(this)) {}

TestBackend::~TestBackend() { Backend::Install(m_previous); }

void TestBackend::RunModal(CDialog& dialog) {
  modalsOpened.push_back(dialog.TemplateId());
  if (modalScripts.empty()) return dialog.EndDialog(IDCANCEL);
  auto script = std::move(modalScripts.front());
  modalScripts.pop_front();
  script(dialog);
  if (!dialog.IsEnded()) {
    problems.push_back("the script of dialog " + std::to_string(dialog.TemplateId()) +
                       " left it open; it was cancelled");
    dialog.EndDialog(IDCANCEL);
  }
}

int TestBackend::MessageBox(CWnd*, const char* text, const std::string& caption, UINT type) {
  messageBoxes.push_back({text ? text : "", caption, type});
  // A box with only OK takes no scripted answer, leaving the queue for the next box that offers a
  // choice.
  if (type == MB_OK) return IDOK;
  if (messageBoxAnswers.empty()) return IDCANCEL;
  const int answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

bool TestBackend::ChooseFile(FileChoice seen, std::string& programPath) {
  bool chosen = false;
  // Loops so that a refused replace goes on to the next queued path; an empty path cancels, and an
  // empty queue gives false.
  while (!fileChoices.empty()) {
    std::string path = fileChoices.front();
    fileChoices.pop_front();
    if (path.empty()) break;
    // A dot counts as a suffix only when it lies past the folder part that ProgramPath::Folder
    // gives.
    const bool hasSuffix = path.find('.', ProgramPath::Folder(path).size()) != std::string::npos;
    if (!hasSuffix && !seen.defaultSuffix.empty()) path += "." + seen.defaultSuffix;
    if (!seen.open && seen.asksBeforeReplacing && FileSystem::Native().Exists(path)) {
      seen.replaceQuestions.push_back(path);
      // A missing replace answer counts as no, and the path is skipped.
      const bool replace = !replaceAnswers.empty() && replaceAnswers.front();
      if (!replaceAnswers.empty()) replaceAnswers.pop_front();
      if (!replace) continue;
    }
    programPath = path;
    chosen = true;
    break;
  }
  // The dialog is logged with any replace questions it raised, whether or not a path was chosen.
  fileDialogs.push_back(std::move(seen));
  return chosen;
}

UINT TestBackend::TrackPopup(const CMenu& menu, CPoint position, CWnd* /*owner*/) {
  PopupSeen seen;
  seen.position = position;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    seen.items.push_back({menu.GetMenuString(i), menu.GetMenuItemID(i)});
  popups.push_back(std::move(seen));
  if (popupChoices.empty()) return 0;
  const UINT command = popupChoices.front();
  popupChoices.pop_front();
  // 0, which is also returned when no choice is queued, passes through unchecked.
  if (command != 0 && !menu.HasCommand(command)) {
    problems.push_back("pop-up choice " + std::to_string(command) + " is not in the menu");
    return 0;
  }
  return command;
}
