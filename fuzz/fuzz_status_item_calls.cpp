// The status item's D-Bus methods and properties as a panel, or any other peer, calls them: a
// sequence of calls decoded from the fuzzer's bytes on the item (org.kde.StatusNotifierItem) and
// its menu (com.canonical.dbusmenu), with boundary numbers, long id lists, any property name or
// event id, variants of every kind and strings with NULs and lone surrogates. Each call either
// travels over a private peer-to-peer connection to the objects, exported as in the program (so
// that QtDBus matches signatures, decodes the structures and the error replies go out), or is
// made directly on the slot with what no bus could carry.
#include "DBusMenuExporter.h"
#include "DBusMenuTypes.h"
#include "DBusValues.h"
#include "FuzzSupport.h"
#include "StatusNotifierItem.h"
#include "StatusNotifierItemAdaptor.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QEvent>
#include <QImage>
#include <array>
#include <climits>
#include <memory>
#include <optional>

namespace {

const QString ITEM_INTERFACE = QStringLiteral("org.kde.StatusNotifierItem");
const QString MENU_INTERFACE = QStringLiteral("com.canonical.dbusmenu");
const QString PROPERTIES_INTERFACE = QStringLiteral("org.freedesktop.DBus.Properties");

constexpr std::array BOUNDARY_INTEGERS{0,  1,       2,           3,       -1,
                                       -2, INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1};
constexpr std::array GROUP_SIZES{0, 1, 2, 1023, 1024, 1025, 4096};
constexpr std::array WORDS{"clicked",
                           "opened",
                           "closed",
                           "hovered",
                           "",
                           "label",
                           "enabled",
                           "visible",
                           "type",
                           "children-display",
                           "icon-name",
                           "toggle-state",
                           "Version",
                           "Status",
                           "TextDirection",
                           "IconThemePath",
                           "IconPixmap",
                           "ToolTip",
                           "Menu",
                           "XAyatanaLabel",
                           "IconAccessibleDesc",
                           "org.kde.StatusNotifierItem",
                           "com.canonical.dbusmenu",
                           "vertical",
                           "horizontal"};
constexpr std::array MEMBERS{"GetLayout",
                             "GetGroupProperties",
                             "GetProperty",
                             "Event",
                             "EventGroup",
                             "AboutToShow",
                             "AboutToShowGroup",
                             "Activate",
                             "SecondaryActivate",
                             "ContextMenu",
                             "Scroll",
                             "ProvideXdgActivationToken",
                             "Get",
                             "GetAll",
                             "Set",
                             "NoSuchMethod"};

int integer(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.PickValueInArray(BOUNDARY_INTEGERS)
                               : input.ConsumeIntegral<int>();
}

// A string as a slot may get it: a word of the protocols, UTF-8 as a peer sends it, or any
// UTF-16 at all (NULs, lone surrogates), which QtDBus turns into valid UTF-8 on the way.
QString text(FuzzedDataProvider& input, bool mayBeLong = true) {
    switch (input.ConsumeIntegralInRange(0, mayBeLong ? 7 : 6)) {
    case 0:
    case 1:
        return QLatin1String(input.PickValueInArray(WORDS));
    case 2:
    case 3:
        return DBusValues::text(input);
    case 4:
    case 5:
    case 6: {
        QString result;
        const int length = input.ConsumeIntegralInRange(0, 32);
        for (int index = 0; index < length && input.remaining_bytes() > 0; ++index) {
            result.append(QChar(input.ConsumeIntegral<char16_t>()));
        }
        return result;
    }
    default:
        // Long enough to show any copying or formatting of it in a reply; never in a repeated
        // list, which would make a message of gigabytes.
        return QString(input.ConsumeIntegralInRange(0, 8192),
                       QChar(input.ConsumeIntegral<char16_t>()));
    }
}

QStringList texts(FuzzedDataProvider& input) {
    QStringList result;
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int index = 0; index < count; ++index) {
        result.append(text(input));
    }
    return result;
}

// A few ids from the input, repeated (and counted up) to the length asked for: up to the
// group cap and beyond it, without thousands of input bytes.
QList<int> ids(FuzzedDataProvider& input) {
    QList<int> chosen;
    const int distinct = input.ConsumeIntegralInRange(0, 4);
    for (int index = 0; index < distinct; ++index) {
        chosen.append(integer(input));
    }
    const int length =
        input.ConsumeBool() ? input.PickValueInArray(GROUP_SIZES) : int(chosen.size());
    if (chosen.isEmpty()) {
        chosen.append(0);
    }
    const bool countUp = input.ConsumeBool();
    QList<int> result;
    result.reserve(length);
    for (int index = 0; index < length; ++index) {
        const int base = chosen.at(index % chosen.size());
        result.append(countUp ? int(uint(base) + uint(index / chosen.size())) : base);
    }
    return result;
}

// Any value a peer can put into a variant, the kinds of a reply and more.
QVariant value(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return QVariant::fromValue(QByteArray::fromStdString(input.ConsumeRandomLengthString(24)));
    case 1: {
        QVariantMap map;
        map.insert(text(input, false), DBusValues::value(input));
        return map;
    }
    case 2:
        return QVariant::fromValue(ids(input));
    default:
        return DBusValues::value(input);
    }
}

