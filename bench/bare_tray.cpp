// The floor of any tray utility: a Qt application that shows one static tray icon and does
// nothing else; with --wake-every-5s it also wakes at Pellum's tick rate and does nothing then,
// the floor of a utility that polls. bench/idle_side_by_side.sh measures Pellum against both.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.drawRect(2, 6, 16, 10);
        painter.fillRect(4, 8, 8, 6, Qt::black);
    }
    QSystemTrayIcon tray{QIcon(picture)};
    tray.setToolTip(QStringLiteral("60%"));
    tray.show();
    QTimer wake;
    if (QApplication::arguments().contains(QStringLiteral("--wake-every-5s"))) {
        wake.setInterval(5000);
        wake.setTimerType(Qt::CoarseTimer);
        QObject::connect(&wake, &QTimer::timeout, &application, [] {});
        wake.start();
    }
    return application.exec();
}
