#include "PellumWindows.h"

// What the program looks up once it has loaded the module.
extern "C" Q_DECL_EXPORT const AppWindows::Factory pellum_windows_factory =
    [](const AppWindows::Services& services) -> std::unique_ptr<AppWindows> {
    return std::make_unique<PellumWindows>(services);
};
