/*
 * Keeps the icon choice for each battery state, the last release run and the item's width in a
 * preference suite, and signals when they are written. The fallback icons live only in memory, and
 * the getters of the choices use them when the suite has no readable value. Such a getter then
 * stores the fallback, so reading can write and emit. Construction relies on this order: fallbacks
 * first, then the check of the stored choices, then the release.
 */
#include "SettingsData.h"

#include "BundleInfo.h"
#include "ChargedIconsAvailable.h"
#include "ChargingIconsAvailable.h"
#include "DischargingIconsAvailable.h"
#include "Logger.h"
#include "PreferenceKeys.h"
#include "PreferenceSuite.h"

#include <algorithm>

namespace {

// A linear search; an empty list offers nothing.
bool offered(const std::vector<Icon>& list, Icon icon) {
    return std::find(list.begin(), list.end(), icon) != list.end();
}

} // namespace

// The fallbacks come from the front of each list, so no list may be empty. They must be set before
// the body runs, because the getters called there fall back on them.
SettingsData::SettingsData(PreferenceSuite& defaults, Logger& logger, QString runningRelease,
                           QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , logger_(logger)
    , runningRelease_(std::move(runningRelease))
    , dischargingIconSelectedDefault_(DischargingIconsAvailable::shared().list.front())
    , chargingIconSelectedDefault_(ChargingIconsAvailable::shared().list.front())
    , chargedIconSelectedDefault_(ChargedIconsAvailable::shared().list.front()) {
    // A choice stored by an older release may no longer be offered for its state.
    if (!offered(DischargingIconsAvailable::shared().list, dischargingIconSelected())) {
        setDischargingIconSelected(dischargingIconSelectedDefault_);
    }
    if (!offered(ChargingIconsAvailable::shared().list, chargingIconSelected())) {
        setChargingIconSelected(chargingIconSelectedDefault_);
    }
    if (!offered(ChargedIconsAvailable::shared().list, chargedIconSelected())) {
        setChargedIconSelected(chargedIconSelectedDefault_);
    }

    // Read before the running release is stored, or the old value would be lost to the log. With
    // nothing stored, the getter stores and returns the running release, so the two match and no
    // previous release is logged.
    const QString previousRelease = releaseVersionNumber();
    logger_.info("Current release: %s", qUtf8Printable(runningRelease_));
    if (previousRelease != runningRelease_) {
        logger_.info("Previous release: %s", qUtf8Printable(previousRelease));
        setReleaseVersionNumber(runningRelease_);
    }
    // The width's default of 48 lives with its key and is applied by every read; it is never
    // written to the suite.
}

// Built on the first call, which is therefore when outdated choices are replaced and the release
// is recorded.
SettingsData& SettingsData::shared() {
    static SettingsData settings(PreferenceSuite::shared(),
                                 Logger::shared(LogCategory::preferences),
                                 QString::fromLatin1(BundleInfo::VERSION));
    return settings;
}

// Changes the fallback in memory only; a choice already stored stays as it is. An equal icon emits
// nothing, and the field is set before the signal so that slots read the new value.
void SettingsData::setDefault(Icon& field, Icon icon, Signal changed) {
    if (field == icon) {
        return;
    }
    field = icon;
    Q_EMIT(this->*changed)();
}

void SettingsData::setDischargingIconSelectedDefault(Icon icon) {
    setDefault(dischargingIconSelectedDefault_, icon,
               &SettingsData::dischargingIconSelectedDefaultChanged);
}

void SettingsData::setChargingIconSelectedDefault(Icon icon) {
    setDefault(chargingIconSelectedDefault_, icon,
               &SettingsData::chargingIconSelectedDefaultChanged);
}

void SettingsData::setChargedIconSelectedDefault(Icon icon) {
    setDefault(chargedIconSelectedDefault_, icon, &SettingsData::chargedIconSelectedDefaultChanged);
}

// Missing and undecodable data both end in the fallback being written over them, so the next read
// finds a valid choice. The fallback is returned even if that write fails.
Icon SettingsData::readSelected(const PreferenceKey<QByteArray>& key, Icon fallback,
                                Signal changed) {
    if (const std::optional<QByteArray> data = defaults_.read(key)) {
        if (const std::optional<Icon> icon = decodeIcon(*data)) {
            return *icon;
        }
        logger_.error("Unable to decode key %s", key.name);
    }
    writeSelected(key, fallback, changed);
    return fallback;
}

// Emits even when the icon equals the stored one. If encoding yields no data, the stored value
// stays and no signal is sent.
void SettingsData::writeSelected(const PreferenceKey<QByteArray>& key, Icon icon, Signal changed) {
    const QByteArray data = encodeIcon(icon);
    if (data.isEmpty()) {
        logger_.error("Unable to encode key %s", key.name);
        return;
    }
    defaults_.write(key, data);
    Q_EMIT(this->*changed)();
}

Icon SettingsData::dischargingIconSelected() {
    return readSelected(PreferenceKeys::dischargingIconSelected, dischargingIconSelectedDefault_,
                        &SettingsData::dischargingIconSelectedChanged);
}

Icon SettingsData::chargingIconSelected() {
    return readSelected(PreferenceKeys::chargingIconSelected, chargingIconSelectedDefault_,
                        &SettingsData::chargingIconSelectedChanged);
}

Icon SettingsData::chargedIconSelected() {
    return readSelected(PreferenceKeys::chargedIconSelected, chargedIconSelectedDefault_,
                        &SettingsData::chargedIconSelectedChanged);
}

void SettingsData::setDischargingIconSelected(Icon icon) {
    writeSelected(PreferenceKeys::dischargingIconSelected, icon,
                  &SettingsData::dischargingIconSelectedChanged);
}

void SettingsData::setChargingIconSelected(Icon icon) {
    writeSelected(PreferenceKeys::chargingIconSelected, icon,
                  &SettingsData::chargingIconSelectedChanged);
}

void SettingsData::setChargedIconSelected(Icon icon) {
    writeSelected(PreferenceKeys::chargedIconSelected, icon,
                  &SettingsData::chargedIconSelectedChanged);
}

QString SettingsData::releaseVersionNumber() {
    if (const std::optional<QString> stored =
            defaults_.read(PreferenceKeys::releaseVersionNumber)) {
        return *stored;
    }
    setReleaseVersionNumber(runningRelease_);
    return runningRelease_;
}

void SettingsData::setReleaseVersionNumber(const QString& release) {
    defaults_.write(PreferenceKeys::releaseVersionNumber, release);
    Q_EMIT releaseVersionNumberChanged();
}

float SettingsData::statusItemWidth() const {
    // Dereferenced unchecked: this relies on the key's default filling in for a missing value.
    return *defaults_.read(PreferenceKeys::statusItemWidth);
}

void SettingsData::setStatusItemWidth(float width) {
    defaults_.write(PreferenceKeys::statusItemWidth, width);
    Q_EMIT statusItemWidthChanged();
}
