/*
 * Builds the card for one charging state and keeps its check boxes, icon button and preview in
 * step with the stored show keys. The preferences are the single source of truth: a toggle goes
 * through changed(), which refuses to leave all elements off, writes the key and calls
 * showStored() to bring the widgets back in line with what is stored. A change of one of these
 * keys made elsewhere arrives through the preferences' signal and ends in showStored() too. Ticks
 * set from code are made with the box's signals blocked, so they don't come back as if the user
 * had made them.
 */
#include "SettingsMBISectionView.h"

#include "ChooseIconButtonView.h"
#include "PreferenceSuite.h"
#include "ScaleTextEffect.h"
#include "SecondaryTextLabel.h"
#include "SectionTitleView.h"
#include "SettingsData.h"
#include "SettingsMBISelectedMockupView.h"
#include "TextStyles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetItem>

namespace {

// Lays a widget out like its neighbours, then draws it lower by a few points without moving
// anything else.
class DroppedItem : public QWidgetItem {
public:
    DroppedItem(QWidget* widget, int drop) : QWidgetItem(widget), drop_(drop) {}
    void setGeometry(const QRect& rect) override {
        // Only the widget gets the shifted rectangle. The size the layout reserves is unchanged,
        // so the row and its neighbours stay where they are.
        QWidgetItem::setGeometry(rect.translated(0, drop_));
    }

private:
    int drop_;
};

} // namespace

// The keys are held by reference and pointer, not copied, so they must outlive the section, as
// must the settings whose preferences it reads. defaults_ has to be set before the body runs,
// because the icon button and the preview are created with values read from it.
SettingsMBISectionView::SettingsMBISectionView(BatteryChargingStatus status, ShowKeys keys,
                                               SettingsData& settings, BatteryData& battery,
                                               StatusItem* statusItem, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , status_(status)
    , keys_(keys)
    , defaults_(settings.defaults()) {
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(SPACING);
    stack->addItem(sectionTitleStyle(title(status_), *this));

    auto* body = new QVBoxLayout;
    body->setSpacing(SPACING);
    explanation_ = new QLabel(explanationText(status_), this);
    explanation_->setFont(TextStyles::settingsFontRegular12());
    explanation_->setWordWrap(true);
    explanation_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    explanation_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    body->addWidget(explanation_);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* controls = new QVBoxLayout;
    controls->setSpacing(CONTROLS_SPACING);
    const auto makeBox = [this](const QString& text) {
        auto* box = new QCheckBox(text, this);
        box->setFont(TextStyles::settingsFontRegular13());
        // The three sections have boxes of the same names; the description says whose they are.
        box->setAccessibleDescription(title(status_));
        return box;
    };
    iconBox_ = makeBox(tr("Show icon"));
    chooseIconButton_ = new ChooseIconButtonView(showIcon(), status_, settings, battery, this);
    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(ICON_ROW_SPACING);
    iconRow->addWidget(iconBox_, 0, Qt::AlignBottom);
    auto* dropped = new DroppedItem(chooseIconButton_, CHOOSE_BUTTON_DROP);
    dropped->setAlignment(Qt::AlignBottom);
    iconRow->addItem(dropped);
    iconRow->addStretch(1);
    controls->addLayout(iconRow);
    chargeBox_ = makeBox(tr("Show charge %"));
    controls->addWidget(chargeBox_);
    // Without a time key no box is made and timeBox_ stays null, which the code below has to allow
    // for.
    if (keys_.time != nullptr) {
        timeBox_ = makeBox(status_ == BatteryChargingStatus::discharging ? tr("Show time to empty")
                                                                         : tr("Show time to full"));
        controls->addWidget(timeBox_);
    }
    note_ = new SecondaryTextLabel(tr("At least one element must be selected"),
                                   TextStyles::settingsFontRegular10(), this);
    noteEffect_ = new ScaleTextEffect(note_);
    note_->setGraphicsEffect(noteEffect_);
    controls->addWidget(note_);
    row->addLayout(controls);

    auto* previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(4);
    previewColumn->setContentsMargins(PREVIEW_LEADING_PADDING, 0, 0, 0);
    // Created with the stored ticks, so the showStored() at the end of the constructor finds
    // nothing to change here and causes no second build.
    preview_ = new SettingsMBISelectedMockupView(showIcon(), showCharge(), showTime(), status_,
                                                 settings, battery, statusItem, this);
    preview_->setAccessibleName(preview_->caption());
    caption_ =
        new SecondaryTextLabel(preview_->caption(), TextStyles::settingsFontRegular8(), this);
    // The preview sets its first caption while it is being constructed, before anything can be
    // connected to it. That is why the name and the label above are filled by hand and only later
    // changes come through here.
    connect(preview_, &SettingsMBISelectedMockupView::captionChanged, this,
            [this](const QString& caption) {
                preview_->setAccessibleName(caption);
                caption_->setText(caption);
            });
    previewColumn->addStretch(1);
    previewColumn->addWidget(preview_, 0, Qt::AlignLeading);
    previewColumn->addWidget(caption_, 0, Qt::AlignLeading);
    previewColumn->addStretch(1);
    row->addLayout(previewColumn, 1);
    body->addLayout(row);
    stack->addLayout(body);

    // The boxes start unticked and take their stored state before toggled is connected, so opening
    // the page writes nothing.
    showStored();
    // toggled, not clicked: assistive technologies toggle a check box without clicking it.
    connect(iconBox_, &QCheckBox::toggled, this,
            [this](bool value) { changed(Element::icon, value); });
    connect(chargeBox_, &QCheckBox::toggled, this,
            [this](bool value) { changed(Element::charge, value); });
    if (timeBox_ != nullptr) {
        connect(timeBox_, &QCheckBox::toggled, this,
                [this](bool value) { changed(Element::time, value); });
    }
    // Any writer of the keys, this page included, is followed.
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        // The time entry is null in the fully charged section and is skipped. Keys of other
        // sections or settings match none of the names and are ignored.
        for (const PreferenceKey<bool>* show : {&keys_.icon, &keys_.charge, keys_.time}) {
            if (show != nullptr && key == QLatin1String(show->name)) {
                showStored();
                return;
            }
        }
    });
}

