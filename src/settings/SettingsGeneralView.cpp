/*
 * Builds four setting cards from the services passed in and stacks them from the top over a
 * background filled at each paint.
 */
#include "SettingsGeneralView.h"

#include "KeepHistoryView.h"
#include "LauchAtLoginView.h"
#include "NamedColors.h"
#include "OpenSystemSettingsView.h"
#include "ThemePicker.h"

#include <QPainter>
#include <QVBoxLayout>

SettingsGeneralView::SettingsGeneralView(const SettingsServices& services, QWidget* parent)
    : QWidget(parent)
    , launchAtLogin_(new LauchAtLoginView(services.launchAtLogin, this))
    , themePicker_(new ThemePicker(services.defaults, services.applyColorScheme, this))
    , openSystemSettings_(new OpenSystemSettingsView(services.batterySettings, this))
    , keepHistory_(new KeepHistoryView(services.defaults, services.history, this)) {
    setFixedSize(SIZE);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(PADDING, PADDING, PADDING, PADDING);
    // No automatic spacing, so the gaps are exactly those added below: three of 20 and the padding
    // of 20 at top and bottom leave 500 - 60 - 40 = 400 for the cards.
    stack->setSpacing(0);
    stack->addWidget(launchAtLogin_);
    stack->addSpacing(SECTION_GAP);
    stack->addWidget(themePicker_);
    stack->addSpacing(SECTION_GAP);
    stack->addWidget(openSystemSettings_);
    stack->addSpacing(SECTION_GAP);
    stack->addWidget(keepHistory_);
    // Takes up the height left over, which would otherwise be spread among the cards.
    stack->addStretch(1);
}

void SettingsGeneralView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), NamedColors::color(u"settingsBackground"));
}
