#pragma once

#include "BatterySettingsLauncher.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <optional>

class Logger;

// The power settings of the running desktop, started without a shell: the program that belongs to
// the first desktop named in XDG_CURRENT_DESKTOP, otherwise the first known one found on PATH.
class DesktopBatterySettingsLauncher final : public BatterySettingsLauncher {
public:
    // XDG_CURRENT_DESKTOP and PATH come from the environment given (the process's own for the
    // shared launcher).
    DesktopBatterySettingsLauncher(QProcessEnvironment environment, Logger& logger);

    bool open() override;

    // The program (its absolute path) and the arguments that open() starts; absent when the
    // desktop's program, or with an unknown desktop every known one, is missing.
    std::optional<QStringList> command() const;

private:
    QProcessEnvironment environment_;
    Logger& logger_;
};
