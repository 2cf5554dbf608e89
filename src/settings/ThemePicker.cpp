/*
 * Keeps a row of exclusive segments and the stored theme in step in both directions. A segment
 * turned on goes through idToggled to choose(), which stores the theme and then applies it. A
 * change of the stored value, reported by the suite, goes through showStored() to the segments and
 * applies nothing. The picker holds no copy of the theme: selectedScheme() reads the preference
 * each time.
 */
#include "ThemePicker.h"

#include "PreferenceKeys.h"
#include "PreferenceSuite.h"
#include "SectionTitleView.h"
#include "SegmentButton.h"
#include "TextStyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The scheme's name in the user's language; the stored value stays the English one.
QString schemeLabel(AppColorScheme scheme) {
    // A new scheme needs a case here, as getting past the switch is undefined behaviour.
    switch (scheme) {
    case AppColorScheme::system:
        return QCoreApplication::translate("ThemePicker", "System");
    case AppColorScheme::light:
        return QCoreApplication::translate("ThemePicker", "Light");
    case AppColorScheme::dark:
        return QCoreApplication::translate("ThemePicker", "Dark");
    }
    Q_UNREACHABLE();
}
} // namespace

ThemePicker::ThemePicker(PreferenceSuite& defaults, Apply apply, QWidget* parent)
    : MakeBackgroundRectangle(new QVBoxLayout, parent)
    , defaults_(defaults)
    , apply_(std::move(apply)) {
    auto* stack = static_cast<QVBoxLayout*>(layout());
    stack->setSpacing(10);
    stack->addItem(sectionTitleStyle(tr("Color theme"), *this));

    picker_ = new QWidget(this);
    picker_->setMaximumWidth(MAXIMUM_PICKER_WIDTH);
    auto* row = new QHBoxLayout(picker_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* label = new QLabel(tr("Pick a theme"), picker_);
    label->setFont(TextStyles::settingsFontRegular13());
    row->addWidget(label);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    segments_ = new QButtonGroup(this);
    segments_->setExclusive(true);
    for (std::size_t index = 0; index < allAppColorSchemes.size(); ++index) {
        const AppColorScheme scheme = allAppColorSchemes[index];
        // Of three schemes, index 0 is first, 1 is middle and 2, where index + 1 equals the size,
        // is last.
        const auto position = index == 0 ? SegmentButton::Position::first
                              : index + 1 == allAppColorSchemes.size()
                                  ? SegmentButton::Position::last
                                  : SegmentButton::Position::middle;
        auto* segment = new SegmentButton(schemeLabel(scheme), position, picker_);
        segment->setAccessibleDescription(tr("Pick a theme"));
        // The id is the index in allAppColorSchemes. The toggle handler turns it back into a
        // scheme through that array, while segment() casts the scheme's enum value to an id, so
        // the array has to list the schemes in the order of their enum values, counted from 0.
        segments_->addButton(segment, static_cast<int>(index));
        bar->addWidget(segment);
    }
    row->addLayout(bar, 1);
    label->setBuddy(segments_->button(0));
    stack->addWidget(picker_, 0, Qt::AlignLeading);

    showStored();
    // idToggled, not idClicked: assistive technologies toggle a radio button without clicking
    // it. A segment that is already checked cannot be toggled, so it never gets here.
    connect(segments_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // One change in an exclusive group reports two toggles, false for the segment turned off
        // and true for the one turned on; only the second is a choice.
        if (checked) {
            choose(allAppColorSchemes.at(static_cast<std::size_t>(id)));
        }
    });
    connect(&defaults_, &PreferenceSuite::changed, this, [this](const QString& key) {
        if (key == QLatin1String(PreferenceKeys::appColor.name)) {
            showStored();
        }
    });
}

AppColorScheme ThemePicker::selectedScheme() const {
    const std::optional<QString> stored = defaults_.read(PreferenceKeys::appColor);
    return stored ? appColorSchemeFromRawValue(*stored).value_or(AppColorScheme::system)
                  : AppColorScheme::system;
}

SegmentButton* ThemePicker::segment(AppColorScheme scheme) const {
    return static_cast<SegmentButton*>(segments_->button(static_cast<int>(scheme)));
}

void ThemePicker::showStored() {
    // Blocks the group and not the segments: the check mark still moves and the old segment is
    // still unchecked, but idToggled is not sent, so showing a stored value does not reach
    // choose().
    const QSignalBlocker quiet(segments_);
    segment(selectedScheme())->setChecked(true);
}

void ThemePicker::choose(AppColorScheme scheme) {
    if (scheme == selectedScheme()) {
        return;
    }
    // Stored before it is applied, so that anything apply_ runs finds the new theme in the
    // preferences. With an empty apply_, the choice is only stored.
    defaults_.write(PreferenceKeys::appColor, rawValue(scheme));
    if (apply_) {
        apply_(scheme);
    }
}
