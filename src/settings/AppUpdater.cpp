/*
 * Hands out one process-wide updater, constructed on the first call.
 */
#include "AppUpdater.h"

AppUpdater& AppUpdater::shared() {
    static AppUpdater updater;
    return updater;
}
