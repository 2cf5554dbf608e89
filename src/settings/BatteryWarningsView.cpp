/*
 * Builds the battery-warning controls and keeps them in step with three sources: the stored
 * preferences, the desktop's power manager and the system's power policy. An edit in a control
 * writes one preference and nothing else. In the other direction, showStored, showPolicy and
 * showActions each read their source afresh and put the result on screen, once during construction
 * and again whenever a signal reports a change. Signals of the editable controls are blocked while
 * they are filled, so showing a value doesn't store it.
 */
#include "BatteryWarningsView.h"

#include "BatteryWarningSettings.h"
#include "DesktopPowerManager.h"
#include "PowerActions.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SecondaryTextLabel.h"
#include "SectionTitleView.h"
#include "SystemPowerPolicy.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The controls' column: the labels before them end here, so that the controls line up.
constexpr int LABEL_WIDTH = 130;

// The switch has no default, so a compiler can warn when an enumerator is left without a label.
// The nothing case leaves the switch and shares the last return with any value outside the
// enumeration.
QString actionLabel(CriticalAction action) {
    switch (action) {
    case CriticalAction::suspend:
        return BatteryWarningsView::tr("Suspend");
    case CriticalAction::hibernate:
        return BatteryWarningsView::tr("Hibernate");
    case CriticalAction::hybridSleep:
        return BatteryWarningsView::tr("Hybrid sleep");
    case CriticalAction::powerOff:
        return BatteryWarningsView::tr("Power off");
    case CriticalAction::nothing:
        break;
    }
    return BatteryWarningsView::tr("Do nothing");
}

// What the system's power service decides, for the note that stands in the action's place.
QString systemNoteText(std::optional<CriticalAction> action) {
    // An action the policy does not report is treated like nothing: both reach the last text,
    // which names no outcome.
    switch (action.value_or(CriticalAction::nothing)) {
    case CriticalAction::suspend:
        return BatteryWarningsView::tr("While it runs, the system's power service decides the "
                                       "levels, and suspends the computer when the battery is "
                                       "nearly empty.");
    case CriticalAction::hibernate:
        return BatteryWarningsView::tr("While it runs, the system's power service decides the "
                                       "levels, and hibernates the computer when the battery is "
                                       "nearly empty.");
    case CriticalAction::hybridSleep:
        return BatteryWarningsView::tr("While it runs, the system's power service decides the "
                                       "levels, and puts the computer to sleep when the battery "
                                       "is nearly empty.");
    case CriticalAction::powerOff:
        return BatteryWarningsView::tr("While it runs, the system's power service decides the "
                                       "levels, and powers the computer off when the battery is "
                                       "nearly empty.");
    case CriticalAction::nothing:
        break;
    }
    return BatteryWarningsView::tr("While it runs, the system's power service decides the levels, "
                                   "and what happens when the battery is nearly empty.");
}

QLabel* rowLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(TextStyles::settingsFontRegular13());
    label->setFixedWidth(LABEL_WIDTH);
    return label;
}

