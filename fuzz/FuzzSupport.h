#pragma once

#include "LogSink.h"
#include "Logger.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

// What the fuzz targets share: a logger that drops its lines, and a scratch folder of the
// process's own (under $TMPDIR, removed at exit) for inputs that must be files.
namespace FuzzSupport {

class SilentSink final : public LogSink {
public:
    void write(const LogEntry&) override {}
};

inline Logger& silentLogger() {
    static SilentSink sink;
    static Logger logger(sink);
    return logger;
}

inline const QString& scratchFolder() {
    static const QString folder = [] {
        QByteArray pattern = qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")).toLocal8Bit() +
                             "/pellum-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) {
            std::abort();
        }
        static const QString path = QString::fromLocal8Bit(made);
        std::atexit([] { QDir(path).removeRecursively(); });
        return path;
    }();
    return folder;
}

// Qt's file and settings classes expect an application object, as in the program.
inline void startApplication() {
    static int argc = 1;
    static char name[] = "pellum-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace FuzzSupport
