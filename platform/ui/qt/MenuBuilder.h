#pragma once
// Builds toolkit menus from CMenu data. Each action carries its command number
// as data, so that a choice maps back to the command.
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/CMenu.h"

class MenuBuilder {
 public:
  static void Fill(QMenu* menu, const CMenu& data);
  static void Fill(QMenuBar* bar, const CMenu& data);
  // Every action of the menu or bar that carries a command, sub-menus included.
  static QList<QAction*> CommandActions(const QWidget* menuOrBar);
  // The command of a chosen action; 0 for none.
  static UINT CommandOf(const QAction* action);
};
