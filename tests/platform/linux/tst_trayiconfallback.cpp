#include "CapturingLogSink.h"
#include "LinuxStatusItem.h"
#include "PrivateXServer.h"
#include "SquareContent.h"
#include "TrayIconStatusItem.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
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
            {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "18"});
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
        QSignalSpy forms(&item, &StatusItem::hostFormChanged);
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
        // The tray gives the icon a cell of its own height (16 pixels in a tray of 18), and at
        // least 22 pixels wide; the item tells of that cell once Qt hears of it, without
        // waiting for a new picture, and only once.
        QCOMPARE(geometry.height(), 16);
        QCOMPARE(item.hostForm(), StatusItemForm::trayIcon);
        QTRY_COMPARE(item.hostCellPixels(), 16);
        QTRY_COMPARE(forms.count(), 1);
        item.setContent(squareContent(Qt::darkBlue));
        QCOMPARE(forms.count(), 1);

        QVERIFY(desktop->click(geometry.center()));
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(activated.constFirst().constFirst().toPoint(), geometry.center());
        // The icon's place on the screen comes with the click, so the dashboard can clear it.
        QCOMPARE(activated.constFirst().at(1).value<std::optional<QRect>>(),
                 std::optional(geometry));
    }

    // In a cell 16 pixels high the tray shows the 16 pixel square, which has a layout of its
    // own for that size, centred, not the 22 pixel square shrunk.
    void aLowCellShowsTheSquareOfItsHeight() {
        CapturingLogSink log;
        LinuxStatusItem item(QDBusConnection::sessionBus(), log.logger());
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        StatusItemContent content;
        for (const auto& [pixels, colour] :
             {std::pair{16, QColor(255, 0, 0)}, std::pair{22, QColor(0, 255, 0)},
              std::pair{44, QColor(0, 0, 255)}}) {
            QImage square(pixels, pixels, QImage::Format_ARGB32);
            square.fill(colour);
            content.squares.append(square);
        }
        item.setContent(content);
        QList<QRect> docked, before;
        QTRY_VERIFY_WITH_TIMEOUT(
            (before = docked, docked = desktop->ourMappedWindows()).size() == 1 && docked == before,
            10'000);
        const QRect cell = docked.constFirst();
        QCOMPARE(cell.size(), QSize(22, 16));
        const auto shown = [&] {
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, cell.x(), cell.y(), cell.width(), cell.height())
                .toImage();
        };
        const QRgb red = qRgb(255, 0, 0);
        QTRY_COMPARE(shown().pixel(11, 8), red);
        const QImage picture = shown();
        // 16 pixels across in the middle of 22, top to bottom.
        QCOMPARE(picture.pixel(3, 8), red);
        QCOMPARE(picture.pixel(18, 8), red);
        QVERIFY(picture.pixel(2, 8) != red);
        QVERIFY(picture.pixel(19, 8) != red);
        QCOMPARE(picture.pixel(11, 0), red);
        QCOMPARE(picture.pixel(11, 15), red);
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
