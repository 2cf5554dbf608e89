/*
 * Prints the path of the file behind the shared preference suite.
 */
#include "PreferenceSuite.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::printf("%s\n", qUtf8Printable(PreferenceSuite::shared().filePath()));
    return 0;
}
