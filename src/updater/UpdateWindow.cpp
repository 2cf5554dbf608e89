/*
 * Escape goes through reject() and the title bar through closeEvent(), neither calling QDialog's
 * version, so one closing emits closedByUser() once.
 */
#include "UpdateWindow.h"

#include <QCloseEvent>

UpdateWindow::UpdateWindow(QWidget* parent) : QDialog(parent, Qt::Window) {
    setWindowTitle(tr("Software Update"));
    setAttribute(Qt::WA_QuitOnClose, false);
}

void UpdateWindow::reject() {
    hide();
    Q_EMIT closedByUser();
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT closedByUser();
}
