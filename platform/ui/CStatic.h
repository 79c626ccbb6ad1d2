#pragma once
// A static text; it offers what every control offers.
#include "platform/ui/CWnd.h"

class CStatic : public CWnd {};
