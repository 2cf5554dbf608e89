#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The scratch folder that cmake/run-test.sh makes for each test and removes after it. A test run
// on its own, outside ctest, has none: it stops here rather than write, or remove, paths that
// would then begin at the root of the file system.
inline QString testFolder() {
    const QString folder = qEnvironmentVariable("PELLUM_TEST_ENV_DIR");
    if (folder.isEmpty() || !folder.startsWith(QLatin1Char('/'))) {
        qFatal("PELLUM_TEST_ENV_DIR is not set: run the test through ctest, or through "
               "cmake/run-test.sh NAME PROGRAM");
    }
    return folder;
}
