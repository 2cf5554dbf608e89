#pragma once

#include "DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QPalette>
#include <functional>
#include <optional>

class Logger;

// The desktop's appearance from the XDG settings portal's org.freedesktop.appearance
// color-scheme, followed through SettingChanged. Where there is no portal, or the desktop states
// no preference, the lightness of the palette's window colour decides.
class PortalDesktopAppearance final : public DesktopAppearance {
    Q_OBJECT

public:
    static constexpr const char* PORTAL_SERVICE = "org.freedesktop.portal.Desktop";
    static constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
    static constexpr const char* SETTINGS_INTERFACE = "org.freedesktop.portal.Settings";
    static constexpr const char* APPEARANCE_NAMESPACE = "org.freedesktop.appearance";
    static constexpr const char* COLOR_SCHEME_KEY = "color-scheme";
    static constexpr int CALL_TIMEOUT_MS = 2000;

    // The portal's values, in its order.
    enum class ColorScheme { noPreference, preferDark, preferLight };

    using PaletteSource = std::function<QPalette()>;

    // The palette source defaults to the application palette, which is the platform's own as long
    // as the program follows the desktop.
    PortalDesktopAppearance(QDBusConnection sessionBus, Logger& logger,
                            PaletteSource palette = defaultPalette, QObject* parent = nullptr);

    bool isDark() const override { return dark_; }
    // What the portal said last; absent without a portal or a usable answer.
    std::optional<ColorScheme> portalColorScheme() const { return portalScheme_; }

    static QPalette defaultPalette();

    // The scheme in a reply of Read or ReadOne, or in a SettingChanged value, however deeply
    // wrapped in variants; absent when it is not one of the portal's values.
    static std::optional<ColorScheme> colorSchemeFromValue(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& method);
    void takeValue(const QVariant& value);
    void reevaluate();
    bool paletteIsDark() const;

    QDBusConnection bus_;
    Logger& logger_;
    PaletteSource palette_;
    std::optional<ColorScheme> portalScheme_;
    bool dark_ = false;
};
