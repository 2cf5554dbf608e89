/*
 * Turns the two states a preference suite can report at start into a decision and a notice: a
 * problem ends the start, while settings kept in memory only call for a word to the user.
 */
#include "PreferenceFileNotice.h"

#include "DesktopNotice.h"
#include "Logger.h"
#include "PreferenceSuite.h"

bool PreferenceFileNotice::admitAtStart(const PreferenceSuite& suite, Logger& logger) {
    if (const QString problem = suite.problem(); !problem.isEmpty()) {
        logger.error("Cannot use the preference file %s: %s; Pellum does not start",
                     qUtf8Printable(suite.filePath()), qUtf8Printable(problem));
        // Both values go into one arg() call, which fills %1 and %2 in a single pass, so a percent
        // sign in the path is not taken for a place marker.
        DesktopNotice::show(
            tr("Pellum cannot start"),
            tr("Pellum cannot use its settings file %1: %2.").arg(suite.filePath(), problem),
            DesktopNotice::Urgency::critical);
        return false;
    }
    if (const QString reason = suite.keptInMemory(); !reason.isEmpty()) {
        DesktopNotice::show(tr("Pellum cannot save its settings"),
                            tr("Pellum cannot use its settings file %1: %2. It started with the "
                               "default settings and saves them as soon as the file can be "
                               "written.")
                                .arg(suite.resolvedFilePath(), reason),
                            DesktopNotice::Urgency::normal);
    }
    return true;
}
