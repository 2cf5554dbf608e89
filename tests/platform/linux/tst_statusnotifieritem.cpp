/*
 * Checks the tray item that StatusNotifierItem puts on the session bus, as a panel sees it.
 * Desktop joins a fake watcher, the item and a panel's connection on a private bus: a test changes
 * the item directly and reads the outcome back through D-Bus properties, signals and menu calls.
 * Where the kind of host matters, FakePanelHost runs under a chosen process name instead, and the
 * item switches between squares and a symbolic icon with a label. Signals and registrations arrive
 * through the event loop, so tests wait for them or make a round trip before they count.
 */
#include "CapturingLogSink.h"
#include "DBusHost.h"
#include "DBusMenuExporter.h"
#include "DBusMenuTypes.h"
#include "FakePanelHost.h"
#include "FakeStatusNotifierWatcher.h"
#include "PrivateSessionBus.h"
#include "StatusNotifierItem.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <climits>

namespace {
const QString ITEM_INTERFACE = "org.kde.StatusNotifierItem";
const QString MENU_INTERFACE = "com.canonical.dbusmenu";

// Counts one D-Bus signal as the panel's host receives it.
class BusSignalCounter : public QObject {
    Q_OBJECT
public:
    int count = 0;
public Q_SLOTS:
    // Takes no arguments, so it can be connected to signals with or without them, such as
    // NewStatus(s) and NewIcon(); QtDBus lets a slot take fewer arguments than the signal carries.
    void received() { ++count; }
};

QImage filled(int width, int height, QRgb colour) {
    // ARGB32 keeps each pixel as one 32-bit number in the machine's byte order, which is not the
    // order the item has to send; iconPixmapCarriesTheSquares checks the conversion.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// The panel (host and watcher on one connection) and Pellum's item on another, on a bus of the
// test's own.
class Desktop {
public:
    // The panel's connection comes from bus_ and the watcher works on that connection, so the
    // order in which the members are declared matters here.
    Desktop() : panel_(bus_.connect("panel")), watcher_(panel_) {}

    // To be checked before anything else is used, through REQUIRE_DESKTOP: without a running bus
    // the other methods have nothing to talk to.
    bool ready() const { return bus_.isRunning() && panel_.isConnected(); }
    QString error() const { return bus_.error(); }
    FakeStatusNotifierWatcher& watcher() { return watcher_; }
    CapturingLogSink& log() { return log_; }

    StatusNotifierItem& startItem() {
        // The item gets a connection of its own, so its calls and signals really cross the bus to
        // the panel. Until this has run, item_ is null, and item(), property(), call() and count()
        // must not be used.
        item_ = std::make_unique<StatusNotifierItem>(bus_.connect("pellum"), log_.logger());
        return *item_;
    }
    StatusNotifierItem& item() { return *item_; }

    QVariant property(const QString& name) {
        // The service name is asked for at each read, because the item takes a new one whenever it
        // has to register again.
        return PrivateSessionBus::property(panel_, item_->serviceName(), "/StatusNotifierItem",
                                           ITEM_INTERFACE, name);
    }
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        // The item lives in this same thread and answers from its event loop, so a call that
        // merely blocked the thread would get no reply. That is why both this and property() go
        // through the helpers of PrivateSessionBus.
        QDBusMessage message =
            QDBusMessage::createMethodCall(item_->serviceName(), path, interface, method);
        message.setArguments(arguments);
        return PrivateSessionBus::call(panel_, message);
    }
    QDBusMessage callItem(const QString& method, const QVariantList& arguments) {
        return call("/StatusNotifierItem", ITEM_INTERFACE, method, arguments);
    }
    QDBusConnection& panel() { return panel_; }
    QDBusMessage callMenu(const QString& method, const QVariantList& arguments) {
        return call("/MenuBar", MENU_INTERFACE, method, arguments);
    }
    // Connects the counter to one of the item's signals as the host sees them.
    bool count(const QString& signal, BusSignalCounter& counter) {
        // The connection is made for the service name the item has now, so startItem() comes
        // first, and signals sent before this call are not counted. The result is false if the
        // connection could not be made.
        return panel_.connect(item_->serviceName(), "/StatusNotifierItem", ITEM_INTERFACE, signal,
                              &counter, SLOT(received()));
    }
    // A call through the bus after whatever the item sent before: once it returns, the host has
    // received every signal the item sent so far.
    void roundTrip() { property("Status"); }

private:
    // Members are destroyed from the last to the first: the item goes before the log it writes to,
    // and the watcher and the panel's connection before the bus. A new member that uses one of
    // these belongs below it.
    PrivateSessionBus bus_;
    QDBusConnection panel_;
    FakeStatusNotifierWatcher watcher_;
    CapturingLogSink log_;
    std::unique_ptr<StatusNotifierItem> item_;
};

StatusNotifierImageList pixmapsOf(const QVariant& value) {
    // A list of structures arrives as a QDBusArgument that is still packed; the cast unpacks it
    // into the item's own image type.
    return qdbus_cast<StatusNotifierImageList>(value.value<QDBusArgument>());
}

StatusItemContent content(const QList<QImage>& squares, const QByteArray& svg,
                          const QString& label) {
    StatusItemContent result;
    result.squares = squares;
    result.symbolicIcon = svg;
    result.label = label;
    // The guide goes only with a label, so content without a label leaves both empty. The shell's
    // test reads this same guide back as XAyatanaLabelGuide.
    if (!label.isEmpty()) {
        result.labelGuide = QStringLiteral("100% 00:00");
    }
    return result;
}

QByteArray pixelAt(const StatusNotifierImage& image, int x, int y) {
    // Four bytes a pixel, row after row without padding: the middle of a 22 by 22 image, at 11,
    // 11, starts at byte (11 * 22 + 11) * 4 = 1012. Outside the data the result is shorter or
    // empty, so a comparison fails instead of reading past the end.
    return image.pixels.mid((qsizetype(y) * image.width + x) * 4, 4);
}
} // namespace

