#include "CapturingLogSink.h"
#include "LinuxStatusItem.h"
#include "PrivateXServer.h"
#include "SquareContent.h"
#include "TrayIconStatusItem.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <cstdio>
#include <optional>

namespace {
// An X server with an XEmbed tray (trayer) and no StatusNotifierWatcher, for this process.
class TrayDesktop {
public:
    ~TrayDesktop() {
        if (tray_.state() != QProcess::NotRunning) {
            tray_.terminate();
            if (!tray_.waitForFinished(5000)) {
                tray_.kill();
                tray_.waitForFinished(5000);
            }
        }
    }

    // The reason when it fails, empty on success.
    QString start() {
        if (!server_.isRunning()) {
            return server_.error();
        }
        tray_.setProcessEnvironment(server_.environment());
        tray_.setProgram("trayer");
        tray_.setArguments(
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24"});
        tray_.setProcessChannelMode(QProcess::ForwardedChannels);
        tray_.start();
        if (!tray_.waitForStarted(5000)) {
            return "trayer did not start: " + tray_.errorString();
        }
        return {};
    }

    QString display() const { return server_.display(); }

    // The windows of this program that are mapped, with their geometry on the screen. Only the
    // tray icon's window is: the tray maps it when it docks it.
    QList<QRect> ourMappedWindows() const {
        QList<QRect> windows;
        const auto ids = server_.xdotool({"search", "--onlyvisible", "--pid",
                                          QString::number(QCoreApplication::applicationPid())});
        for (const QString& id : ids.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
            const auto shell = server_.xdotool({"getwindowgeometry", "--shell", id});
            QMap<QString, int> values;
            for (const QString& line : shell.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
                values.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
            }
            windows.append(QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]));
        }
        return windows;
    }

    bool click(const QPoint& point) const {
        return server_
            .xdotool(
                {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"})
            .has_value();
    }

private:
    PrivateXServer server_{QSize(640, 480)};
    QProcess tray_;
};

TrayDesktop* desktop = nullptr;

} // namespace

class TrayIconFallbackTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No session bus and so no watcher: the icon alone docks in the tray, square, and a click on
    // it activates the item at the icon.
    void iconDocksAndAClickActivates() {
        CapturingLogSink log;
        LinuxStatusItem item(QDBusConnection::sessionBus(), log.logger());
        QVERIFY(item.isUsingTrayIcon());
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        item.setContent(squareContent(Qt::darkGreen));
        item.setToolTip("37% · 4:29", "Pellum");
        QSignalSpy activated(&item, &StatusItem::activated);

        const QSystemTrayIcon* icon = item.trayIconItem().trayIcon();
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), QString("37% · 4:29\nPellum"));
        // The tray moves its icons while it docks them and grows: wait until the place settles.
        QList<QRect> docked, before;
        QTRY_VERIFY_WITH_TIMEOUT(
            (before = docked, docked = desktop->ourMappedWindows()).size() == 1 && docked == before,
            10'000);
        const QRect geometry = docked.constFirst();
        // The tray pads the icon to a square of its own height.
        QCOMPARE(geometry.width(), geometry.height());

        QVERIFY(desktop->click(geometry.center()));
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.constFirst().constFirst().toPoint(), geometry.center());
        // The icon's place on the screen comes with the click, so the dashboard can clear it.
        QCOMPARE(activated.constFirst().at(1).value<std::optional<QRect>>(),
                 std::optional(geometry));
    }

    // A geometry that the pointer which just clicked the icon is not over is relative to the
    // tray, not the icon's place on the screen: it is dropped.
    void iconGeometryIsTrustedOnlyUnderThePointer_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("kept");
        const QRect icon(600, 0, 24, 24);
        QTest::newRow("under the pointer") << icon << QPoint(612, 12) << true;
        QTest::newRow("at its edge") << icon << QPoint(625, 25) << true;
        QTest::newRow("relative to the tray") << QRect(0, 0, 24, 24) << QPoint(612, 12) << false;
        QTest::newRow("empty") << QRect(612, 12, 0, 0) << QPoint(612, 12) << false;
        QTest::newRow("none") << QRect() << QPoint(612, 12) << false;
    }
    void iconGeometryIsTrustedOnlyUnderThePointer() {
        QFETCH(QRect, geometry);
        QFETCH(QPoint, pointer);
        QFETCH(bool, kept);
        QCOMPARE(TrayIconStatusItem::iconGeometry(geometry, pointer),
                 kept ? std::optional(geometry) : std::nullopt);
    }
};

int main(int argc, char* argv[]) {
    TrayDesktop trayDesktop;
    const QString failure = trayDesktop.start();
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
        return 1;
    }
    desktop = &trayDesktop;
    qputenv("DISPLAY", trayDesktop.display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TrayIconFallbackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trayiconfallback.moc"