QString SettingsMBISectionView::title(BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return tr("When discharging");
    case BatteryChargingStatus::charging:
        return tr("When charging");
    // Any state other than the two above is treated as fully charged, here and in the explanation.
    default:
        return tr("When fully charged");
    }
}

QString SettingsMBISectionView::explanationText(BatteryChargingStatus status) {
    switch (status) {
    case BatteryChargingStatus::discharging:
        return tr("Choose menu bar icon appearance when power adapter is disconnected and battery "
                  "is discharging.");
    case BatteryChargingStatus::charging:
        return tr("Choose menu bar icon appearance when power adapter is connected and battery is "
                  "charging.");
    default:
        return tr("Choose menu bar icon appearance when power adapter is connected and battery is "
                  "fully charged.");
    }
}

bool SettingsMBISectionView::showIcon() const {
    return *defaults_.read(keys_.icon);
}

bool SettingsMBISectionView::showCharge() const {
    return *defaults_.read(keys_.charge);
}

bool SettingsMBISectionView::showTime() const {
    // The null test comes first, so a section without a time key answers false and never
    // dereferences it.
    return keys_.time != nullptr && *defaults_.read(*keys_.time);
}

// May return null for the time element, in a section that has no time box.
QCheckBox* SettingsMBISectionView::box(Element element) const {
    switch (element) {
    case Element::icon:
        return iconBox_;
    case Element::charge:
        return chargeBox_;
    case Element::time:
        return timeBox_;
    }
    return nullptr;
}

// Works out what would be ticked after the change, taking the new value for the toggled element
// and the boxes' state for the other two. If only the icon is ticked and the user clears it, all
// three come out false: value becomes true, the box is ticked again, the note is triggered, and
// true is what gets written. Clearing the icon while the charge is ticked is simply stored as
// false.
void SettingsMBISectionView::changed(Element element, bool value) {
    const bool icon = element == Element::icon ? value : iconBox_->isChecked();
    const bool charge = element == Element::charge ? value : chargeBox_->isChecked();
    const bool time =
        element == Element::time ? value : timeBox_ != nullptr && timeBox_->isChecked();
    if (!icon && !charge && !time) {
        value = true;
        {
            // Ticking the box again would otherwise emit toggled and enter this method a second
            // time. The inner scope ends the blocking as soon as the tick is back.
            const QSignalBlocker quiet(box(element));
            box(element)->setChecked(true);
        }
        setMustNoteBeScaled(true);
        // With the section as its context, the timer does nothing if the section is destroyed
        // first.
        QTimer::singleShot(NOTE_RESET_MS, this, [this] { setMustNoteBeScaled(false); });
    }
    switch (element) {
    case Element::icon:
        defaults_.write(keys_.icon, value);
        break;
    case Element::charge:
        defaults_.write(keys_.charge, value);
        break;
    case Element::time:
        // The pointer is set here: this element is only reported by timeBox_, which exists only
        // when there is a time key.
        defaults_.write(*keys_.time, value);
        break;
    }
    showStored();
}

// Safe to call repeatedly: boxes that already agree are left alone, and the preview ignores
// unchanged ticks. This matters because a write from changed() can lead here through the
// preferences' signal as well as through its own call.
void SettingsMBISectionView::showStored() {
    const bool icon = showIcon();
    const bool charge = showCharge();
    const bool time = showTime();
    for (auto [checkBox, ticked] :
         {std::pair{iconBox_, icon}, std::pair{chargeBox_, charge}, std::pair{timeBox_, time}}) {
        if (checkBox != nullptr && checkBox->isChecked() != ticked) {
            // The boxes are updated one after another, so they can pass through a state that was
            // never stored. When the stored choice goes from icon only to charge only, the icon
            // box is cleared while the charge box is still empty; with signals on, changed() would
            // take that for clearing the last element and write the icon back as true.
            const QSignalBlocker quiet(checkBox);
            checkBox->setChecked(ticked);
        }
    }
    chooseIconButton_->setShowButton(icon);
    preview_->setTicks(icon, charge, time);
}

void SettingsMBISectionView::fitExplanation(int cardWidth) {
    // The card is as high as its content, and the explanation's height depends on the width it
    // wraps in; the layout alone would take the height of some other width.
    const int width = cardWidth - 2 * PADDING;
    // QLabel returns a negative height when it has none to give for a width, hence the test for a
    // positive one. Skipping an equal height matters too: fixing the height can resize the card,
    // which calls this method again, and the second pass must settle.
    const int height = explanation_->heightForWidth(width);
    if (height > 0 && height != explanation_->height()) {
        explanation_->setFixedHeight(height);
    }
}

void SettingsMBISectionView::resizeEvent(QResizeEvent* event) {
    MakeBackgroundRectangle::resizeEvent(event);
    fitExplanation(width());
}

void SettingsMBISectionView::setMustNoteBeScaled(bool scaled) {
    mustNoteBeScaled_ = scaled;
    // The flag only records the state for callers; the effect's trigger is what acts on the note.
    noteEffect_->setTrigger(scaled);
}
