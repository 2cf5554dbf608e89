#pragma once

#include "AppWindows.h"
#include "HeldFile.h"
#include "PellumExport.h"

#include <QString>
#include <variant>

// The windows' code, loaded from pellum-windows.so beside the program when a window is first
// needed: a run that only shows the status item never maps it.
class PELLUM_EXPORT WindowsModule {
public:
    // The module's file: always a full path, never a search of the library path.
    static QString path();
    // Opens the module's file now, at the program's start, so that the windows come from the
    // module of this program's version even when an update replaces it before they open.
    static void hold();

    // Loads the module (once) and makes the windows; when it cannot, says why in the log and in
    // a message box, and gives null.
    static std::unique_ptr<AppWindows> make(const AppWindows::Services& services);

    // Loads the module and finds its factory; on failure, the reason.
    static std::variant<AppWindows::Factory, QString> load(const QString& path);

private:
    static HeldFile& file();
};
