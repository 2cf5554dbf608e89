/*
 * Keeps one preference suite on one temporary file; reopen() closes it before opening it again.
 */
#include "TestPreferences.h"

TestPreferences::TestPreferences() {
    reopen();
}

QString TestPreferences::filePath() const {
    return dir_.filePath(QStringLiteral("org.pellum.Pellum.conf"));
}

void TestPreferences::reopen() {
    suite_.reset();
    suite_ = std::make_unique<PreferenceSuite>(filePath());
}
