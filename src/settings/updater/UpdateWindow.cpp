/*
 * Titles the window, keeps its closing from ending the application, and reports an accepted close
 * event through closedByUser().
 */
#include "UpdateWindow.h"

#include <QCloseEvent>

UpdateWindow::UpdateWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Software Update"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT closedByUser();
}
