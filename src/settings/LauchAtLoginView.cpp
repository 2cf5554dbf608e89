/*
 * Puts one check box on a settings card and ties it to a LaunchAtLogin object both ways: a toggle
 * goes out through setEnabled, and enabledChanged comes back through showState.
 */
#include "LauchAtLoginView.h"

#include "LaunchAtLogin.h"
#include "SectionTitleView.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

LauchAtLoginView::LauchAtLoginView(LaunchAtLogin& launchAtLogin, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , launchAtLogin_(launchAtLogin) {
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(10);
    stack->addItem(sectionTitleStyle(tr("App start"), *this));
    toggle_ = new QCheckBox(tr("Launch at login"), this);
    toggle_->setFont(TextStyles::settingsFontRegular13());
    toggle_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    stack->addWidget(toggle_);
    showState(launchAtLogin_.isEnabled());
    // toggled, not clicked: assistive technologies toggle a check box without clicking it.
    connect(toggle_, &QCheckBox::toggled, this,
            [this](bool enabled) { launchAtLogin_.setEnabled(enabled); });
    connect(&launchAtLogin_, &LaunchAtLogin::enabledChanged, this, &LauchAtLoginView::showState);
}

void LauchAtLoginView::showState(bool enabled) {
    // Without the blocker, setChecked would emit toggled and the lambda in the constructor would
    // pass a state that was merely being displayed on to setEnabled.
    const QSignalBlocker quiet(toggle_);
    toggle_->setChecked(enabled);
}
