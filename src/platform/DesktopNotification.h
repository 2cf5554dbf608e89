#pragma once

#include <QList>
#include <QString>
#include <chrono>
#include <optional>
#include <utility>

// A notification for the desktop's notification server to show.
struct DesktopNotification {
    enum class Urgency { low, normal, critical };

    QString summary;
    QString body;
    // An icon name of the desktop's icon theme; empty for the server's own choice.
    QString iconName;
    Urgency urgency = Urgency::normal;
    // The kind of event, as notification servers name it ("device" for hardware).
    QString category;
    // Kept after one of its actions is chosen, until it is closed.
    bool resident = false;
    // Not kept in the server's history once it has gone.
    bool transient = false;
    // A sound of the desktop's sound theme to play as it appears; empty for none.
    QString soundName;
    // The actions offered, each as its key and its label; the key "default" is the one a click on
    // the notification itself chooses.
    QList<std::pair<QString, QString>> actions;
    // How long it is shown; absent for the server's own choice, zero for until it is closed.
    std::optional<std::chrono::milliseconds> timeout;

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};
