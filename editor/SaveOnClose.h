#pragma once
// Saves the question file as a window that owns the questions closes (the main
// window, the editor). It says where a file that lost lines at its load was
// kept and that an unreadable file was not saved; on a failure it names the
// file and the cause and offers to try again (so that the user can free space
// meanwhile) or to close without saving. It returns once the file is saved or
// the user chose to close without it; ending the window is the caller's.
#include "platform/ui/CDialog.h"
#include "store/QuestionFile.h"
#include "store/QuestionStore.h"

void SaveOnClose(CDialog& window, QuestionFile& file, const QuestionStore& store);
