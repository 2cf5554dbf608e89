#pragma once

#include <QString>

class UpdateBackend;

// Finds the update plugin, installed beside the program, and loads it once per process; it stays
// loaded until the program ends.
namespace UpdateBackendLoader {

struct Loaded {
    // Null when the plugin cannot be loaded; the problem then says why.
    UpdateBackend* backend = nullptr;
    QString problem;
};

// Where this program's plugin is: a path fixed at build time, relative to the executable.
QString installedPath();
Loaded load(const QString& path);

} // namespace UpdateBackendLoader
