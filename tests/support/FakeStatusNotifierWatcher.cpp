/*
 * Answers registrations over the bus and records them: each request goes into requested_, while
 * items_ and senders_ grow together, only for requests that are not dropped. start() exports the
 * object and takes the name; stop() undoes both and empties items_ alone.
 */
#include "FakeStatusNotifierWatcher.h"

#include <QDBusConnectionInterface>

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(QDBusConnection connection)
    : connection_(std::move(connection)) {}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
    stop();
}

bool FakeStatusNotifierWatcher::start() {
    // The object is exported before the name is taken, so a client that sees the name appear can
    // call it at once.
    return connection_.registerObject("/StatusNotifierWatcher", this,
                                      QDBusConnection::ExportScriptableContents |
                                          QDBusConnection::ExportAllProperties) &&
           connection_.registerService(SERVICE);
}

void FakeStatusNotifierWatcher::stop() {
    connection_.unregisterService(SERVICE);
    connection_.unregisterObject("/StatusNotifierWatcher");
    items_.clear();
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service) {
    requested_.append(service);
    if (toDrop_ > 0) {
        --toDrop_;
        if (announceDropped_) {
            Q_EMIT StatusNotifierItemRegistered(service);
            Q_EMIT StatusNotifierItemUnregistered(service);
        }
        return;
    }
    // An object path is the caller's object: the watcher lists it under the caller's unique name.
    const QString item =
        service.startsWith('/')
            ? message().service() + (pathSeparator_.isEmpty() ? service : pathSeparator_ + service)
            : service;
    // From :1.7, "/Item" is listed as ":1.7/Item", or as ":1.7@/Item" with the separator "@".
    items_.append(item);
    senders_.append(message().service());
    Q_EMIT StatusNotifierItemRegistered(pathSeparator_.isEmpty() ? service : item);
    Q_EMIT itemRegistered(service);
}
