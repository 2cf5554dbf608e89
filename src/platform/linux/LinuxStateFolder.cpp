#include "StateFolder.h"

#include <QDir>
#include <QFileInfo>

QString stateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // As XDG has it: a relative path is invalid and is ignored.
    const QString base = !state.isEmpty() && QFileInfo(state).isAbsolute()
                             ? state
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base) + QStringLiteral("/pellum");
}
