#pragma once

#include "NetworkUpdateBackend.h"

#include <QObject>

// The update plugin's entry: the program loads it with QPluginLoader when the updater first
// needs the network.
class UpdateBackendPlugin : public QObject, public NetworkUpdateBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PELLUM_UPDATE_BACKEND_IID)
    Q_INTERFACES(UpdateBackend)
};
