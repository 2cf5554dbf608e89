/*
 * Reads, writes and removes the desktop entry that starts the program at login, with GLib's
 * key-file parser. startsAtLogin() judges one file and serves both isEnabled(), for the user's
 * entry, and disable(), for the system's. enable() and disable() share write(), which builds the
 * entry from nothing each time. No state is kept beyond the folders, so each question is answered
 * from the disk as it is then.
 */
#include "XdgAutostartEntry.h"

#include "OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <glib.h>
#include <memory>

namespace {
const char* const GROUP = "Desktop Entry";

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

// Strings that GLib hands out must go back through g_free.
struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFree>;

// An absolute path, or absent: the XDG base-directory rules ignore relative ones.
std::optional<QString> absoluteFolder(const QString& path) {
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        return std::nullopt;
    }
    return QDir::cleanPath(path);
}

// User and system entries share one file name, which is what lets the user's stand over the
// system's.
QString autostartPath(const QString& configFolder) {
    return configFolder + QStringLiteral("/autostart/") +
           QLatin1String(XdgAutostartEntry::FILE_NAME);
}

// A boolean key: its value, the fallback when the key is absent, or absent when it holds no
// boolean.
std::optional<bool> booleanKey(GKeyFile* file, const char* key, bool fallback) {
    // A missing key is told apart first, since g_key_file_get_boolean reports it as an error just
    // like a value that is no boolean.
    if (!g_key_file_has_key(file, GROUP, key, nullptr)) {
        return fallback;
    }
    GError* error = nullptr;
    // False is returned both for a false value and for a failure, so only the error tells them
    // apart.
    const bool value = g_key_file_get_boolean(file, GROUP, key, &error);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    return value;
}

bool hasText(GKeyFile* file, const char* key) {
    const GText value(g_key_file_get_string(file, GROUP, key, nullptr));
    return value && *value.get() != '\0';
}

// Characters that make a desktop entry quote an argument of Exec.
bool needsQuotes(const QString& argument) {
    static const QString RESERVED = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return argument.isEmpty() || std::any_of(argument.begin(), argument.end(), [](QChar character) {
               return RESERVED.contains(character);
           });
}
} // namespace

XdgAutostartEntry XdgAutostartEntry::fromEnvironment() {
    const QString user = absoluteFolder(qEnvironmentVariable("XDG_CONFIG_HOME"))
                             .value_or(QDir::homePath() + QStringLiteral("/.config"));
    QStringList system;
    for (const QString& folder :
         qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (const std::optional<QString> absolute = absoluteFolder(folder)) {
            system.append(*absolute);
        }
    }
    // Tested after the filtering, so a variable that holds only relative folders falls back just
    // like an unset one.
    if (system.isEmpty()) {
        system.append(QStringLiteral("/etc/xdg"));
    }
    return XdgAutostartEntry(user, system);
}

XdgAutostartEntry::XdgAutostartEntry(QString userConfigFolder, QStringList systemConfigFolders)
    : userFolder_(std::move(userConfigFolder))
    , systemFolders_(std::move(systemConfigFolders)) {}

QString XdgAutostartEntry::userPath() const {
    return autostartPath(userFolder_);
}

QStringList XdgAutostartEntry::systemPaths() const {
    QStringList paths;
    for (const QString& folder : systemFolders_) {
        paths.append(autostartPath(folder));
    }
    return paths;
}

bool XdgAutostartEntry::startsAtLogin(const QString& path) {
    // Only a regular file: a FIFO in its place would block the reader.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    const KeyFile file(g_key_file_new());
    const QByteArray nativePath = QFile::encodeName(path);
    if (!g_key_file_load_from_file(file.get(), nativePath.constData(), G_KEY_FILE_NONE, nullptr)) {
        return false;
    }
    // The entry's group must come first in the file; a file without groups gives null here and is
    // refused below.
    const GText firstGroup(g_key_file_get_start_group(file.get()));
    const GText type(g_key_file_get_string(file.get(), GROUP, "Type", nullptr));
    if (!firstGroup || qstrcmp(firstGroup.get(), GROUP) != 0 || !type ||
        qstrcmp(type.get(), "Application") != 0 || !hasText(file.get(), "Name") ||
        !hasText(file.get(), "Exec")) {
        return false;
    }
    const std::optional<bool> hidden = booleanKey(file.get(), "Hidden", false);
    const std::optional<bool> gnomeEnabled =
        booleanKey(file.get(), "X-GNOME-Autostart-enabled", true);
    // An absent optional equals neither true nor false, so a key with an unreadable value makes
    // the whole entry count as not starting.
    return hidden == false && gnomeEnabled == true;
}

