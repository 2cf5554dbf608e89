/*
 * Lets the user turn the battery record on or off and clear it, with a confirmation before either
 * destructive step. The stored preference is the source of truth: the check box is set from it by
 * showState, at construction and whenever the preference suite reports that key changed. Turning
 * on writes the preference at once, while turning off and clearing go through ask, which runs the
 * passed action only if its button is pressed.
 */
#include "KeepHistoryView.h"

#include "BatteryHistory.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SecondaryTextLabel.h"
#include "SectionTitleView.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

KeepHistoryView::KeepHistoryView(PreferenceSuite& defaults, BatteryHistory* history,
                                 QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , defaults_(defaults)
    , history_(history) {
    // The cast holds because the constructor gave the base class a QVBoxLayout, which it installed
    // as this widget's layout.
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(10);
    stack->addItem(sectionTitleStyle(tr("Battery history"), *this));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    toggle_ = new QCheckBox(tr("Keep battery history"), this);
    toggle_->setFont(TextStyles::settingsFontRegular13());
    row->addWidget(toggle_, 1);
    auto* clear = new QPushButton(tr("Clear History…"), this);
    clear->setFont(TextStyles::settingsFontRegular12());
    // Keeps Enter in a surrounding dialog from pressing this button as the dialog's default.
    clear->setAutoDefault(false);
    clear_ = clear;
    row->addWidget(clear_);
    stack->addLayout(row);
    auto* note = new SecondaryTextLabel(
        tr("The charge and power of the last 30 days and the battery's health by day, kept on "
           "this computer only."),
        TextStyles::settingsFontRegular10(), this);
    note->setWordWrap(true);
    stack->addWidget(note);
    toggle_->setAccessibleDescription(note->text());

    showState();
    // toggled, not clicked: assistive technologies toggle a check box without clicking it.
    connect(toggle_, &QCheckBox::toggled, this, [this](bool keep) {
        if (keep) {
            defaults_.write(PreferenceKeys::keepBatteryHistory, true);
            return;
        }
        // Shown unchecked only once it is off: asked first.
        showState();
        ask(tr("Turn off battery history?"),
            tr("The battery history kept so far is deleted, and none is kept from now on."),
            tr("Turn Off"), [this] { defaults_.write(PreferenceKeys::keepBatteryHistory, false); });
    });
    connect(clear_, &QAbstractButton::clicked, this, [this] {
        ask(tr("Clear the battery history?"),
            tr("The charge, power and health recorded so far are deleted. A new history starts "
               "at once."),
            tr("Clear"), [this] {
                if (history_ != nullptr) {
                    history_->clear();
                }
            });
    });
    // Also completes a confirmed turn-off: the write leads back here, and only then does the box
    // lose its check.
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        if (key == QLatin1String(PreferenceKeys::keepBatteryHistory.name)) {
            showState();
        }
    });
}

// An unset preference counts as on. With no history the box is unchecked and disabled even if the
// preference is true.
void KeepHistoryView::showState() {
    const bool keep = defaults_.read(PreferenceKeys::keepBatteryHistory).value_or(true);
    // Without the blocker, setChecked would emit toggled and run the handler again, writing the
    // preference or asking a second time.
    const QSignalBlocker quiet(toggle_);
    toggle_->setChecked(keep && history_ != nullptr);
    toggle_->setEnabled(history_ != nullptr);
    clear_->setEnabled(keep && history_ != nullptr);
}

// Returns at once, since open() does not block; the answer arrives later through buttonClicked.
void KeepHistoryView::ask(const QString& title, const QString& text, const QString& action,
                          std::function<void()> confirmed) {
    // At most one question stands at a time. Closing the earlier one counts as Cancel, so its
    // action does not run. The QPointer turns null when a closed box is deleted.
    if (question_) {
        question_->close();
    }
    auto* box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, this);
    box->setInformativeText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton(action, QMessageBox::DestructiveRole);
    QPushButton* no = box->addButton(QMessageBox::Cancel);
    // Enter keeps the record; deleting it takes a deliberate choice.
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    connect(box, &QMessageBox::buttonClicked, this,
            [yes, confirmed = std::move(confirmed)](QAbstractButton* button) {
                if (button == yes) {
                    confirmed();
                }
            });
    question_ = box;
    box->open();
}
