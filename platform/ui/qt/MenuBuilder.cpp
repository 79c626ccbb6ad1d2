/*
 * Copies CMenu items into toolkit menus recursively, storing each command number as action data.
 * The built menus are later walked to collect those actions and read the number back.
 */
#include "platform/ui/qt/MenuBuilder.h"

#include "platform/ui/qt/TextCodec.h"

void MenuBuilder::Fill(QMenu* menu, const CMenu& data) {
  for (const CMenu::Item& item : data.Items()) {
    if (item.separator) {
      menu->addSeparator();
    } else if (item.popup) {
      Fill(menu->addMenu(TextCodec::ToDisplay(item.text)), *item.popup);
    } else {
      QAction* action = menu->addAction(TextCodec::ToDisplay(item.text));
      action->setData(item.command);
    }
  }
}

// On a bar, separators are dropped and a plain item becomes a bar action.
void MenuBuilder::Fill(QMenuBar* bar, const CMenu& data) {
  for (const CMenu::Item& item : data.Items()) {
    if (item.popup) {
      Fill(bar->addMenu(TextCodec::ToDisplay(item.text)), *item.popup);
    } else if (!item.separator) {
      QAction* action = bar->addAction(TextCodec::ToDisplay(item.text));
      action->setData(item.command);
    }
  }
}

// toUInt yields 0 for data that cannot convert, as for a null action.
UINT MenuBuilder::CommandOf(const QAction* action) { return action ? action->data().toUInt() : 0; }

QList<QAction*> MenuBuilder::CommandActions(const QWidget* menuOrBar) {
  QList<QAction*> found;
  for (QAction* action : menuOrBar->actions()) {
    // A sub-menu contributes its own actions instead of its entry.
    if (action->menu())
      found += CommandActions(action->menu());
    else if (!action->isSeparator())
      found << action;
  }
  return found;
}
