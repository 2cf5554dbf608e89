/*
 * Keeps one dark-or-light answer up to date from two inputs, the portal's colour scheme and the
 * palette. Portal replies and change signals pass through takeValue, which stores the scheme, and
 * palette events go straight to reevaluate. That method weighs both inputs and emits darkChanged
 * when the answer differs. The portal is asked asynchronously, so the palette answers until the
 * first reply arrives. A failed read or a portal that leaves the bus clears the stored scheme,
 * which brings the palette back into charge.
 */
#include "PortalDesktopAppearance.h"

#include "Logger.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>

namespace {
// Older portals wrap the value of Read in a second variant.
QVariant unwrapped(QVariant value) {
    // A loop rather than a single step, because a value from Read can sit two variants deep.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

// Anything darker than mid-grey is a dark window.
constexpr int DARK_LIGHTNESS_LIMIT = 128;
} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(QDBusConnection sessionBus, Logger& logger,
                                                 PaletteSource palette, QObject* parent)
    : DesktopAppearance(parent)
    , bus_(std::move(sessionBus))
    , logger_(logger)
    , palette_(std::move(palette)) {
    // Set directly and without a signal, so isDark() has an answer as soon as the object exists.
    dark_ = paletteIsDark();
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // Installed before the bus is checked, so palette changes are followed even without a
        // session bus.
        application->installEventFilter(this);
    }
    if (!bus_.isConnected()) {
        return;
    }
    // QtDBus matches the slot's argument types against the signal's by meta type; an unregistered
    // QDBusVariant makes it refuse the slot, so that no match rule is added and no change ever
    // arrives.
    qRegisterMetaType<QDBusVariant>();
    // Only the portal's own signals arrive here: QtDBus matches them on the owner of its name.
    if (!bus_.connect(QLatin1String(PORTAL_SERVICE), QLatin1String(PORTAL_PATH),
                      QLatin1String(SETTINGS_INTERFACE), QStringLiteral("SettingChanged"), this,
                      SLOT(settingChanged(QString, QString, QDBusVariant)))) {
        logger_.error("Unable to follow the desktop's colour scheme: %s",
                      qUtf8Printable(bus_.lastError().message()));
    }
    auto* watcher = new QDBusServiceWatcher(QLatin1String(PORTAL_SERVICE), bus_,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    // An empty new owner means the portal left the bus, so its last word no longer counts. A
    // non-empty one means it started or was replaced, and the scheme is read afresh because it may
    // differ from the stored one.
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (newOwner.isEmpty()) {
                    portalScheme_.reset();
                    reevaluate();
                } else {
                    read(QStringLiteral("ReadOne"));
                }
            });
    // Asked after the signal is connected, so a change made between the two steps is not missed.
    read(QStringLiteral("ReadOne"));
}

QPalette PortalDesktopAppearance::defaultPalette() {
    return QGuiApplication::palette();
}

// Lightness runs from 0 to 255: a window of #2b2b2b has 43 and is dark, while #808080 has exactly
// 128 and is not.
bool PortalDesktopAppearance::paletteIsDark() const {
    return palette_().color(QPalette::Active, QPalette::Window).lightness() < DARK_LIGHTNESS_LIMIT;
}

// Returns at once and handles the reply from the event loop. The pending call is a child of this
// object, so destroying the object also drops a reply still on its way.
void PortalDesktopAppearance::read(const QString& method) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(PORTAL_SERVICE), QLatin1String(PORTAL_PATH),
                                       QLatin1String(SETTINGS_INTERFACE), method);
    call << QLatin1String(APPEARANCE_NAMESPACE) << QLatin1String(COLOR_SCHEME_KEY);
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call, CALL_TIMEOUT_MS), this);
    connect(
        pending, &QDBusPendingCallWatcher::finished, this,
        [this, method](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                takeValue(reply.arguments().constFirst());
                return;
            }
            // Portals without ReadOne are asked again through Read. The retry carries the method
            // name "Read", so this branch cannot be taken twice in a row.
            if (method == QLatin1String("ReadOne") &&
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
                read(QStringLiteral("Read"));
                return;
            }
            // A desktop without the portal is an ordinary setup and is not logged. Other failures
            // are, including a timeout or a reply without arguments.
            if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) {
                logger_.error("Unable to read the desktop's colour scheme: %s",
                              qUtf8Printable(reply.errorMessage()));
            }
            portalScheme_.reset();
            reevaluate();
        });
}

void PortalDesktopAppearance::settingChanged(const QString& nameSpace, const QString& key,
                                             const QDBusVariant& value) {
    if (nameSpace == QLatin1String(APPEARANCE_NAMESPACE) &&
        key == QLatin1String(COLOR_SCHEME_KEY)) {
        // Wrapped again so that signals and replies share one path; colorSchemeFromValue takes the
        // wrapping off.
        takeValue(QVariant::fromValue(value));
    }
}

std::optional<PortalDesktopAppearance::ColorScheme>
PortalDesktopAppearance::colorSchemeFromValue(const QVariant& value) {
    const QVariant scheme = unwrapped(value);
    bool isNumber = false;
    const uint number = scheme.toUInt(&isNumber);
    // toUInt alone would also accept a string such as "1" or a floating-point number, so the
    // stored type is checked too. A 2 gives preferLight; a 3 is rejected.
    const bool integral = scheme.metaType() == QMetaType::fromType<uint>() ||
                          scheme.metaType() == QMetaType::fromType<int>();
    if (!integral || !isNumber || number > uint(ColorScheme::preferLight)) {
        return std::nullopt;
    }
    return ColorScheme(number);
}

// An unusable value replaces an earlier good one with none, so the palette decides from then on.
void PortalDesktopAppearance::takeValue(const QVariant& value) {
    portalScheme_ = colorSchemeFromValue(value);
    if (!portalScheme_) {
        logger_.error("Unusable colour scheme from the desktop portal: %s",
                      qUtf8Printable(unwrapped(value).toString()));
    }
    reevaluate();
}

void PortalDesktopAppearance::reevaluate() {
    bool dark = false;
    switch (portalScheme_.value_or(ColorScheme::noPreference)) {
    case ColorScheme::preferDark:
        dark = true;
        break;
    case ColorScheme::preferLight:
        dark = false;
        break;
    case ColorScheme::noPreference:
        dark = paletteIsDark();
        break;
    }
    // A new scheme need not change the answer: with a dark palette, going from no preference to
    // preferDark emits nothing. The field is set before the signal, so a slot that calls isDark()
    // sees the new value.
    if (dark != dark_) {
        dark_ = dark;
        Q_EMIT darkChanged(dark);
    }
}

bool PortalDesktopAppearance::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object also sees events sent to other objects, hence the test of
    // the receiver. The event is merely observed, and the base class decides whether it goes
    // further.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        reevaluate();
    }
    return DesktopAppearance::eventFilter(watched, event);
}
