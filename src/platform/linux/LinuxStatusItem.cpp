/*
 * Presents a status notifier item and a tray icon as one status item. The tray icon is shown only
 * while no watcher is present. Content, length and tooltip go to both parts, so that the one
 * taking over is already up to date, while questions about the host go to the part in use.
 */
#include "LinuxStatusItem.h"

#include "Logger.h"
#include "PortalInterfaceFont.h"
#include "StatusNotifierItem.h"
#include "TrayIconStatusItem.h"

// sessionBus is moved from in the last initialiser. Members are initialised in the order of their
// declaration, so interfaceFont_ has to stay declared after notifier_.
LinuxStatusItem::LinuxStatusItem(QDBusConnection sessionBus, Logger& logger, QObject* parent)
    : StatusItem(parent)
    , logger_(logger)
    , notifier_(new StatusNotifierItem(sessionBus, logger, this))
    , trayIcon_(new TrayIconStatusItem(logger, this))
    , interfaceFont_(new PortalInterfaceFont(std::move(sessionBus), this)) {
    follow(*notifier_);
    follow(*trayIcon_);
    connect(notifier_, &StatusNotifierItem::watcherPresenceChanged, this,
            &LinuxStatusItem::useWatcher);
    // useWatcher() runs only on a change, so the state at the start is applied here.
    trayIcon_->setShown(!notifier_->isWatcherPresent());
    connect(interfaceFont_, &PortalInterfaceFont::fontChanged, this, [this] {
        // In other forms hostLabelFont() gives no font, so a new one changes nothing for
        // listeners.
        if (hostForm() == StatusItemForm::symbolicIconWithLabel) {
            Q_EMIT hostFormChanged();
        }
    });
}

LinuxStatusItem::~LinuxStatusItem() = default;

void LinuxStatusItem::follow(StatusItem& part) {
    connect(&part, &StatusItem::activated, this, &StatusItem::activated);
    connect(&part, &StatusItem::secondaryActivated, this, &StatusItem::secondaryActivated);
    connect(&part, &StatusItem::contextMenuRequested, this, &StatusItem::contextMenuRequested);
    connect(&part, &StatusItem::quitRequested, this, &StatusItem::quitRequested);
    connect(&part, &StatusItem::formsChanged, this, &StatusItem::formsChanged);
    connect(&part, &StatusItem::hostFormChanged, this, &StatusItem::hostFormChanged);
}

void LinuxStatusItem::useWatcher(bool present) {
    if (present) {
        logger_.info("A status notifier watcher appeared: showing the status notifier item");
    } else {
        logger_.info("The status notifier watcher went away: showing the tray icon");
    }
    // Switched before the signal, because hostForm() depends on whether the tray icon is shown and
    // listeners would otherwise read the old form.
    trayIcon_->setShown(!present);
    Q_EMIT hostFormChanged();
}

bool LinuxStatusItem::isUsingTrayIcon() const {
    return trayIcon_->isShown();
}

StatusItemForm LinuxStatusItem::hostForm() const {
    return isUsingTrayIcon() ? trayIcon_->hostForm() : notifier_->hostForm();
}

int LinuxStatusItem::hostCellPixels() const {
    return isUsingTrayIcon() ? trayIcon_->hostCellPixels() : notifier_->hostCellPixels();
}

std::optional<QFont> LinuxStatusItem::hostLabelFont() const {
    std::optional<QFont> font = interfaceFont_->font();
    // Only the form with a label has a use for the font.
    if (hostForm() != StatusItemForm::symbolicIconWithLabel || !font) {
        return std::nullopt;
    }
    font->setWeight(QFont::Bold);
    return font;
}

bool LinuxStatusItem::showsSymbolicIcon() const {
    // The tray icon shows squares alone; the status notifier item keeps its content while a
    // watcher is away, so it decides whether the content holds its icon.
    return notifier_->showsSymbolicIcon();
}

void LinuxStatusItem::setLength(qreal points) {
    notifier_->setLength(points);
    trayIcon_->setLength(points);
}

void LinuxStatusItem::setContent(const StatusItemContent& content) {
    notifier_->setContent(content);
    trayIcon_->setContent(content);
}

void LinuxStatusItem::setToolTip(const QString& title, const QString& description) {
    notifier_->setToolTip(title, description);
    trayIcon_->setToolTip(title, description);
}