// Starts empty; the caller sets the text. Word wrap lets the long sentences break instead of
// widening the section.
SecondaryTextLabel* note(QWidget* parent) {
    auto* label = new SecondaryTextLabel(QString(), TextStyles::settingsFontRegular12(), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

BatteryWarningsView::BatteryWarningsView(PreferenceSuite& defaults, const PowerServices& power,
                                         QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , defaults_(defaults)
    , power_(power) {
    // The cast is unchecked and relies on the QVBoxLayout handed to the base class in the
    // initialiser list.
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(10);
    stack->addItem(sectionTitleStyle(tr("Warnings"), *this));

    notifyToggle_ = new QCheckBox(tr("Notify when the battery is low"), this);
    notifyToggle_->setFont(TextStyles::settingsFontRegular13());
    stack->addWidget(notifyToggle_);
    desktopNote_ = note(this);
    desktopNote_->setText(tr("Your desktop already warns when the battery is low."));
    stack->addWidget(desktopNote_);

    lowLevel_ = addLevel(tr("Low level"), stack);
    criticalLevel_ = addLevel(tr("Critical level"), stack);
    // Only the low level has a fixed range. The upper bound of the critical level follows the low
    // level, so showStored sets it each time.
    lowLevel_->setRange(int(BatteryWarningSettings::LOWEST_LEVEL),
                        int(BatteryWarningSettings::HIGHEST_LOW_LEVEL));

    // Label and list share one container, so that showPolicy can hide them together.
    actionRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(actionRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* actionLabelView = rowLabel(tr("When critically low"), actionRow_);
    row->addWidget(actionLabelView);
    action_ = new QComboBox(actionRow_);
    action_->setFont(TextStyles::settingsFontRegular13());
    action_->setAccessibleName(tr("When critically low"));
    actionLabelView->setBuddy(action_);
    row->addWidget(action_);
    row->addStretch(1);
    stack->addWidget(actionRow_);
    systemNote_ = note(this);
    stack->addWidget(systemNote_);

    chargedToggle_ = new QCheckBox(tr("Notify when the battery is fully charged"), this);
    chargedToggle_->setFont(TextStyles::settingsFontRegular13());
    stack->addWidget(chargedToggle_);

    // The controls are filled before they are connected. At this first call the action list is
    // still empty, so showStored does not find the stored action and has showActions fill the
    // list.
    showStored();
    showPolicy();
    showActions();

    // toggled, not clicked: assistive technologies toggle a check box without clicking it.
    connect(notifyToggle_, &QCheckBox::toggled, this,
            [this](bool on) { defaults_.write(PreferenceKeys::lowBatteryNotifications, on); });
    connect(chargedToggle_, &QCheckBox::toggled, this,
            [this](bool on) { defaults_.write(PreferenceKeys::fullyChargedNotification, on); });
    connect(lowLevel_, &QSpinBox::valueChanged, this,
            [this](int value) { defaults_.write(PreferenceKeys::lowBatteryLevel, qint64(value)); });
    connect(criticalLevel_, &QSpinBox::valueChanged, this, [this](int value) {
        defaults_.write(PreferenceKeys::criticalBatteryLevel, qint64(value));
    });
    // activated is emitted for a choice the user makes, not when code moves the index. The item's
    // data is written, not its label, so the stored value does not depend on the language.
    connect(action_, &QComboBox::activated, this, [this](int index) {
        defaults_.write(PreferenceKeys::criticalBatteryAction, action_->itemData(index).toString());
    });
    // One signal covers the whole suite, so the key is compared with the five that this section
    // shows; other keys cause no redraw. All five lead to the same full refresh, so the first
    // match ends the search.
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        for (const char* name :
             {PreferenceKeys::lowBatteryNotifications.name, PreferenceKeys::lowBatteryLevel.name,
              PreferenceKeys::criticalBatteryLevel.name, PreferenceKeys::criticalBatteryAction.name,
              PreferenceKeys::fullyChargedNotification.name}) {
            if (key == QLatin1String(name)) {
                showStored();
                return;
            }
        }
    });
    // Whether the manager runs feeds into the state of the notify switch and decides whether the
    // desktop note is visible; showStored handles both.
    connect(&power_.powerManager, &DesktopPowerManager::runningChanged, this,
            &BatteryWarningsView::showStored);
    connect(&power_.policy, &SystemPowerPolicy::changed, this, &BatteryWarningsView::showPolicy);
    // Connected before the refresh below, so that an answer is caught even if it arrives during
    // that call.
    connect(&power_.actions, &PowerActions::availableChanged, this,
            &BatteryWarningsView::showActions);
    // The system is asked afresh each time the section is built: what it allows may change.
    power_.actions.refreshAvailable();
}

// Adds a row with a label and a percent box and returns the box, leaving its range to the caller.
// The row is also recorded in levelRows_, through which showPolicy hides label and box together.
// rows must be a QBoxLayout, because it is cast without a check.
QSpinBox* BatteryWarningsView::addLevel(const QString& label, QLayout* rows) {
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QLabel* labelView = rowLabel(label, rowWidget);
    row->addWidget(labelView);
    auto* level = new QSpinBox(rowWidget);
    level->setFont(TextStyles::settingsFontRegular13());
    level->setSuffix(QStringLiteral("%"));
    level->setAccessibleName(label);
    // Stored when the user is done typing, not at each digit ("1" on the way to "15").
    level->setKeyboardTracking(false);
    labelView->setBuddy(level);
    row->addWidget(level);
    row->addStretch(1);
    static_cast<QBoxLayout*>(rows)->addWidget(rowWidget);
    levelRows_.append(rowWidget);
    return level;
}

void BatteryWarningsView::showStored() {
    const BatteryWarningSettings settings(defaults_);
    const bool desktopWarns = power_.powerManager.isRunning();
    {
        // Without the blocker, setChecked could emit toggled, and the connected lambda would store
        // a mere default as if the user had chosen it. Each blocker in this method serves the same
        // end.
        const QSignalBlocker quiet(notifyToggle_);
        notifyToggle_->setChecked(settings.notifies(desktopWarns));
    }
    desktopNote_->setVisible(desktopWarns);
    {
        const QSignalBlocker quiet(chargedToggle_);
        chargedToggle_->setChecked(settings.notifiesWhenCharged());
    }
    {
        const QSignalBlocker quiet(lowLevel_);
        lowLevel_->setValue(int(settings.lowLevel()));
    }
    {
        const QSignalBlocker quiet(criticalLevel_);
        // The critical level may not exceed the low level. If the low level drops to 15 while this
        // box shows 20, setRange pulls the box down to 15, silently thanks to the blocker. The
        // range must come before the value: if the low level rises from 10 to 20 and the critical
        // level is 15, setValue under the old range would stop at 10.
        criticalLevel_->setRange(int(BatteryWarningSettings::LOWEST_LEVEL),
                                 int(settings.lowLevel()));
        criticalLevel_->setValue(int(settings.criticalLevel()));
    }
    const QSignalBlocker quiet(action_);
    const int index = action_->findData(rawValue(settings.criticalAction()));
    // findData gives -1 when the stored action is not in the list, as when it was changed
    // elsewhere to one the system does not allow. showActions then rebuilds the list around the
    // stored action and selects it. Its own blocker restores the blocked state it found, so the
    // list stays quiet until this method returns.
    if (index < 0) {
        showActions();
    } else {
        action_->setCurrentIndex(index);
    }
}

void BatteryWarningsView::showPolicy() {
    // A warning level reported by the policy is the sign that the system's service is in charge;
    // without one, the rows are shown and the note is hidden.
    const bool systemDecides = power_.policy.warningLevel().has_value();
    // The levels and the action are the service's then: a note says so in their place.
    for (QWidget* row : levelRows_) {
        row->setVisible(!systemDecides);
    }
    actionRow_->setVisible(!systemDecides);
    systemNote_->setVisible(systemDecides);
    systemNote_->setText(systemNoteText(power_.policy.criticalAction()));
}

void BatteryWarningsView::showActions() {
    const CriticalAction stored = BatteryWarningSettings(defaults_).criticalAction();
    const QList<CriticalAction> available = power_.actions.available();
    const QSignalBlocker quiet(action_);
    // Clearing loses the selection, and the first item added becomes current by itself, so the
    // stored action has to be selected again at the end. The order of the list is that of
    // choosableCriticalActions, not that of the system's answer.
    action_->clear();
    for (const CriticalAction action : choosableCriticalActions) {
        // The stored choice stays in the list even when the system no longer allows it, so that
        // the list never shows a choice the user did not make.
        if (action == CriticalAction::nothing || action == stored || available.contains(action)) {
            // The raw value travels as item data: findData looks it up, and the activated handler
            // stores it. With hibernate stored and only suspend available, the list offers, of the
            // choosable actions, suspend, hibernate and nothing.
            action_->addItem(actionLabel(action), rawValue(action));
        }
    }
    action_->setCurrentIndex(action_->findData(rawValue(stored)));
}
