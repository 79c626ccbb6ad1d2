#pragma once
// What an errno value means, in words for the user (CP932), as the system's own
// error messages would say it: "ディスクに空きがありません" for ENOSPC.
#include <string>

std::string SystemErrorText(int error);