DBusMenuEventList events(FuzzedDataProvider& input) {
    DBusMenuEventList chosen;
    const int distinct = input.ConsumeIntegralInRange(0, 3);
    for (int index = 0; index < distinct; ++index) {
        chosen.append({integer(input), text(input, false), QDBusVariant(value(input)),
                       input.ConsumeIntegral<uint>()});
    }
    const int length =
        input.ConsumeBool() ? input.PickValueInArray(GROUP_SIZES) : int(chosen.size());
    if (chosen.isEmpty()) {
        chosen.append({0, QString(), QDBusVariant(QString()), 0});
    }
    DBusMenuEventList result;
    for (int index = 0; index < length; ++index) {
        result.append(chosen.at(index % chosen.size()));
    }
    return result;
}

enum class Target { item, menu };

struct Call {
    Target target = Target::menu;
    QString interface;
    QString member;
    QVariantList arguments;
};

// The item and its menu as the program has them, and a peer connected to them.
class Desktop {
public:
    Desktop()
        : item_(QDBusConnection(QStringLiteral("pellum-fuzz-no-bus")), FuzzSupport::silentLogger())
        , adaptor_(new StatusNotifierItemAdaptor(&item_))
        , server_(QStringLiteral("unix:path=") + FuzzSupport::scratchFolder() +
                  QStringLiteral("/peer")) {
        // What hosts read as the properties: pictures of two sizes, a tool tip.
        StatusItemContent content;
        for (const int size : {16, 22}) {
            QImage square(size, size, QImage::Format_ARGB32);
            square.fill(0xff336699);
            content.squares.append(square);
        }
        content.label = QStringLiteral("37% 4:29");
        item_.setContent(content);
        item_.setToolTip(QStringLiteral("37% 4:29"), QStringLiteral("Discharging"));

        QObject::connect(&server_, &QDBusServer::newConnection, [this](QDBusConnection peer) {
            // As the program exports them on the session bus.
            peer.registerObject(QLatin1String(StatusNotifierItem::ITEM_PATH), &item_);
            item_.menuExporter().exportOn(peer, QLatin1String(StatusNotifierItem::MENU_PATH));
            exported_.emplace(peer);
        });
        if (!server_.isConnected()) {
            std::abort();
        }
        peer_.emplace(
            QDBusConnection::connectToPeer(server_.address(), QStringLiteral("pellum-fuzz-peer")));
        while (!exported_ || !peer_->isConnected()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
    }

    DBusMenuExporter& menu() { return item_.menuExporter(); }
    StatusNotifierItemAdaptor& item() { return *adaptor_; }

    void send(const Call& call) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString(),
            QLatin1String(call.target == Target::item ? StatusNotifierItem::ITEM_PATH
                                                      : StatusNotifierItem::MENU_PATH),
            call.interface, call.member);
        message.setArguments(call.arguments);
        auto* watcher = new QDBusPendingCallWatcher(peer_->asyncCall(message));
        ++outstanding_;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [this](QDBusPendingCallWatcher* finished) {
                             --outstanding_;
                             finished->deleteLater();
                         });
    }

    // Until every reply is in, and what the replies left queued has run, as between two calls
    // in the program.
    void settle() {
        while (outstanding_ > 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    StatusNotifierItem item_;
    StatusNotifierItemAdaptor* adaptor_;
    QDBusServer server_;
    std::optional<QDBusConnection> exported_;
    std::optional<QDBusConnection> peer_;
    int outstanding_ = 0;
};

Desktop* desktop = nullptr;

Call menuCall(QString member, QVariantList arguments) {
    return {Target::menu, MENU_INTERFACE, std::move(member), std::move(arguments)};
}

Call itemCall(QString member, QVariantList arguments) {
    return {Target::item, ITEM_INTERFACE, std::move(member), std::move(arguments)};
}

// One method with arguments of its own signature; made directly on the slot, or returned as
// the call a peer sends.
std::optional<Call> typedCall(FuzzedDataProvider& input, bool direct) {
    DBusMenuExporter& menu = desktop->menu();
    StatusNotifierItemAdaptor& item = desktop->item();
    switch (input.ConsumeIntegralInRange(0, 11)) {
    case 0: {
        const int parent = integer(input);
        const int depth = integer(input);
        const QStringList names = texts(input);
        if (direct) {
            DBusMenuLayoutItem layout;
            menu.GetLayout(parent, depth, names, layout);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("GetLayout"), {parent, depth, names});
    }
    case 1: {
        const QList<int> wanted = ids(input);
        const QStringList names = texts(input);
        if (direct) {
            menu.GetGroupProperties(wanted, names);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("GetGroupProperties"), {QVariant::fromValue(wanted), names});
    }
    case 2: {
        const int id = integer(input);
        const QString name = text(input);
        if (direct) {
            menu.GetProperty(id, name);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("GetProperty"), {id, name});
    }
    case 3: {
        const int id = integer(input);
        const QString eventId = text(input);
        const QDBusVariant data(value(input));
        const uint timestamp = input.ConsumeIntegral<uint>();
        if (direct) {
            menu.Event(id, eventId, data, timestamp);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("Event"),
                        {id, eventId, QVariant::fromValue(data), timestamp});
    }
    case 4: {
        const DBusMenuEventList list = events(input);
        if (direct) {
            menu.EventGroup(list);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("EventGroup"), {QVariant::fromValue(list)});
    }
    case 5: {
        const int id = integer(input);
        if (direct) {
            menu.AboutToShow(id);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("AboutToShow"), {id});
    }
    case 6: {
        const QList<int> wanted = ids(input);
        if (direct) {
            QList<int> errors{integer(input)};
            menu.AboutToShowGroup(wanted, errors);
            return std::nullopt;
        }
        return menuCall(QStringLiteral("AboutToShowGroup"), {QVariant::fromValue(wanted)});
    }
    case 7:
    case 8:
    case 9: {
        const int x = integer(input);
        const int y = integer(input);
        static constexpr std::array NAMES{"Activate", "SecondaryActivate", "ContextMenu"};
        const int which = input.ConsumeIntegralInRange(0, 2);
        if (direct) {
            if (which == 0) {
                item.Activate(x, y);
            } else if (which == 1) {
                item.SecondaryActivate(x, y);
            } else {
                item.ContextMenu(x, y);
            }
            return std::nullopt;
        }
        return itemCall(QLatin1String(NAMES.at(which)), {x, y});
    }
    case 10: {
        const int delta = integer(input);
        const QString orientation = text(input);
        if (direct) {
            item.Scroll(delta, orientation);
            return std::nullopt;
        }
        return itemCall(QStringLiteral("Scroll"), {delta, orientation});
    }
    default: {
        const QString token = text(input);
        if (direct) {
            item.ProvideXdgActivationToken(token);
            return std::nullopt;
        }
        return itemCall(QStringLiteral("ProvideXdgActivationToken"), {token});
    }
    }
}

// The properties of either object as a host reads them (and tries to write them), by any name.
Call propertyCall(FuzzedDataProvider& input) {
    const Target target = input.ConsumeBool() ? Target::item : Target::menu;
    const QString interface = input.ConsumeBool()
                                  ? (target == Target::item ? ITEM_INTERFACE : MENU_INTERFACE)
                                  : text(input);
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return {target, PROPERTIES_INTERFACE, QStringLiteral("GetAll"), {interface}};
    case 1:
        return {target,
                PROPERTIES_INTERFACE,
                QStringLiteral("Set"),
                {interface, text(input), QVariant::fromValue(QDBusVariant(value(input)))}};
    case 2:
        return {target,
                QStringLiteral("org.freedesktop.DBus.Introspectable"),
                QStringLiteral("Introspect"),
                {}};
    default:
        return {target, PROPERTIES_INTERFACE, QStringLiteral("Get"), {interface, text(input)}};
    }
}

