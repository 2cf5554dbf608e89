/*
 * Answers a panel's property reads and calls on the bus by passing them to the item, and turns the
 * item's change signals into the protocol's. No value is cached here, so a read returns what the
 * item holds at that moment. The item therefore has to store a new value before it emits the
 * matching signal, or the host would fetch the old one. Only an activation token bypasses the
 * item.
 */
#include "StatusNotifierItemAdaptor.h"

#include "BundleInfo.h"
#include "StatusNotifierItem.h"
#include "X11StartupNotification.h"

// As the item's child, the adaptor is found by QtDBus when the item is exported, and is deleted
// with it.
StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item)
    , item_(*item) {
    // The host re-reads the property after each of these.
    connect(item, &StatusNotifierItem::iconChanged, this, &StatusNotifierItemAdaptor::NewIcon);
    connect(item, &StatusNotifierItem::attentionIconChanged, this,
            &StatusNotifierItemAdaptor::NewAttentionIcon);
    connect(item, &StatusNotifierItem::toolTipChanged, this,
            &StatusNotifierItemAdaptor::NewToolTip);
    // Unlike the three signals above, this one and the label's carry the new value as arguments.
    connect(item, &StatusNotifierItem::statusChanged, this, &StatusNotifierItemAdaptor::NewStatus);
    connect(item, &StatusNotifierItem::labelChanged, this,
            &StatusNotifierItemAdaptor::XAyatanaNewLabel);
}

QString StatusNotifierItemAdaptor::iconThemePath() const {
    return item_.iconThemePath();
}

QString StatusNotifierItemAdaptor::iconName() const {
    return item_.iconName();
}

QString StatusNotifierItemAdaptor::attentionIconName() const {
    return item_.attentionIconName();
}

QString StatusNotifierItemAdaptor::label() const {
    return item_.label();
}

QString StatusNotifierItemAdaptor::labelGuide() const {
    return item_.labelGuide();
}

QString StatusNotifierItemAdaptor::iconAccessibleDesc() const {
    // The tool tip's title says the charge and the time, which is what the icon stands for.
    const QString title = item_.toolTip().title;
    // Until a tool tip is set, a screen reader still gets a name to say.
    return title.isEmpty() ? QStringLiteral("Pellum") : title;
}

QString StatusNotifierItemAdaptor::id() const {
    return QLatin1String(BundleInfo::IDENTIFIER);
}

QString StatusNotifierItemAdaptor::status() const {
    return item_.statusText();
}

StatusNotifierImageList StatusNotifierItemAdaptor::iconPixmap() const {
    return item_.iconPixmaps();
}

StatusNotifierImageList StatusNotifierItemAdaptor::attentionIconPixmap() const {
    return item_.attentionIconPixmaps();
}

StatusNotifierToolTip StatusNotifierItemAdaptor::toolTip() const {
    return item_.toolTip();
}

QDBusObjectPath StatusNotifierItemAdaptor::menu() const {
    return QDBusObjectPath(QLatin1String(StatusNotifierItem::MENU_PATH));
}

// QtDBus exports slots under their C++ names, so the capitals are part of the protocol.
void StatusNotifierItemAdaptor::Activate(int x, int y) {
    item_.activate(x, y);
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y) {
    item_.secondaryActivate(x, y);
}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString& token) {
    completeX11Startup(token);
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y) {
    item_.showContextMenu(x, y);
}
