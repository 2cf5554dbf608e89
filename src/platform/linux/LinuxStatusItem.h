#pragma once

#include "StatusItem.h"

#include <QDBusConnection>

class Logger;
class PortalInterfaceFont;
class StatusNotifierItem;
class TrayIconStatusItem;

// The status item on Linux desktops: our StatusNotifierItem while a StatusNotifierWatcher is on
// the session bus, the XEmbed tray icon otherwise. Exactly one of the two is live at a time, and
// the item switches when the watcher comes or goes.
class LinuxStatusItem final : public StatusItem {
    Q_OBJECT

public:
    LinuxStatusItem(QDBusConnection sessionBus, Logger& logger, QObject* parent = nullptr);
    ~LinuxStatusItem() override;

    bool isUsingTrayIcon() const;
    const StatusNotifierItem& statusNotifierItem() const { return *notifier_; }
    const TrayIconStatusItem& trayIconItem() const { return *trayIcon_; }

    void setLength(qreal points) override;
    bool takesLength() const override { return false; }
    bool showsSymbolicIcon() const override;
    void setContent(const StatusItemContent& content) override;
    void setToolTip(const QString& title, const QString& description) override;
    // The live part's.
    StatusItemForm hostForm() const override;
    int hostCellPixels() const override;
    // GNOME Shell's panel draws the label in the desktop's interface font, bold.
    std::optional<QFont> hostLabelFont() const override;

private:
    void follow(StatusItem& part);
    void useWatcher(bool present);

    Logger& logger_;
    StatusNotifierItem* notifier_;
    TrayIconStatusItem* trayIcon_;
    PortalInterfaceFont* interfaceFont_;
};