// Any member of any of the interfaces with arguments of any number and kind: QtDBus must turn
// away what matches no signature, and pass on what happens to match one.
Call looseCall(FuzzedDataProvider& input) {
    const Target target = input.ConsumeBool() ? Target::item : Target::menu;
    static constexpr std::array INTERFACES{"org.kde.StatusNotifierItem", "com.canonical.dbusmenu",
                                           "org.freedesktop.DBus.Properties", ""};
    Call call{target,
              QLatin1String(input.PickValueInArray(INTERFACES)),
              QLatin1String(input.PickValueInArray(MEMBERS)),
              {}};
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int index = 0; index < count; ++index) {
        switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0:
            call.arguments.append(integer(input));
            break;
        case 1:
            call.arguments.append(text(input));
            break;
        case 2:
            call.arguments.append(QVariant::fromValue(QDBusVariant(value(input))));
            break;
        case 3:
            call.arguments.append(QVariant::fromValue(events(input)));
            break;
        default:
            call.arguments.append(value(input));
            break;
        }
    }
    return call;
}

} // namespace

// Fontconfig leaks a little of its configuration when the first menu loads the fonts; the leak
// check is for what the calls leave behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The context menu is a real menu: widgets on a screen that needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "pellum-fuzz";
    static char* argv[] = {name, nullptr};
    // Both live as long as the process: at exit Qt's own globals (accessibility, fonts) are gone
    // before static objects would be destroyed, and a menu's destructor still needs them.
    new QApplication(argc, argv);
    // The offscreen screen's remarks on raising and grabbing, for every menu shown.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    desktop = new Desktop;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // On GNOME Shell the menu has "Open Pellum" too; the host may change between calls.
    desktop->menu().setOpenEntryShown(input.ConsumeBool());
    const int calls = input.ConsumeIntegralInRange(1, 12);
    for (int index = 0; index < calls && input.remaining_bytes() > 0; ++index) {
        std::optional<Call> call;
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            call = propertyCall(input);
            break;
        case 1:
            call = looseCall(input);
            break;
        case 2:
        case 3:
            typedCall(input, true);
            break;
        default:
            call = typedCall(input, false);
            break;
        }
        if (call) {
            desktop->send(*call);
        }
    }
    desktop->settle();
    return 0;
}