bool XdgAutostartEntry::isEnabled() const {
    return startsAtLogin(userPath());
}

// Quotes and escapes first, then doubles percent signs, which do not themselves call for quotes.
// The path /opt/my app/50% becomes "/opt/my app/50%%" with its quotes, while /usr/bin/app stays as
// it is. This is the value before the key file's own escaping, which is added when write() stores
// it.
QString XdgAutostartEntry::execValue(const QString& executable) {
    QString argument = executable;
    if (needsQuotes(argument)) {
        QString quoted;
        for (const QChar character : std::as_const(argument)) {
            if (character == QLatin1Char('"') || character == QLatin1Char('`') ||
                character == QLatin1Char('$') || character == QLatin1Char('\\')) {
                quoted += QLatin1Char('\\');
            }
            quoted += character;
        }
        argument = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

std::optional<QString> XdgAutostartEntry::enable(const QString& executable) const {
    return write(executable, false);
}

std::optional<QString> XdgAutostartEntry::disable(const QString& executable) const {
    const QStringList system = systemPaths();
    // Removing the user's entry would uncover a system entry that still starts the program, so a
    // hidden one is written instead, even if the user had none.
    if (std::any_of(system.begin(), system.end(), &XdgAutostartEntry::startsAtLogin)) {
        return write(executable, true);
    }
    const QFileInfo info(userPath());
    // exists() follows links and is false for a dangling one; the second test lets such a link be
    // removed too. With nothing there, disabling has already succeeded.
    if (!info.exists() && !info.isSymLink()) {
        return std::nullopt;
    }
    QFile entry(userPath());
    if (!entry.remove()) {
        return QStringLiteral("cannot remove %1: %2").arg(userPath(), entry.errorString());
    }
    return std::nullopt;
}

std::optional<QString> XdgAutostartEntry::write(const QString& executable, bool hidden) const {
    const QString folder = QFileInfo(userPath()).path();
    if (!OwnerOnlyFiles::makeFolders(folder)) {
        return QStringLiteral("cannot create the folder %1").arg(folder);
    }
    // Starting from an empty key file drops whatever the old entry held, so enabling after a
    // disable leaves no Hidden=true behind.
    const KeyFile file(g_key_file_new());
    const QByteArray exec = execValue(executable).toUtf8();
    g_key_file_set_string(file.get(), GROUP, "Type", "Application");
    g_key_file_set_string(file.get(), GROUP, "Name", "Pellum");
    g_key_file_set_string(file.get(), GROUP, "Comment",
                          "Battery charge, time remaining, health and power adapter in the "
                          "system tray");
    // g_key_file_set_string escapes backslashes again: a $ that execValue() turned into \$ is
    // stored as \\$, and reading the key undoes that one layer.
    g_key_file_set_string(file.get(), GROUP, "Exec", exec.constData());
    g_key_file_set_string(file.get(), GROUP, "Icon", "org.pellum.Pellum");
    g_key_file_set_boolean(file.get(), GROUP, "Terminal", false);
    if (hidden) {
        g_key_file_set_boolean(file.get(), GROUP, "Hidden", true);
    } else {
        g_key_file_set_boolean(file.get(), GROUP, "X-GNOME-Autostart-enabled", true);
    }
    gsize length = 0;
    // GLib allocates the text and reports its length; the QByteArray below takes its own copy.
    const GText data(g_key_file_to_data(file.get(), &length, nullptr));

    // The session runs its Exec= at login: nobody else may change it, whatever the umask.
    if (const std::optional<QString> failure = OwnerOnlyFiles::write(
            userPath(), QByteArray(data.get(), qsizetype(length)), OwnerOnlyFiles::READABLE)) {
        return QStringLiteral("cannot write %1: %2").arg(userPath(), *failure);
    }
    return std::nullopt;
}