// A macro because QVERIFY2 leaves the function it stands in: inside a helper function it would end
// only the helper, and the test would go on without a bus.
#define REQUIRE_DESKTOP(desktop) QVERIFY2((desktop).ready(), qPrintable((desktop).error()))

class StatusNotifierItemTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void registersAndDescribesItself() {
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        QVERIFY(desktop.watcher().start());
        StatusNotifierItem& item = desktop.startItem();
        QSignalSpy registered(&item, &StatusNotifierItem::registered);

        // True without waiting: a watcher that was there first is known as soon as the item is
        // constructed. The registration itself comes later, hence the QTRY macros below.
        QVERIFY(item.isWatcherPresent());
        QTRY_COMPARE(desktop.watcher().registeredItems(), QStringList{item.serviceName()});
        QTRY_COMPARE(registered.count(), 1);
        // The name carries the process id and a number. The number lets one process take several
        // names in turn, which registering again relies on.
        const QRegularExpression name(QStringLiteral("^org\\.kde\\.StatusNotifierItem-%1-\\d+$")
                                          .arg(QCoreApplication::applicationPid()));
        QVERIFY2(name.match(item.serviceName()).hasMatch(), qPrintable(item.serviceName()));

        // No content has been set, so these are the values a host reads from a fresh item. The
        // comparison is by type as well: Menu has to be an object path and ItemIsMenu a boolean,
        // not texts that look the same.
        const QList<std::pair<QString, QVariant>> expected{
            {"Category", "Hardware"}, {"Id", "org.pellum.Pellum"},
            {"Title", "Pellum"},      {"Status", "Active"},
            {"IconName", ""},         {"IconThemePath", ""},
            {"XAyatanaLabel", ""},    {"XAyatanaLabelGuide", ""},
            {"ItemIsMenu", false},    {"Menu", QVariant::fromValue(QDBusObjectPath("/MenuBar"))},
        };
        for (const auto& [property, value] : expected) {
            QCOMPARE(desktop.property(property), value);
        }
    }

    // QtDBus leaves out, with no more than a warning, any method whose types it cannot name.
    void introspectionListsEveryMethod() {
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        QDBusConnection& panel = desktop.panel();
        QVERIFY(DBusHost::introspectedInterfaces(panel, item.serviceName(), "/StatusNotifierItem")
                    .contains(ITEM_INTERFACE));
        const QStringList members = DBusHost::introspectedMembers(
            panel, item.serviceName(), "/StatusNotifierItem", ITEM_INTERFACE);
        QStringList methods;
        for (const QString& member : members) {
            if (member.startsWith("method ")) {
                methods.append(member);
            }
        }
        // The whole list is compared, so a method that QtDBus dropped and one exported by accident
        // both fail here. Properties and signals are only sampled below.
        QCOMPARE(methods, (QStringList{
                              "method Activate(ii) -> ()",
                              "method ContextMenu(ii) -> ()",
                              "method ProvideXdgActivationToken(s) -> ()",
                              "method Scroll(is) -> ()",
                              "method SecondaryActivate(ii) -> ()",
                          }));
        // The signatures matter as much as the names: a(iiay) is a list of width, height and
        // bytes, and hosts unpack the answer by it.
        for (const char* member :
             {"property ItemIsMenu b read", "property Menu o read",
              "property IconPixmap a(iiay) read", "property ToolTip (sa(iiay)ss) read",
              "signal NewIcon()", "signal NewToolTip()", "signal NewStatus(s)"}) {
            QVERIFY2(members.contains(QLatin1String(member)), member);
        }
    }

    // Hosts other than GNOME Shell get the squares as they were drawn, at every size; no name,
    // no label.
    void iconPixmapCarriesTheSquares() {
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        // Four different bytes, so that any two swapped channels show up in the comparison of the
        // pixel.
        const QRgb colour = qRgba(0x12, 0x34, 0x56, 0xff);
        // No watcher was started, so the host is unknown and the item keeps to squares. The
        // symbolic icon and the label are given all the same, to show that they are held back.
        item.setContent(content({filled(22, 22, colour), filled(44, 44, colour)}, "<svg/>", "37%"));

        const StatusNotifierImageList pixmaps = pixmapsOf(desktop.property("IconPixmap"));
        // Checked before the loop, which takes entries 0 and 1 with at() and would stop the
        // program on a shorter list.
        QCOMPARE(pixmaps.size(), 2);
        for (int scale : {1, 2}) {
            const StatusNotifierImage& pixmap = pixmaps.at(scale - 1);
            QCOMPARE(pixmap.width, 22 * scale);
            QCOMPARE(pixmap.height, 22 * scale);
            // No padding between rows: 22 * 22 * 4 is 1936 bytes and 44 * 44 * 4 is 7744.
            QCOMPARE(pixmap.pixels.size(), qsizetype(pixmap.width) * pixmap.height * 4);
            // A, R, G, B in that order, whatever the machine's byte order.
            QCOMPARE(pixelAt(pixmap, pixmap.width / 2, pixmap.height / 2),
                     QByteArray("\xff\x12\x34\x56", 4));
        }
        QCOMPARE(desktop.property("IconName"), QVariant(""));
        QCOMPARE(desktop.property("XAyatanaLabel"), QVariant(""));
        // A length means nothing to a host that gives every item its own cell.
        item.setLength(80);
        QCOMPARE(pixmapsOf(desktop.property("IconPixmap")).constFirst().width, 22);
    }

    // The watcher's owner decides the form, and a new owner is looked at anew: GNOME Shell gets
    // a symbolic icon from a private theme folder (a new name per picture, the old file gone) and
    // the label; the panel that replaces it gets the squares.
    void formFollowsTheWatchersOwner() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        // A connection that belongs to neither host, so the properties can be read before, between
        // and after the two panels.
        QDBusConnection panel = bus.connect("reader");
        CapturingLogSink log;
        auto shell = std::make_unique<FakePanelHost>();
        QVERIFY2(shell->start("gnome-shell", bus.address()), qPrintable(shell->error()));
        auto item = std::make_unique<StatusNotifierItem>(bus.connect("pellum"), log.logger());
        // Both spies are attached before the event loop has told the item who its host is, so they
        // count from the first recognition on.
        QSignalSpy hosts(item.get(), &StatusNotifierItem::hostChanged);
        QSignalSpy forms(item.get(), &StatusItem::hostFormChanged);
        // Until the host is known, the form every host can show.
        QCOMPARE(item->hostForm(), StatusItemForm::square);
        QTRY_COMPARE(item->host(), StatusNotifierItem::Host::gnomeShell);
        QCOMPARE(item->hostProcessName(), QString("gnome-shell"));
        QCOMPARE(item->hostForm(), StatusItemForm::symbolicIconWithLabel);
        // The cell follows the host: 16 pixels for GNOME Shell here, 22 for the other panel
        // further down.
        QCOMPARE(item->hostCellPixels(), 16);
        QCOMPARE(forms.count(), 1);
        // Looks up the item and its name at each call, so it works across the change of host but
        // must not be called after item.reset().
        const auto property = [&](const char* name) {
            return PrivateSessionBus::property(panel, item->serviceName(), "/StatusNotifierItem",
                                               ITEM_INTERFACE, QString::fromLatin1(name));
        };
        BusSignalCounter newLabel, newIcon;
        // Connected before the first content, so each of the two pictures and labels below counts:
        // two NewIcon and two XAyatanaNewLabel signals.
        QVERIFY(panel.connect(item->serviceName(), "/StatusNotifierItem", ITEM_INTERFACE,
                              "XAyatanaNewLabel", &newLabel, SLOT(received())));
        QVERIFY(panel.connect(item->serviceName(), "/StatusNotifierItem", ITEM_INTERFACE, "NewIcon",
                              &newIcon, SLOT(received())));

        const QImage square = filled(22, 22, qRgb(0, 0, 0));
        item->setContent(content({square}, "<svg>one</svg>", "37% 4:29"));
        const QString first = property("IconName").toString();
        const QString folder = property("IconThemePath").toString();
        QVERIFY2(first.startsWith("pellum-") && first.endsWith("-symbolic"), qPrintable(first));
        // The theme folder lies in the user's runtime directory.
        QVERIFY2(folder.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/"),
                 qPrintable(folder));
        // Masks out the read bits of group and others, and what remains has to be empty: only the
        // user may list the folder.
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        QFile file(folder + "/" + first + ".svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<svg>one</svg>"));
        QCOMPARE(property("XAyatanaLabel"), QVariant("37% 4:29"));
        QCOMPARE(property("XAyatanaLabelGuide"), QVariant("100% 00:00"));
        // The square was given, but in the symbolic form it is not offered, so the host has only
        // the named icon to choose.
        QVERIFY(pixmapsOf(property("IconPixmap")).isEmpty());

        item->setContent(content({square}, "<svg>two</svg>", "36% 4:10"));
        const QString second = property("IconName").toString();
        // The picture changed and so must the name; the folder stays the same, and the next two
        // checks look for both files in it.
        QVERIFY(second != first && second.endsWith("-symbolic"));
        QVERIFY(QFile::exists(folder + "/" + second + ".svg"));
        QVERIFY(!QFile::exists(folder + "/" + first + ".svg"));
        QCOMPARE(property("XAyatanaLabel"), QVariant("36% 4:10"));
        // Waited for, since the property reads above prove only that the item has the new values,
        // not that the signals have been counted.
        QTRY_COMPARE(newLabel.count, 2);
        QTRY_COMPARE(newIcon.count, 2);

        // Without the icon element, the label alone, beside an icon with nothing in it (with no
        // icon at all the shell shows its "loading" dots).
        item->setContent(content({square}, {}, "36% 4:10"));
        const QString blank = property("IconName").toString();
        // The blank icon is a picture like the others: it gets a name of its own and a file in the
        // same folder.
        QVERIFY(blank != second && blank.endsWith("-symbolic"));
        QFile blankFile(folder + "/" + blank + ".svg");
        QVERIFY(blankFile.open(QIODevice::ReadOnly));
        const QByteArray blankSvg = blankFile.readAll();
        // It has to be a real SVG document that draws nothing, so the root element is required and
        // shapes are ruled out.
        QVERIFY(blankSvg.contains("<svg") && !blankSvg.contains("<rect") &&
                !blankSvg.contains("<path"));
        QCOMPARE(property("XAyatanaLabel"), QVariant("36% 4:10"));

        // The first host has to go before the next one starts, so that the watcher's name is free
        // for its new owner.
        shell.reset();
        FakePanelHost xfce;
        QVERIFY2(xfce.start("panel-1-systray", bus.address()), qPrintable(xfce.error()));
        QTRY_COMPARE(item->host(), StatusNotifierItem::Host::other);
        QCOMPARE(item->hostProcessName(), QString("panel-1-systray"));
        // One change to GNOME Shell and one to the other panel: the gap between the two is not
        // reported as a host of its own.
        QCOMPARE(hosts.count(), 2);
        QCOMPARE(item->hostForm(), StatusItemForm::square);
        QCOMPARE(item->hostCellPixels(), 22);
        QCOMPARE(forms.count(), 2);
        // No setContent() since the change of host: the item keeps the last content and offers it
        // in the new form. The label "36% 4:10" is still part of that content, but no longer
        // shown.
        QCOMPARE(property("XAyatanaLabel"), QVariant(""));
        QCOMPARE(property("IconName"), QVariant(""));
        QCOMPARE(pixmapsOf(property("IconPixmap")).size(), 1);

        // The icon folder goes with the item.
        QVERIFY(QFileInfo::exists(folder));
        // The spies hold a pointer to the item but QObject disconnects them when it dies; the
        // folder's path was copied earlier, so it can still be checked.
        item.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    // While the item needs attention, its attention icon in the form of the host's icon: a
    // second symbolic icon in the same folder for GNOME Shell, the marked squares elsewhere.
    void attentionIconInTheHostsForm() {
        PrivateSessionBus bus;
        QVERIFY2(bus.isRunning(), qPrintable(bus.error()));
        QDBusConnection panel = bus.connect("reader");
        CapturingLogSink log;
        auto shell = std::make_unique<FakePanelHost>();
        QVERIFY2(shell->start("gnome-shell", bus.address()), qPrintable(shell->error()));
        auto item = std::make_unique<StatusNotifierItem>(bus.connect("pellum"), log.logger());
        QTRY_COMPARE(item->host(), StatusNotifierItem::Host::gnomeShell);
        const auto property = [&](const char* name) {
            return PrivateSessionBus::property(panel, item->serviceName(), "/StatusNotifierItem",
                                               ITEM_INTERFACE, QString::fromLatin1(name));
        };
        const QImage square = filled(22, 22, qRgb(0, 0, 0));
        // A different colour from the plain square, so the pixels show which of the two pictures a
        // property carries.
        const QImage marked = filled(22, 22, qRgb(0xff, 0x3b, 0x30));
        StatusItemContent warned = content({square}, "<svg>icon</svg>", "5%");
        warned.needsAttention = true;
        warned.attentionSquares = {marked};
        warned.attentionSymbolicIcon = "<svg>alert</svg>";
        item->setContent(warned);
        QCOMPARE(property("Status"), QVariant("NeedsAttention"));
        const QString icon = property("IconName").toString();
        const QString attention = property("AttentionIconName").toString();
        const QString folder = property("IconThemePath").toString();
        // The two icons share one theme folder, so their names must differ, or one file would
        // replace the other.
        QVERIFY2(attention.endsWith("-symbolic") && attention != icon, qPrintable(attention));
        QFile file(folder + "/" + attention + ".svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<svg>alert</svg>"));
        // As with the normal icon, the symbolic form sends a name and no pixels, although marked
        // squares were given.
        QVERIFY(pixmapsOf(property("AttentionIconPixmap")).isEmpty());

        // Over: no attention icon, its file gone, the icon's kept.
        StatusItemContent calm = warned;
        calm.needsAttention = false;
        calm.attentionSquares.clear();
        calm.attentionSymbolicIcon.clear();
        // The copy keeps the same symbolic icon, so only the attention file may go; removing all
        // old files would take the one still in use.
        item->setContent(calm);
        QCOMPARE(property("Status"), QVariant("Active"));
        QCOMPARE(property("AttentionIconName"), QVariant(""));
        QVERIFY(!QFile::exists(folder + "/" + attention + ".svg"));
        QVERIFY(QFile::exists(folder + "/" + icon + ".svg"));

        // The same picture for both (no icon element shown): one file, kept for the icon.
        StatusItemContent labelOnly = content({square}, {}, "5%");
        labelOnly.needsAttention = true;
        labelOnly.attentionSquares = {marked};
        item->setContent(labelOnly);
        const QString blank = property("IconName").toString();
        // Neither icon has an SVG of its own, so both fall back to the blank picture and share its
        // name.
        QCOMPARE(property("AttentionIconName").toString(), blank);
        labelOnly.needsAttention = false;
        item->setContent(labelOnly);
        // The attention icon is given up while the normal icon still uses the same file, so the
        // file must not be deleted with it.
        QVERIFY(QFile::exists(folder + "/" + blank + ".svg"));

        shell.reset();
        FakePanelHost xfce;
        QVERIFY2(xfce.start("panel-1-systray", bus.address()), qPrintable(xfce.error()));
        QTRY_COMPARE(item->host(), StatusNotifierItem::Host::other);
        item->setContent(warned);
        QCOMPARE(property("Status"), QVariant("NeedsAttention"));
        QCOMPARE(property("AttentionIconName"), QVariant(""));
        const StatusNotifierImageList attentionPixmaps = pixmapsOf(property("AttentionIconPixmap"));
        QCOMPARE(attentionPixmaps.size(), 1);
        // The marked colour 0xff3b30 behind an opaque alpha byte, taken from the middle of the 22
        // by 22 square.
        QCOMPARE(pixelAt(attentionPixmaps[0], 11, 11), QByteArray("\xff\xff\x3b\x30", 4));
        // The normal icon stays the plain black square: the mark is offered beside it, not painted
        // over it. value(0) gives an empty image if the list is empty, so the check then fails
        // without stopping the program.
        QCOMPARE(pixelAt(pixmapsOf(property("IconPixmap")).value(0), 11, 11),
                 QByteArray("\xff\x00\x00\x00", 4));
    }

    void signalsOnlyOnRealChange() {
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        BusSignalCounter newIcon, newToolTip, newStatus, newAttentionIcon;
        QVERIFY(desktop.count("NewIcon", newIcon));
        QVERIFY(desktop.count("NewToolTip", newToolTip));
        QVERIFY(desktop.count("NewStatus", newStatus));
        QVERIFY(desktop.count("NewAttentionIcon", newAttentionIcon));
        const StatusItemContent red = content({filled(22, 22, qRgb(255, 0, 0))}, {}, {});
        const StatusItemContent blue = content({filled(22, 22, qRgb(0, 0, 255))}, {}, {});
        // Keeps the blue squares, so going into attention and back changes the status and the
        // attention icon but not the normal icon.
        StatusItemContent warned = blue;
        warned.needsAttention = true;
        warned.attentionSquares = {filled(22, 22, qRgb(255, 255, 0))};

        // The four numbers are totals since the start, not counts per step, and each step builds
        // on the state the previous one left, so the order matters. For example "another picture"
        // expects 2 icons: one for red and one for blue, with nothing for red set twice.
        const QList<std::tuple<const char*, std::function<void()>, int, int, int, int>> steps{
            {"first picture", [&] { item.setContent(red); }, 1, 0, 0, 0},
            {"same picture again", [&] { item.setContent(red); }, 1, 0, 0, 0},
            {"another picture", [&] { item.setContent(blue); }, 2, 0, 0, 0},
            {"a length", [&] { item.setLength(40); }, 2, 0, 0, 0},
            {"tool tip", [&] { item.setToolTip("37% · 4:29", "Pellum"); }, 2, 1, 0, 0},
            {"same tool tip", [&] { item.setToolTip("37% · 4:29", "Pellum"); }, 2, 1, 0, 0},
            {"attention", [&] { item.setContent(warned); }, 2, 1, 1, 1},
            {"same attention", [&] { item.setContent(warned); }, 2, 1, 1, 1},
            {"attention over", [&] { item.setContent(blue); }, 2, 1, 2, 2},
        };
        for (const auto& [step, action, icons, toolTips, statuses, attentionIcons] : steps) {
            action();
            // Needed above all for the steps where nothing may happen: without it a signal still
            // on its way would go unseen and be charged to the next step.
            desktop.roundTrip();
            QVERIFY2(newIcon.count == icons, step);
            QVERIFY2(newToolTip.count == toolTips, step);
            QVERIFY2(newStatus.count == statuses, step);
            QVERIFY2(newAttentionIcon.count == attentionIcons, step);
        }

        const auto toolTip =
            qdbus_cast<StatusNotifierToolTip>(desktop.property("ToolTip").value<QDBusArgument>());
        QCOMPARE(toolTip.title, QString("37% · 4:29"));
        QCOMPARE(toolTip.description, QString("Pellum"));
        // The tool tip's title also serves as the icon's description for assistive technology.
        QCOMPARE(desktop.property("IconAccessibleDesc"), QVariant("37% · 4:29"));
        QCOMPARE(desktop.property("Status"), QVariant("Active"));
    }

    void hostCallsBecomeSignals_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        // The empty text means that no signal may be emitted; the point is then not looked at.
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<QPoint>("point");
        QTest::newRow("click") << "Activate" << QVariantList{12, 34} << "activated"
                               << QPoint(12, 34);
        // The corner 0, 0 equals a null QPoint, and so is the item's way to say that the host gave
        // no position.
        QTest::newRow("click, no point")
            << "Activate" << QVariantList{0, 0} << "activated" << QPoint();
        QTest::newRow("middle click")
            << "SecondaryActivate" << QVariantList{5, 6} << "secondaryActivated" << QPoint(5, 6);
        QTest::newRow("context menu")
            << "ContextMenu" << QVariantList{7, 8} << "contextMenuRequested" << QPoint(7, 8);
        QTest::newRow("scroll is ignored")
            << "Scroll" << QVariantList{120, QString("vertical")} << "" << QPoint();
        // INT_MIN has no positive counterpart in an int, so negating it would overflow; the row
        // makes sure that such a delta is taken without harm.
        QTest::newRow("scroll by the most negative delta is ignored")
            << "Scroll" << QVariantList{INT_MIN, QString("diagonal")} << "" << QPoint();
        QTest::newRow("activation token (GNOME, before Activate) is ignored")
            << "ProvideXdgActivationToken" << QVariantList{QString("gnome-shell/Pellum-1")} << ""
            << QPoint();
        // A point off every screen is pulled onto the nearest edge of the desktop (the offscreen
        // platform's one screen of 800 × 800).
        QTest::newRow("click far right and below")
            << "Activate" << QVariantList{INT_MAX, INT_MAX} << "activated" << QPoint(799, 799);
        QTest::newRow("click far left and above: the corner, taken as no point")
            << "Activate" << QVariantList{INT_MIN, -INT_MAX} << "activated" << QPoint(0, 0);
        QTest::newRow("click far above")
            << "Activate" << QVariantList{300, INT_MIN} << "activated" << QPoint(300, 0);
        // Each coordinate is clamped by itself: x goes from -5 to 0 while y keeps its 300.
        QTest::newRow("click left of the screen")
            << "Activate" << QVariantList{-5, 300} << "activated" << QPoint(0, 300);
        QTest::newRow("middle click far off") << "SecondaryActivate" << QVariantList{-INT_MAX, 5}
                                              << "secondaryActivated" << QPoint(0, 5);
        QTest::newRow("context menu far off") << "ContextMenu" << QVariantList{INT_MAX, INT_MIN}
                                              << "contextMenuRequested" << QPoint(799, 0);
    }

    void hostCallsBecomeSignals() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, emitted);
        QFETCH(QPoint, point);
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        QSignalSpy activated(&item, &StatusItem::activated);
        QSignalSpy secondary(&item, &StatusItem::secondaryActivated);
        QSignalSpy contextMenu(&item, &StatusItem::contextMenuRequested);
        const QMap<QString, QSignalSpy*> spies{{"activated", &activated},
                                               {"secondaryActivated", &secondary},
                                               {"contextMenuRequested", &contextMenu}};

        // The expected points rest on this geometry: the last pixel of a width of 800 is 799. On
        // another screen the test stops here with a clear reason.
        QCOMPARE(QGuiApplication::primaryScreen()->virtualGeometry(), QRect(0, 0, 800, 800));
        const QDBusMessage reply = desktop.callItem(method, arguments);
        // Ignored calls are answered normally too. A host that scrolls or passes an activation
        // token gets no error, just no effect.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        for (auto spy = spies.begin(); spy != spies.end(); ++spy) {
            // Every spy is checked, not only the expected one, so a click that also asked for the
            // context menu would fail.
            QCOMPARE(spy.value()->count(), spy.key() == emitted ? 1 : 0);
        }
        if (!emitted.isEmpty()) {
            QCOMPARE(spies.value(emitted)->constFirst().constFirst().toPoint(), point);
        }
        // ContextMenu leaves a popup open. It is closed here so that it does not stay the active
        // popup for the tests that follow.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->close();
        }
    }

    void callsWithTheWrongArgumentsAreRefused_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        // Texts that look like numbers are not converted: QtDBus picks a slot by the types of the
        // arguments, and ss does not match ii.
        QTest::newRow("click with text") << "Activate" << QVariantList{"1", "2"};
        QTest::newRow("click without a point") << "Activate" << QVariantList{};
        QTest::newRow("context menu with one coordinate") << "ContextMenu" << QVariantList{1};
        QTest::newRow("scroll without orientation") << "Scroll" << QVariantList{1};
        QTest::newRow("a method nobody defined") << "Squeeze" << QVariantList{1, 2};
    }

    void callsWithTheWrongArgumentsAreRefused() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        QSignalSpy activated(&item, &StatusItem::activated);
        QSignalSpy contextMenu(&item, &StatusItem::contextMenuRequested);

        // Wrong arguments and an unknown name lead to the same error, because QtDBus looks for a
        // slot that fits both name and types and finds none.
        QCOMPARE(desktop.callItem(method, arguments).errorName(),
                 QString("org.freedesktop.DBus.Error.UnknownMethod"));
        QCOMPARE(activated.count() + contextMenu.count(), 0);
        // The item still answers after the refusal, and with its usual title.
        QCOMPARE(desktop.property("Title"), QVariant("Pellum"));
    }

    // Hosts that send ContextMenu get a menu of our own with the exported menu's entries.
    void contextMenuHasTheMenusEntries_data() {
        QTest::addColumn<bool>("openShown");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Quit Pellum") << false << QStringList{"Quit Pellum"};
        QTest::newRow("Open Pellum above Quit Pellum")
            << true << QStringList{"Open Pellum", "Quit Pellum"};
    }

    void contextMenuHasTheMenusEntries() {
        QFETCH(bool, openShown);
        QFETCH(QStringList, labels);
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        // Set on the exported menu, before the popup is asked for: the popup takes its entries
        // from there.
        item.menuExporter().setOpenEntryShown(openShown);
        QSignalSpy quit(&item, &StatusItem::quitRequested);
        QSignalSpy open(&item.menuExporter(), &DBusMenuExporter::openRequested);
        // The reply arrives while the menu is still open, so the call does not wait for the user's
        // choice; otherwise the host would be held up until the menu closed.
        QCOMPARE(desktop.callItem("ContextMenu", {40, 30}).type(), QDBusMessage::ReplyMessage);

        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu, item.contextMenu());
        // The point the host sent is where the menu opens; 40, 30 leaves room for it on the 800 by
        // 800 screen.
        QCOMPARE(menu->pos(), QPoint(40, 30));
        QStringList shown;
        for (const QAction* action : menu->actions()) {
            shown.append(action->text());
        }
        QCOMPARE(shown, labels);
        // Every entry is triggered once, and each must reach its own signal: quitRequested on the
        // item, openRequested on the exporter. Without the open entry the second count stays 0.
        for (QAction* action : menu->actions()) {
            action->trigger();
        }
        QCOMPARE(quit.count(), 1);
        QCOMPARE(open.count(), openShown ? 1 : 0);
        menu->close();
    }

    void exportedMenuOffersQuit() {
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        StatusNotifierItem& item = desktop.startItem();
        QSignalSpy quit(&item, &StatusItem::quitRequested);
        registerDBusMenuTypes();

        // Asks from the root, id 0, with depth -1 for all levels and an empty list for all
        // properties. The reply holds the revision first and the layout second, hence at(1).
        QDBusMessage reply = desktop.callMenu("GetLayout", {0, -1, QStringList{}});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const auto root = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1));
        QCOMPARE(root.id, 0);
        QCOMPARE(root.properties.value("children-display"), QVariant("submenu"));
        QCOMPARE(root.children.size(), 1);
        const DBusMenuLayoutItem entry = root.children.constFirst();
        // The whole map is compared, so any further property on the entry would fail here.
        QCOMPARE(entry.properties, (QVariantMap{{"label", "Quit Pellum"}}));
        QVERIFY(entry.children.isEmpty());

        // Depth 0 asks for the root alone, so the entry has to be left out although it exists.
        reply = desktop.callMenu("GetLayout", {0, 0, QStringList{"label"}});
        QVERIFY(qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1)).children.isEmpty());

        // Only a click on the entry quits; hovering does not, and an unknown entry is an error.
        const QVariant noData = QVariant::fromValue(QDBusVariant(0));
        desktop.callMenu("Event", {entry.id, "hovered", noData, 0u});
        QCOMPARE(quit.count(), 0);
        // The root and its one entry are all the menu has, and 42 is neither. The event is a
        // click, so only the id can be the reason for the error.
        reply = desktop.callMenu("Event", {42, "clicked", noData, 0u});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(quit.count(), 0);
        reply = desktop.callMenu("Event", {entry.id, "clicked", noData, 0u});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(quit.count(), 1);
    }

    // A watcher that accepts a registration and lists nothing (GNOME Shell's, when it failed to
    // reach the item): the item registers again under a fresh name until it is listed, a bounded
    // number of times, and says how the streak ended in one line.
    void registersAgainUntilListed_data() {
        // How many registrations the watcher drops before it lists one, and whether it announces
        // the dropped ones as registered all the same.
        QTest::addColumn<int>("dropped");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("registrations");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("level");
        // No line is expected when the first try succeeds, so the level in this row is not used.
        QTest::newRow("listed at once") << 0 << false << 1 << QString() << 0;
        QTest::newRow("the first dropped")
            << 1 << false << 2
            << "The status notifier watcher lists the status item after 2 registrations"
            << int(LogLevel::info);
        // GNOME Shell's extension after a restart of the item: "registered", then dropped.
        QTest::newRow("the first announced and dropped")
            << 1 << true << 2
            << "The status notifier watcher lists the status item after 2 registrations"
            << int(LogLevel::info);
        // 100 is simply more than the item ever tries, so the watcher drops them all; the item
        // stops after 5.
        QTest::newRow("never listed")
            << 100 << false << 5
            << "The status notifier watcher did not list the status item after 5 registrations"
            << int(LogLevel::error);
        QTest::newRow("always announced, never listed")
            << 100 << true << 5
            << "The status notifier watcher did not list the status item after 5 registrations"
            << int(LogLevel::error);
    }

    void registersAgainUntilListed() {
        QFETCH(int, dropped);
        QFETCH(bool, announced);
        QFETCH(int, registrations);
        QFETCH(QString, line);
        QFETCH(int, level);
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        // Set before the watcher and the item start, so that the very first registration already
        // meets it.
        desktop.watcher().dropRegistrations(dropped, announced);
        QVERIFY(desktop.watcher().start());
        StatusNotifierItem& item = desktop.startItem();
        QSignalSpy registered(&item, &StatusNotifierItem::registered);
        // Picks the lines about a streak by the word "registrations", so other messages in the log
        // do not disturb the comparison.
        const auto streakLines = [&] {
            QList<CapturingLogSink::Line> lines;
            for (const CapturingLogSink::Line& logged : desktop.log().lines()) {
                if (logged.message.contains("registrations")) {
                    lines << logged;
                }
            }
            return lines;
        };
        if (line.isEmpty()) {
            QTRY_COMPARE(registered.count(), 1);
            QVERIFY(streakLines().isEmpty());
        } else {
            const QList<CapturingLogSink::Line> expected{{LogLevel(level), line}};
            // The whole list is compared, so the item may write one line for the streak and not
            // one per try. The longer limit leaves time for five tries, each of which has to wait
            // to see whether it gets listed.
            QTRY_COMPARE_WITH_TIMEOUT(streakLines(), expected, 20'000);
        }
        const QStringList requested = desktop.watcher().requestedServices();
        QCOMPARE(requested.size(), registrations);
        // Each try under a name of its own, and only the last one still held.
        QCOMPARE(QSet<QString>(requested.begin(), requested.end()).size(), registrations);
        QCOMPARE(requested.constLast(), item.serviceName());
        QDBusConnectionInterface* bus = desktop.panel().interface();
        // All but the last: with 5 registrations the first four, with 1 none. Each must have been
        // released, or the panel could find several items of one program.
        for (const QString& earlier : requested.mid(0, registrations - 1)) {
            QVERIFY2(!bus->isServiceRegistered(earlier).value(), qPrintable(earlier));
        }
        // Tells whether a try was left after the dropped ones: 1 dropped of 2 ends listed, 100
        // dropped with 5 tries does not.
        if (dropped < registrations) {
            QCOMPARE(desktop.watcher().registeredItems(), QStringList{item.serviceName()});
            QCOMPARE(registered.count(), 1);
        } else {
            QVERIFY(desktop.watcher().registeredItems().isEmpty());
            // Holds also for the row where the watcher announces each registration: the item
            // reports itself registered only once it is listed, not on the announcement.
            QCOMPARE(registered.count(), 0);
        }
    }

    void registersAgainWheneverTheWatcherComes() {
        Desktop desktop;
        REQUIRE_DESKTOP(desktop);
        // The item starts on a bus without a watcher here, the reverse of the other tests, and has
        // to notice when one appears.
        StatusNotifierItem& item = desktop.startItem();
        QSignalSpy presence(&item, &StatusNotifierItem::watcherPresenceChanged);
        QSignalSpy registrations(&desktop.watcher(), &FakeStatusNotifierWatcher::itemRegistered);
        QVERIFY(!item.isWatcherPresent());

        for (int start = 1; start <= 2; ++start) {
            QVERIFY(desktop.watcher().start());
            // Exactly one registration for each start of the watcher; the total equals the number
            // of the round.
            QTRY_COMPARE(registrations.count(), start);
            QCOMPARE(registrations.constLast().constFirst().toString(), item.serviceName());
            QVERIFY(item.isWatcherPresent());
            desktop.watcher().stop();
            // Waiting for the departure keeps the rounds apart: the next start is then a new
            // arrival for the item.
            QTRY_VERIFY(!item.isWatcherPresent());
        }
        // Two rounds with one arrival and one departure each.
        QCOMPARE(presence.count(), 4);
    }
};

// QTEST_MAIN creates a QApplication, which the popup menus and the screen geometry in these tests
// need.
QTEST_MAIN(StatusNotifierItemTest)
#include "tst_statusnotifieritem.moc"
