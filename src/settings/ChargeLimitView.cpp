/*
 * Shows what a ChargeLimitProvider knows and passes the user's choices back to it. Edits go
 * straight to the provider's setters, and its changed signal runs showState, which redraws the
 * whole section from the provider. The limit in force and the user's chosen levels are separate:
 * the status line reports the former, the level boxes show the latter.
 */
#include "ChargeLimitView.h"

#include "ChargeLimitProvider.h"
#include "SecondaryTextLabel.h"
#include "SectionTitleView.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The single step guides the arrows only; a typed 83 is accepted as it is. That is why the
// handlers round to a multiple of STEP before passing a level on.
QSpinBox* percentBox(int lowest, int highest, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(lowest, highest);
    box->setSingleStep(ChargeLimitView::STEP);
    box->setSuffix(QStringLiteral(" %"));
    box->setFont(TextStyles::settingsFontRegular13());
    // A value is asked of the system once it is chosen, not at each step of the arrows' typing.
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

ChargeLimitView::ChargeLimitView(ChargeLimitProvider& chargeLimit, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , chargeLimit_(chargeLimit) {
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(8);
    stack->addItem(sectionTitleStyle(tr("Charge limit"), *this));

    limit_ = new QCheckBox(tr("Limit charging"), this);
    limit_->setFont(TextStyles::settingsFontRegular13());
    stack->addWidget(limit_);

    // The level controls share a container, so that showState can hide them all at once where
    // UPower sets the levels.
    levels_ = new QWidget(this);
    auto* grid = new QGridLayout(levels_);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* endLabel = new QLabel(tr("Stop charging at"), levels_);
    endLabel->setFont(TextStyles::settingsFontRegular13());
    end_ = percentBox(LOWEST_END, 100, levels_);
    end_->setAccessibleName(tr("Stop charging at"));
    endLabel->setBuddy(end_);
    startToggle_ = new QCheckBox(tr("Start again only below"), levels_);
    startToggle_->setFont(TextStyles::settingsFontRegular13());
    // This upper bound of 95 is only the starting one; showState lowers it to stay a step below
    // the chosen end.
    start_ = percentBox(LOWEST_START, 100 - STEP, levels_);
    start_->setAccessibleName(tr("Start again only below"));
    grid->addWidget(endLabel, 0, 0);
    grid->addWidget(end_, 0, 1);
    grid->addWidget(startToggle_, 1, 0);
    grid->addWidget(start_, 1, 1);
    // The empty third column takes the spare width, which keeps the boxes close to their labels.
    grid->setColumnStretch(2, 1);
    stack->addWidget(levels_);

    state_ = new SecondaryTextLabel(QString(), TextStyles::settingsFontRegular12(), this);
    note_ = new SecondaryTextLabel(QString(), TextStyles::settingsFontRegular12(), this);
    message_ = new SecondaryTextLabel(QString(), TextStyles::settingsFontRegular12(), this);
    for (QLabel* label : {state_, note_, message_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        stack->addWidget(label);
    }

    auto* buttons = new QHBoxLayout;
    fullOnce_ = new QPushButton(tr("Charge to 100 % once"), this);
    applyAgain_ = new QPushButton(tr("Apply again"), this);
    buttons->addWidget(fullOnce_);
    buttons->addWidget(applyAgain_);
    buttons->addStretch(1);
    stack->addLayout(buttons);

    // toggled, not clicked: assistive technologies toggle a check box without clicking it.
    connect(limit_, &QCheckBox::toggled, this,
            [this](bool on) { chargeLimit_.setLimitChosen(on); });
    // A typed 83 becomes 83 - 3 = 80; a multiple of five passes unchanged.
    connect(end_, &QSpinBox::valueChanged, this, [this](int end) {
        // The nearest five below: the firmware is asked for what the user sees.
        chargeLimit_.setChosenEnd(end - end % STEP);
    });
    // The switch and the box together make up one optional level, so both signals lead to
    // chooseStart, which reads the two widgets itself.
    connect(startToggle_, &QCheckBox::toggled, this, &ChargeLimitView::chooseStart);
    connect(start_, &QSpinBox::valueChanged, this, &ChargeLimitView::chooseStart);
    connect(fullOnce_, &QPushButton::clicked, &chargeLimit_,
            &ChargeLimitProvider::chargeToFullOnce);
    connect(applyAgain_, &QPushButton::clicked, &chargeLimit_, &ChargeLimitProvider::applyAgain);
    connect(&chargeLimit_, &ChargeLimitProvider::changed, this, &ChargeLimitView::showState);
    showState();
}

// An unticked switch asks for no start level at all, whatever the box holds. A ticked one sends
// the box's value rounded down to a multiple of STEP, so 78 becomes 75.
void ChargeLimitView::chooseStart() {
    chargeLimit_.setChosenStart(startToggle_->isChecked()
                                    ? std::optional(start_->value() - start_->value() % STEP)
                                    : std::nullopt);
}

QString ChargeLimitView::stateText() const {
    return state_->text();
}

QString ChargeLimitView::messageText() const {
    return message_->text();
}

QString ChargeLimitView::noteText() const {
    return note_->text();
}

void ChargeLimitView::showState() {
    const ChargeLimitState& state = chargeLimit_.state();
    const bool supported = state.supported();
    const bool upower = state.authority == ChargeLimitAuthority::upower;
    const QString unavailable = chargeLimit_.unavailableReason();
    // One condition for all the controls that change something: a supported battery, no reason
    // against it, and no request still under way.
    const bool settable = supported && unavailable.isEmpty() && !chargeLimit_.isBusy();
    for (QWidget* widget : std::initializer_list<QWidget*>{limit_, levels_, state_, fullOnce_}) {
        widget->setVisible(supported);
    }
    // Overrides what the loop above set for levels_, so it has to come after it.
    levels_->setVisible(supported && !upower);
    startToggle_->setVisible(state.hasStart);
    start_->setVisible(state.hasStart);

    {
        // The provider's values are put into the controls here; without the blockers, each change
        // would go back to the provider as a new request.
        const QSignalBlocker quietLimit(limit_);
        const QSignalBlocker quietEnd(end_);
        const QSignalBlocker quietToggle(startToggle_);
        const QSignalBlocker quietStart(start_);
        // UPower's switch shows UPower's state; the kernel's, the user's choice.
        limit_->setChecked(upower ? state.enabled : chargeLimit_.isLimitChosen());
        end_->setValue(chargeLimit_.chosenEnd());
        const std::optional<int> start = chargeLimit_.chosenStart();
        startToggle_->setChecked(start.has_value());
        // The maximum is set before the value, which would otherwise be held to the old one. With
        // an end of 80 the start may reach 75, with 50 it may reach 45; std::max keeps the maximum
        // from falling below the box's minimum of 40.
        start_->setMaximum(std::max(LOWEST_START, chargeLimit_.chosenEnd() - STEP));
        // Without a chosen start, the box holds a suggestion at a fixed distance below the end. It
        // is disabled then, but it is the value chooseStart sends once the user ticks the switch.
        start_->setValue(
            start.value_or(chargeLimit_.chosenEnd() - ChargeLimitProvider::START_BELOW_END));
    }
    limit_->setEnabled(settable);
    end_->setEnabled(settable);
    startToggle_->setEnabled(settable);
    // Reads the switch after it was updated above, so the box follows the provider's present
    // choice.
    start_->setEnabled(settable && startToggle_->isChecked());

    QString now;
    if (!supported) {
        now.clear();
    } else if (state.limiting()) {
        // These levels come from the reported state, not from the user's choice. An end of 80 and
        // a start of 75 read "stops at 80 % and starts again below 75 %". Reading end relies on
        // limiting() being true only when an end is set.
        now = state.start ? tr("Now: charging stops at %1 % and starts again below %2 %.")
                                .arg(*state.end)
                                .arg(*state.start)
                          : tr("Now: charging stops at %1 %.").arg(*state.end);
    } else {
        now = tr("Now: the battery charges to 100 %.");
    }
    // A behaviour other than "auto" is added to the sentence as the system spells it,
    // untranslated.
    if (supported && !state.behaviour.isEmpty() && state.behaviour != QLatin1String("auto")) {
        now +=
            QLatin1Char(' ') + tr("The battery's charging is set to \"%1\".").arg(state.behaviour);
    }
    state_->setText(now);

    QString note;
    // One note at a time: the first condition that holds wins. A reason why nothing can be changed
    // thus hides the notes after it, and a forgotten limit is mentioned even while a request is
    // pending.
    if (!supported) {
        note = tr("This battery does not offer a charge limit.");
    } else if (!unavailable.isEmpty()) {
        note = unavailable;
    } else if (chargeLimit_.isForgotten()) {
        note = tr("The firmware forgot the charge limit of %1 % when the computer started.")
                   .arg(chargeLimit_.chosenEnd());
    } else if (chargeLimit_.isChargingToFullOnce()) {
        note = tr("Charging to 100 % once: the limit returns when the battery is full.");
    } else if (upower) {
        note = state.start && state.end
                   ? tr("UPower sets the levels from the system's hardware database: charging "
                        "stops at %1 % and starts again below %2 %.")
                         .arg(*state.end)
                         .arg(*state.start)
                   : tr("UPower sets the levels from the system's hardware database.");
    } else if (chargeLimit_.isBusy()) {
        note = tr("Waiting for the system to authorise the change…");
    }
    note_->setText(note);
    // An empty note is hidden, so that it leaves no gap in the layout.
    note_->setVisible(!note.isEmpty());

    message_->setText(chargeLimit_.lastMessage());
    message_->setVisible(supported && !chargeLimit_.lastMessage().isEmpty());

    // Offered only while a limit is in force that can be lifted, and not again while such a charge
    // is already under way.
    fullOnce_->setEnabled(settable && state.limiting() && !chargeLimit_.isChargingToFullOnce());
    // Appears only after the firmware forgot the limit; while the request is being handled, it
    // stays visible but disabled.
    applyAgain_->setVisible(supported && chargeLimit_.isForgotten());
    applyAgain_->setEnabled(settable);
}
