#pragma once

#include "PellumExport.h"

#include <QStringList>
#include <optional>

// The commands of the pellum executable besides the tray utility itself:
//   pellum --power-report     prints the power report
//   pellum status [--json]    prints the battery model after one refresh
//   pellum history [--since DURATION] [--health] [--json | --csv]
//                             prints the battery's record
//   pellum --help, --version  print the usage, and the version with the build number
class PELLUM_EXPORT PellumCommandLine {
public:
    static constexpr int USAGE_ERROR = 2;

    // How the tray utility starts: on the system's battery or the simulated one (--demo), and
    // with the settings window open (--settings); each option at most once, in any order.
    struct TrayStart {
        bool demo = false;
        bool settings = false;
    };
    // The start the options (without the program name) ask for; absent when they ask for a
    // command instead.
    static std::optional<TrayStart> trayStart(const QStringList& options);

    // Runs the command the arguments (program name first) ask for and gives its exit status;
    // absent when they ask for the tray utility.
    static std::optional<int> run(const QStringList& arguments);

    static int printPowerReport();
    static int printStatus(bool asJson);
    // The options after "history".
    static int printHistory(const QStringList& options);
    // A duration such as 90m, 36h, 2d12h or 1w, in seconds; absent when it is not one.
    static std::optional<qint64> durationSeconds(const QString& text);
    static QString usage();
    // "Pellum 0.1.0 (build 42)".
    static QString version();
};
