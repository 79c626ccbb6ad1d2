/*
 * Saves the store through the QuestionFile in a loop, showing where a partly read file was kept;
 * it ends on success or an unread file, and retries a failed save only while the user answers
 * Retry.
 */
#include "editor/SaveOnClose.h"

#include "res/Messages.h"

void SaveOnClose(CDialog& window, QuestionFile& file, const QuestionStore& store) {
  for (;;) {
    const QuestionFile::SaveResult result = file.Save(store);
    if (!result.keptAs.empty())
      window.MessageBox((result.keptUtf8 ? Messages::KeptUtf8As : Messages::KeptAs)(result.keptAs).c_str());
    switch (result.outcome) {
      case QuestionFile::SaveResult::Saved:
        return;
      case QuestionFile::SaveResult::NotRead:
        window.MessageBox(Messages::NotSaved(QuestionFile::kPath).c_str());
        return;
      case QuestionFile::SaveResult::Failed: {
        const std::string text = Messages::SaveFailedAtClose(QuestionFile::kPath, result.error);
        // Only Retry goes round the loop again; Cancel or closing the message box returns without
        // saving.
        if (window.MessageBox(text.c_str(), nullptr, MB_RETRYCANCEL) != IDRETRY) return;
        break;
      }
    }
  }
}
