#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFont>
#include <QObject>
#include <optional>

// The desktop's interface font as GNOME sets it (org.gnome.desktop.interface font-name, "Cantarell
// 11"), read from the XDG settings portal and followed through SettingChanged: the font GNOME
// Shell's panel draws its texts in. Qt's own idea of the desktop's font is another one wherever Qt
// has no platform theme of GNOME's.
class PortalInterfaceFont final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* INTERFACE_NAMESPACE = "org.gnome.desktop.interface";
    static constexpr const char* FONT_NAME_KEY = "font-name";
    static constexpr int CALL_TIMEOUT_MS = 2000;

    explicit PortalInterfaceFont(QDBusConnection sessionBus, QObject* parent = nullptr);

    // Absent without a portal, or where it has no usable font name.
    const std::optional<QFont>& font() const { return font_; }

    // The font of a Pango font description ("Noto Sans Bold Italic 10.5", "Cantarell, Sans 11"):
    // its first family, its weight and style, and its size in points as pixels at 96 dots per
    // inch; absent when it names no family or no size.
    static std::optional<QFont> fontFromDescription(const QString& description);

Q_SIGNALS:
    void fontChanged();

private Q_SLOTS:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& method);
    void take(const QVariant& value);

    QDBusConnection bus_;
    std::optional<QFont> font_;
};
