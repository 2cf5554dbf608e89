/*
 * Builds the quit menu and its translated label.
 */
#include "StatusItem.h"

#include <QCoreApplication>
#include <QMenu>

QString StatusItem::quitTitle() {
    return QCoreApplication::translate("StatusItem", "Quit Pellum");
}

std::unique_ptr<QMenu> StatusItem::createQuitMenu() {
    auto menu = std::make_unique<QMenu>();
    // The text is translated once here; a later language change leaves it as is.
    connect(menu->addAction(quitTitle()), &QAction::triggered, this, &StatusItem::quitRequested);
    return menu;
}
