/*
 * Loads the windows' library at the first make() and passes the caller's services to the factory
 * found in it. The outcome, factory or reason, is kept for the life of the process: a failed load
 * is not tried again, and each later make() logs and shows the same reason.
 */
#include "WindowsModule.h"

#include "Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>

QString WindowsModule::path() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(PELLUM_WINDOWS_MODULE_FROM_EXECUTABLE));
}

HeldFile& WindowsModule::file() {
    // Constructed on the first call only, so hold() has to run before an update can replace the
    // file.
    static HeldFile held(path());
    return held;
}

void WindowsModule::hold() {
    file();
}

std::variant<AppWindows::Factory, QString> WindowsModule::load(const QString& path) {
    QLibrary module(path);
    if (!module.load()) {
        return module.errorString();
    }
    // Never unloaded: the windows made from it live as long as the program.
    const auto* factory =
        reinterpret_cast<const AppWindows::Factory*>(module.resolve("pellum_windows_factory"));
    // The symbol is a variable that holds the factory, so its address and its value can each be
    // null.
    if (factory == nullptr || *factory == nullptr) {
        return QStringLiteral("%1 has no windows in it").arg(module.fileName());
    }
    return *factory;
}

std::unique_ptr<AppWindows> WindowsModule::make(const AppWindows::Services& services) {
    static const std::variant<AppWindows::Factory, QString> loaded = [] {
        // Loads through the held file, not path(); a failure puts the original path before the
        // reason.
        auto found = load(file().path());
        if (const auto* reason = std::get_if<QString>(&found)) {
            return decltype(found)(QStringLiteral("%1 (%2)").arg(file().originalPath(), *reason));
        }
        return found;
    }();
    if (const auto* factory = std::get_if<AppWindows::Factory>(&loaded)) {
        return (*factory)(services);
    }
    const QString& reason = std::get<QString>(loaded);
    Logger::shared(LogCategory::windows)
        .error("Unable to load the windows: %s", qUtf8Printable(reason));
    // Not modal: the request that asked for a window (a click, a call over D-Bus) is answered
    // while the message is up.
    auto* message = new QMessageBox(
        QMessageBox::Critical, QStringLiteral("Pellum"),
        QCoreApplication::translate("WindowsModule", "Pellum cannot open its windows: %1")
            .arg(reason));
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->show();
    return nullptr;
}
