#pragma once

#include "StatusItem.h"

#include <QIcon>
#include <QRect>
#include <memory>
#include <optional>

class Logger;
class QMenu;
class QSystemTrayIcon;
class QTimer;

// The status item on trays that speak only the XEmbed protocol. Such trays give every icon a
// cell as high as the tray (and at least 22 pixels wide), so it shows the square pictures (on
// their own plate: the tray's colour is not known), the one that suits the cell's height, with
// the texts in its tool tip too.
//
// The QSystemTrayIcon is made only when the item is first shown: Qt decides once per process,
// when the first tray icon is made, whether it talks to a StatusNotifierWatcher itself, so it must
// not be made while one is on the bus (that would put a second item next to ours).
class TrayIconStatusItem final : public StatusItem {
    Q_OBJECT

public:
    explicit TrayIconStatusItem(Logger& logger, QObject* parent = nullptr);
    ~TrayIconStatusItem() override;

    void setShown(bool shown);
    // Whether this is the live item (it may still wait for its first picture).
    bool isShown() const { return shown_; }
    // The tray icon once made, for inspection.
    const QSystemTrayIcon* trayIcon() const { return trayIcon_.get(); }
    // The menu once a right click on the tray icon made it, for inspection.
    const QMenu* menu() const { return menu_.get(); }

    // The icon's geometry as the tray gives it, when it is the icon's real place on the screen:
    // under the pointer that clicked it.
    static std::optional<QRect> iconGeometry(const QRect& geometry, QPoint pointer);

    void setLength(qreal) override {}
    bool takesLength() const override { return false; }
    bool showsSymbolicIcon() const override { return false; }
    void setContent(const StatusItemContent& content) override;
    void setToolTip(const QString& title, const QString& description) override;
    StatusItemForm hostForm() const override { return StatusItemForm::trayIcon; }
    // The side of the icon's window as the tray sized it; the usual cell while it is not docked.
    int hostCellPixels() const override;

private:
    void createTrayIcon();
    void showWhenReady();
    // Tells of a new cell when the tray gave the icon one.
    void checkCell();
    void showMenu(QPoint point);
    // The squares as the tray's icon, made only for a tray icon that exists: under a status
    // notifier host the squares would otherwise be kept twice, once as pixmaps.
    QIcon icon() const;
    QString toolTipText() const;

    Logger& logger_;
    bool shown_ = false;
    // The cell last seen, to tell when the tray gives the icon another size, and the checks in
    // the first seconds after the icon is shown, while the tray docks it.
    int cellPixels_ = DEFAULT_CELL_PIXELS;
    static constexpr int CELL_CHECK_MS = 500;
    static constexpr int MAX_CELL_CHECKS = 20;
    QTimer* cellCheck_;
    int cellChecks_ = 0;
    QList<QImage> squares_;
    QString title_ = QStringLiteral("Pellum");
    QString description_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
};
