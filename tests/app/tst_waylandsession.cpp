#include "SwaySession.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {
// Starting an ASan build of Pellum with an empty font cache on a busy machine took over 20 s now
// and then; every wait ends as soon as what it waits for happens.
constexpr int WAIT_MS = 60'000;

// Runs the event loop until the condition holds or the time is up; whether it holds. QTRY counts
// steps rather than time, and each step here runs grim or swaymsg.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs = 10'000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

} // namespace

// Pellum in a real Wayland session, sway with waybar's tray, as a user meets it: the item in
// the bar, a click that opens the dashboard below the bar at the item's end, a click on the
// desktop or Escape that closes it, and "Quit Pellum" in the item's menu that ends it.
class WaylandSessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SwaySession> session_;
    std::unique_ptr<QProcess> pellum_;
    QByteArray errors_;

    // How the pellum is (or how it ended), with what it printed, for a failure's message.
    QByteArray ending() {
        errors_ += pellum_->readAllStandardError();
        if (pellum_->state() != QProcess::NotRunning) {
            return "it runs; its standard error so far:\n" + errors_;
        }
        return (pellum_->exitStatus() == QProcess::CrashExit
                    ? "it crashed"
                    : "it exited with status " + QByteArray::number(pellum_->exitCode())) +
               "; its standard error:\n" + errors_;
    }

    // Whether sway manages the dashboard (lists it in its tree, gives it the focus); a popup it
    // only shows.
    bool managed_ = true;

    // The dashboard as sway lists it, when it is shown.
    std::optional<QJsonObject> dashboard() const {
        for (const QJsonObject& window : session_->windowsOf(pellum_->processId())) {
            if (window.value("name").toString() == "Pellum") {
                return window;
            }
        }
        return std::nullopt;
    }

    static QRect rectOf(const QJsonObject& window) {
        const QJsonObject rect = window.value("rect").toObject();
        return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                     rect.value("height").toInt());
    }

    // Where the dashboard is seen; null when it is not shown. A managed window's rectangle
    // from sway's tree; a popup's from the screen: what is not the desktop below the bar. (A
    // dashboard in the middle of the screen is neither.)
    QRect dashboardRect() const {
        if (managed_) {
            const std::optional<QJsonObject> window = dashboard();
            return window ? rectOf(*window) : QRect();
        }
        // The upper right quarter, where the dashboard belongs and the pointer is not.
        const QImage screen = session_->screenshot();
        QRect seen;
        for (int y = SwaySession::BAR_HEIGHT; y < screen.height() / 2; ++y) {
            for (int x = screen.width() / 2; x < screen.width(); ++x) {
                if (screen.pixel(x, y) != SwaySession::DESKTOP_COLOUR) {
                    seen |= QRect(x, y, 1, 1);
                }
            }
        }
        return seen;
    }

    // Whether the dashboard is shown, with the keyboard where sway gives it, or the pellum that
    // should show it has ended (so that a wait for it ends at once with the reason).
    bool dashboardShownOrEnded() const {
        if (pellum_->state() == QProcess::NotRunning) {
            return true;
        }
        if (!managed_) {
            return !dashboardRect().isNull();
        }
        const std::optional<QJsonObject> window = dashboard();
        return window && window->value("focused").toBool();
    }

    // The menu that the bar opened below the item: what is not the desktop under the bar, near
    // the item's end of it.
    std::optional<QRect> menuBelowTheBar() const {
        const QImage screen = session_->screenshot();
        QRect menu;
        for (int y = SwaySession::BAR_HEIGHT; y < SwaySession::BAR_HEIGHT + 100; ++y) {
            for (int x = screen.width() - 400; x < screen.width(); ++x) {
                if (screen.pixel(x, y) != SwaySession::DESKTOP_COLOUR) {
                    menu |= QRect(x, y, 1, 1);
                }
            }
        }
        return menu.isEmpty() ? std::nullopt : std::optional<QRect>(menu);
    }

