/*
 * Binds a control id to its wrapper through the exchange's dialog.
 */
#include "platform/CDataExchange.h"

#include "platform/CDialog.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& wrapper) { dx->Dialog()->Bind(id, wrapper); }
