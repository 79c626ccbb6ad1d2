#pragma once
// An edit field, one line or several. What the user types reaches the program
// as CP932: a character with no CP932 form is refused as it is typed, and a
// field made lower-case-only turns typed capitals into small letters.
#include "platform/ui/CWnd.h"

class CEdit : public CWnd {};
