/*
 * Lays the menu and the page area side by side with a separator between them and freezes the
 * window content at the resulting size. A confirmed quit arrives from the menu and is passed on as
 * this widget's own signal, so an owner need not know the menu.
 */
#include "SettingsView.h"

#include "NamedColors.h"
#include "SettingsContentView.h"
#include "SettingsMenuView.h"
#include "SettingsSeparator.h"

#include <QHBoxLayout>
#include <QPainter>

SettingsView::SettingsView(const SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , menu_(new SettingsMenuView(services.status, this))
    , content_(new SettingsContentView(services, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(menu_, 0, Qt::AlignVCenter);
    // Without an alignment the line fills the row's height, while its neighbours keep theirs and
    // are centred.
    row->addWidget(new SettingsSeparator(Qt::Vertical, this));
    row->addWidget(content_, 0, Qt::AlignVCenter);
    row->setSizeConstraint(QLayout::SetFixedSize);
    setFixedSize(row->sizeHint());
    connect(menu_, &SettingsMenuView::quitConfirmed, this, &SettingsView::quitRequested);
}

void SettingsView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsMenu"));
}
