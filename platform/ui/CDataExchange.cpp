/*
 * Hands each binding to the dialog the exchange carries.
 */
#include "platform/ui/CDataExchange.h"

#include "platform/ui/CDialog.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& wrapper) { dx->Dialog()->Bind(id, wrapper); }
