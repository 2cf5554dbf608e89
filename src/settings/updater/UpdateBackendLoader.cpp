#include "UpdateBackendLoader.h"

#include "UpdateBackend.h"
#include "UpdateBuildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace UpdateBackendLoader {

QString installedPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(UpdateBuildSettings::BACKEND_FROM_EXECUTABLE));
}

Loaded load(const QString& path) {
    // Only a file named in full: never a search of Qt's plugin folders or the library path.
    if (!QFileInfo(path).isAbsolute()) {
        return {nullptr, QStringLiteral("the update plugin path %1 is not absolute").arg(path)};
    }
    if (!QFileInfo::exists(path)) {
        return {nullptr, QStringLiteral("the update plugin %1 is missing").arg(path)};
    }
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    if (root == nullptr) {
        return {nullptr, QStringLiteral("the update plugin %1 does not load: %2")
                             .arg(path, loader.errorString())};
    }
    auto* backend = qobject_cast<UpdateBackend*>(root);
    if (backend == nullptr) {
        return {nullptr, QStringLiteral("%1 is not Pellum's update plugin").arg(path)};
    }
    // Qt unloads plugins after the application object without deleting their instances: the
    // application ends the backend, its network and its transfers before that.
    if (root->parent() == nullptr) {
        root->setParent(QCoreApplication::instance());
    }
    return {backend, QString()};
}

} // namespace UpdateBackendLoader