private Q_SLOTS:
    void initTestCase() {
        session_ = std::make_unique<SwaySession>();
        if (!session_->unavailable().isEmpty()) {
            QSKIP(qPrintable("no sway session here: " + session_->unavailable()));
        }
        if (!session_->userCanRun(PELLUM_EXECUTABLE)) {
            QSKIP("the session's unprivileged user cannot reach " PELLUM_EXECUTABLE);
        }
    }

    void cleanup() {
        if (pellum_ && pellum_->state() != QProcess::NotRunning) {
            pellum_->kill();
            pellum_->waitForFinished();
        }
        pellum_.reset();
        errors_.clear();
    }

    void cleanupTestCase() { session_.reset(); }

    void aClickOnTheItemOpensTheDashboardBelowTheBar_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("swayIpc");
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QRect>("shownAt");
        // waybar tells Pellum a point inside its own widget: the dashboard opens in the bar's
        // corner, 4 px below it and from the screen's right edge, never in the middle.
        const QRect belowTheBar(896, 34, 380, 230);
        QTest::newRow("X11 client on XWayland (the default)")
            << QString() << QString() << true << "xwayland" << belowTheBar;
        QTest::newRow("Wayland client")
            << "wayland" << QString() << true << "xdg_shell" << belowTheBar;
        // No X server on that display: Pellum runs as a Wayland client rather than abort.
        QTest::newRow("X display refused: Wayland client")
            << QString() << ":1999" << true << "xdg_shell" << belowTheBar;
        // A compositor that neither moves windows on request nor tells the bars' room (sway's
        // socket unknown to Pellum): an X11 popup in the screen's corner, the bar over its top,
        // and a click on the desktop that still closes it.
        QTest::newRow("X11 client, no compositor's socket")
            << QString() << QString() << false << QString() << QRect(896, 30, 380, 204);
    }

    void aClickOnTheItemOpensTheDashboardBelowTheBar() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(bool, swayIpc);
        QFETCH(QString, shell);
        QFETCH(QRect, shownAt);
        managed_ = !shell.isEmpty();
        QProcessEnvironment environment = session_->clientEnvironment();
        if (!swayIpc) {
            environment.remove("SWAYSOCK");
        }
        if (!platform.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", platform);
        }
        if (!display.isEmpty()) {
            environment.insert("DISPLAY", display);
        }
        pellum_ = std::make_unique<QProcess>();
        session_->start(*pellum_, PELLUM_EXECUTABLE, {"--demo"}, environment);
        QVERIFY2(pellum_->waitForStarted(WAIT_MS), qPrintable(pellum_->errorString()));

        // The item in the bar: the tray's only one, at the bar's right end.
        std::optional<QRect> item;
        QVERIFY(waitUntil(
            [&] {
                return pellum_->state() == QProcess::NotRunning ||
                       (item = session_->trayItems()).has_value();
            },
            WAIT_MS));
        QVERIFY2(pellum_->state() == QProcess::Running, ending().constData());
        QVERIFY2(item->right() >= 1260 && item->bottom() < 30,
                 qPrintable(QString("item at %1,%2 %3x%4")
                                .arg(item->x())
                                .arg(item->y())
                                .arg(item->width())
                                .arg(item->height())));

        session_->input().click(item->center());
        // Off the item, so that the bar's tooltip for it goes.
        session_->input().move(QPoint(300, 500));
        QVERIFY(waitUntil([this] { return dashboardShownOrEnded(); }, WAIT_MS));
        QVERIFY2(pellum_->state() == QProcess::Running, ending().constData());
        if (managed_) {
            QCOMPARE(dashboard().value_or(QJsonObject()).value("shell").toString(), shell);
        }
        // sway centres a managed window first; it moves when Pellum asks.
        waitUntil([&] { return dashboardRect() == shownAt; });
        QCOMPARE(dashboardRect(), shownAt);

        // A click on the empty desktop closes it, as does Escape.
        // (The pointer moves there, as a hand brings it: sway passes a click to the window under
        // the pointer once the pointer has moved over it.)
        session_->input().click(QPoint(320, 520));
        QVERIFY(waitUntil([this] { return dashboardRect().isNull(); }));
        QTest::qWait(500); // past the moment in which a click on the item only closes the panel
        session_->input().click(item->center());
        session_->input().move(QPoint(300, 500));
        QVERIFY(waitUntil([this] { return dashboardShownOrEnded(); }, WAIT_MS));
        QVERIFY2(pellum_->state() == QProcess::Running, ending().constData());
        session_->input().pressKey(VncInput::KEY_ESCAPE);
        QVERIFY(waitUntil([this] { return dashboardRect().isNull(); }));

        // "Quit Pellum" in the item's menu ends it.
        session_->input().click(item->center(), Qt::RightButton);
        std::optional<QRect> menu;
        QVERIFY(waitUntil([&] { return (menu = menuBelowTheBar()).has_value(); }));
        session_->input().click(menu->center());
        QElapsedTimer quitting;
        quitting.start();
        QVERIFY2(pellum_->waitForFinished(WAIT_MS), ending().constData());
        qInfo("Quit Pellum ended Pellum %lld ms after the click", quitting.elapsed());
        QVERIFY2(pellum_->exitStatus() == QProcess::NormalExit && pellum_->exitCode() == 0,
                 ending().constData());
    }
};

QTEST_GUILESS_MAIN(WaylandSessionTest)
#include "tst_waylandsession.moc"
