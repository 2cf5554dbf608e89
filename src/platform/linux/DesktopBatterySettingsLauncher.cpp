#include "DesktopBatterySettingsLauncher.h"

#include "Logger.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <initializer_list>

namespace {
// Each desktop's own power settings, in the order in which an unknown desktop tries them.
struct PowerSettingsProgram {
    std::initializer_list<const char*> desktops; // names as XDG_CURRENT_DESKTOP gives them
    const char* program;
    std::initializer_list<const char*> arguments;
};

const std::array<PowerSettingsProgram, 7> POWER_SETTINGS_PROGRAMS{{
    {{"GNOME", "Unity", "ubuntu"}, "gnome-control-center", {"power"}},
    {{"KDE"}, "systemsettings", {"kcm_powerdevilprofilesconfig"}},
    {{"XFCE"}, "xfce4-power-manager-settings", {}},
    {{"X-Cinnamon"}, "cinnamon-settings", {"power"}},
    {{"MATE"}, "mate-power-preferences", {}},
    {{"LXQt"}, "lxqt-config-powermanagement", {}},
    {{"Budgie"}, "budgie-control-center", {"power"}},
}};

// The desktop's names are the outer loop, so their order outranks the table's: "Budgie:GNOME"
// gives budgie-control-center although the GNOME row comes first. Names are compared
// case-sensitively, unknown ones are passed over, and null means that none matched.
const PowerSettingsProgram* programOfDesktop(const QStringList& desktops) {
    for (const QString& desktop : desktops) {
        for (const PowerSettingsProgram& entry : POWER_SETTINGS_PROGRAMS) {
            for (const char* name : entry.desktops) {
                if (desktop == QLatin1String(name)) {
                    return &entry;
                }
            }
        }
    }
    return nullptr;
}

// The path comes first and the arguments follow, the layout open() relies on when it splits the
// list again.
QStringList commandOf(const PowerSettingsProgram& entry, const QString& path) {
    QStringList command{path};
    for (const char* argument : entry.arguments) {
        command.append(QLatin1String(argument));
    }
    return command;
}
} // namespace

DesktopBatterySettingsLauncher::DesktopBatterySettingsLauncher(QProcessEnvironment environment,
                                                               Logger& logger)
    : environment_(std::move(environment))
    , logger_(logger) {}

std::optional<QStringList> DesktopBatterySettingsLauncher::command() const {
    // Empty entries are dropped along with relative ones: "/usr/bin::bin" leaves only /usr/bin to
    // search.
    QStringList searchPath;
    for (const QString& folder :
         environment_.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A relative folder would make the program depend on the current folder.
        if (QDir::isAbsolutePath(folder)) {
            searchPath.append(folder);
        }
    }
    const auto find = [&searchPath](const PowerSettingsProgram& entry) {
        // Given an empty list, findExecutable() would search the PATH of this process instead of
        // the one in environment_.
        return searchPath.isEmpty()
                   ? QString()
                   : QStandardPaths::findExecutable(QLatin1String(entry.program), searchPath);
    };
    const QStringList desktops = environment_.value(QStringLiteral("XDG_CURRENT_DESKTOP"))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (const PowerSettingsProgram* entry = programOfDesktop(desktops)) {
        const QString path = find(*entry);
        // A known desktop does not fall through to the others: under KDE without systemsettings
        // the result is absent, even if gnome-control-center is installed.
        return path.isEmpty() ? std::nullopt : std::optional(commandOf(*entry, path));
    }
    for (const PowerSettingsProgram& entry : POWER_SETTINGS_PROGRAMS) {
        if (const QString path = find(entry); !path.isEmpty()) {
            return commandOf(entry, path);
        }
    }
    return std::nullopt;
}

bool DesktopBatterySettingsLauncher::open() {
    const std::optional<QStringList> program = command();
    if (!program) {
        logger_.error("No power settings program found for the desktop %s",
                      qUtf8Printable(environment_.value(QStringLiteral("XDG_CURRENT_DESKTOP"))));
        return false;
    }
    QProcess process;
    process.setProgram(program->constFirst());
    process.setArguments(program->mid(1));
    process.setProcessEnvironment(environment_);
    // Without this the program would inherit the current folder of this process and keep it in use
    // for as long as it runs.
    process.setWorkingDirectory(QDir::homePath());
    // Success means only that the program was started; it outlives the QProcess object, and a
    // later failure of its own goes unnoticed here.
    if (!process.startDetached()) {
        logger_.error("Unable to start %s: %s", qUtf8Printable(program->constFirst()),
                      qUtf8Printable(process.errorString()));
        return false;
    }
    return true;
}

BatterySettingsLauncher& BatterySettingsLauncher::shared() {
    static DesktopBatterySettingsLauncher launcher(QProcessEnvironment::systemEnvironment(),
                                                   Logger::shared(LogCategory::desktop));
    return launcher;
}
