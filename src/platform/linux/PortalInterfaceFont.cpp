/*
 * Keeps the desktop's interface font as the settings portal reports it. An answer to read(), a
 * SettingChanged signal and the loss of the portal all end in take(), which unwraps the value,
 * parses it as a Pango font description and emits fontChanged() only when the result differs. The
 * font stays absent until the first usable answer, and becomes absent again when a later value
 * cannot be parsed.
 */
#include "PortalInterfaceFont.h"

#include "PortalDesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <cmath>

namespace {

// The portal's older Read wraps the value in one variant more than ReadOne does, hence a loop
// instead of a single step. A value that is no variant comes back as it is.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

// A word without a weight leaves the weight alone. Those that are not italic either, such as
// "Condensed", are listed so that they are taken off the description and do not end up in the
// family name.
struct StyleWord {
    const char* word;
    std::optional<QFont::Weight> weight;
    bool italic;
};

// Pango's style words, in the description's order after the families.
constexpr StyleWord STYLE_WORDS[] = {
    {"Thin", QFont::Thin, false},
    {"Ultra-Light", QFont::ExtraLight, false},
    {"Extra-Light", QFont::ExtraLight, false},
    {"Light", QFont::Light, false},
    {"Semi-Light", QFont::Light, false},
    {"Book", QFont::Normal, false},
    {"Regular", QFont::Normal, false},
    {"Normal", QFont::Normal, false},
    {"Medium", QFont::Medium, false},
    {"Semi-Bold", QFont::DemiBold, false},
    {"Demi-Bold", QFont::DemiBold, false},
    {"Bold", QFont::Bold, false},
    {"Ultra-Bold", QFont::ExtraBold, false},
    {"Extra-Bold", QFont::ExtraBold, false},
    {"Heavy", QFont::Black, false},
    {"Black", QFont::Black, false},
    {"Italic", std::nullopt, true},
    {"Oblique", std::nullopt, true},
    {"Roman", std::nullopt, false},
    {"Condensed", std::nullopt, false},
    {"Expanded", std::nullopt, false},
    {"Small-Caps", std::nullopt, false},
};

const StyleWord* styleWord(const QString& word) {
    for (const StyleWord& style : STYLE_WORDS) {
        if (word.compare(QLatin1String(style.word), Qt::CaseInsensitive) == 0) {
            return &style;
        }
    }
    return nullptr;
}

} // namespace

PortalInterfaceFont::PortalInterfaceFont(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent)
    , bus_(std::move(sessionBus)) {
    if (!bus_.isConnected()) {
        return;
    }
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the first read, so that a change made while the answer is on its way is
    // not missed.
    bus_.connect(QLatin1String(PortalDesktopAppearance::PORTAL_SERVICE),
                 QLatin1String(PortalDesktopAppearance::PORTAL_PATH),
                 QLatin1String(PortalDesktopAppearance::SETTINGS_INTERFACE),
                 QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    auto* watcher = new QDBusServiceWatcher(QLatin1String(PortalDesktopAppearance::PORTAL_SERVICE),
                                            bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // When the portal leaves the bus its last font is dropped; when a new owner takes
                // the name the setting is read afresh.
                if (newOwner.isEmpty()) {
                    take(QVariant());
                } else {
                    read(QStringLiteral("ReadOne"));
                }
            });
    read(QStringLiteral("ReadOne"));
}

void PortalInterfaceFont::read(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(PortalDesktopAppearance::PORTAL_SERVICE),
        QLatin1String(PortalDesktopAppearance::PORTAL_PATH),
        QLatin1String(PortalDesktopAppearance::SETTINGS_INTERFACE), method);
    call << QLatin1String(INTERFACE_NAMESPACE) << QLatin1String(FONT_NAME_KEY);
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    // ReadOne is tried first. Only a portal that does not know the method is asked
                    // again with Read, and a failure of Read ends there, so there are at most two
                    // calls.
                    take(reply.arguments().constFirst());
                } else if (method == QLatin1String("ReadOne") &&
                           reply.errorName() ==
                               QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
                    read(QStringLiteral("Read"));
                } else {
                    // No portal, or a desktop that is not GNOME's: Qt's font stands.
                    take(QVariant());
                }
            });
}

void PortalInterfaceFont::settingChanged(const QString& nameSpace, const QString& key,
                                         const QDBusVariant& value) {
    // The signal is sent for each setting of the portal, so the others are filtered out here.
    if (nameSpace == QLatin1String(INTERFACE_NAMESPACE) && key == QLatin1String(FONT_NAME_KEY)) {
        take(QVariant::fromValue(value));
    }
}

// A value that is not a string, the empty QVariant included, counts as no font.
void PortalInterfaceFont::take(const QVariant& value) {
    const QVariant name = unwrapped(value);
    const std::optional<QFont> font = name.metaType() == QMetaType::fromType<QString>()
                                          ? fontFromDescription(name.toString())
                                          : std::nullopt;
    if (font != font_) {
        font_ = font;
        Q_EMIT fontChanged();
    }
}

// Reads the description from its end: the size, then style words up to the first word that is
// none, then the families. "Noto Sans Bold Italic 10.5" gives 10.5, takes off "Italic" and "Bold",
// stops at "Sans" and leaves "Noto Sans". "Cantarell, Sans 11" has no style word, and its first
// family is "Cantarell".
std::optional<QFont> PortalInterfaceFont::fontFromDescription(const QString& description) {
    QStringList words = description.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    QString size = words.takeLast();
    // "16px" is a size in pixels already and is not converted below.
    const bool inPixels = size.endsWith(QLatin1String("px"));
    if (inPixels) {
        size.chop(2);
    }
    bool isNumber = false;
    const double number = size.toDouble(&isNumber);
    // The limit applies to the number as written, before conversion: 200 points pass and become
    // 267 pixels.
    if (!isNumber || !std::isfinite(number) || number <= 0 || number > 200) {
        return std::nullopt;
    }
    QFont font;
    font.setWeight(QFont::Normal);
    while (!words.isEmpty()) {
        const StyleWord* style = styleWord(words.constLast());
        if (style == nullptr) {
            break;
        }
        if (style->weight) {
            font.setWeight(*style->weight);
        }
        // Italic is only ever added, so a "Bold" read after "Italic" does not take it away.
        font.setItalic(font.italic() || style->italic);
        words.removeLast();
    }
    // The first of a list of families; a family may hold spaces.
    const QString family = words.join(QLatin1Char(' ')).section(QLatin1Char(','), 0, 0).trimmed();
    // Reached when only style words stood before the size, as in "Bold 11".
    if (family.isEmpty()) {
        return std::nullopt;
    }
    font.setFamily(family);
    // 10.5 points × 96 ÷ 72 are 14 pixels; 11 points are 14.67, rounded to 15. A tiny size is
    // raised to 1, as Qt takes no pixel size of 0.
    font.setPixelSize(std::max(1, int(std::lround(inPixels ? number : number * 96 / 72))));
    return font;
}
