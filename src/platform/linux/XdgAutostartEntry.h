#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Pellum's entry in the XDG autostart folders: $XDG_CONFIG_HOME/autostart for the user, and the
// autostart folders under $XDG_CONFIG_DIRS for the whole system, where an entry of the user's
// own overrides a system entry of the same name.
class XdgAutostartEntry {
public:
    static constexpr const char* FILE_NAME = "org.pellum.Pellum.desktop";

    // The folders as the XDG base-directory rules find them in the environment: a
    // relative or empty XDG_CONFIG_HOME counts as unset ($HOME/.config), and relative entries of
    // XDG_CONFIG_DIRS are ignored (/etc/xdg when none is left).
    static XdgAutostartEntry fromEnvironment();
    // The configuration folders themselves; the entries sit in their "autostart" subfolders.
    XdgAutostartEntry(QString userConfigFolder, QStringList systemConfigFolders);

    QString userPath() const;
    QStringList systemPaths() const;

    // The user's entry exists, is a valid desktop entry of an application, and is neither
    // Hidden=true nor X-GNOME-Autostart-enabled=false.
    bool isEnabled() const;

    // Writes the user's entry, which starts the executable at login, atomically, rw-r--r--
    // whatever the umask (missing folders rwx------). Gives the reason on failure.
    std::optional<QString> enable(const QString& executable) const;
    // Removes the user's entry, or, where a system entry of ours would still start Pellum,
    // writes a user entry with Hidden=true over it. Gives the reason on failure.
    std::optional<QString> disable(const QString& executable) const;

    // The Exec value that starts the executable: quoted where desktop entries
    // asks for it, with literal percent signs doubled.
    static QString execValue(const QString& executable);
    // Whether the file is a valid desktop entry that starts an application at login.
    static bool startsAtLogin(const QString& path);

private:
    std::optional<QString> write(const QString& executable, bool hidden) const;

    QString userFolder_;
    QStringList systemFolders_;
};
