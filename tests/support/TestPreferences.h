#pragma once

#include "PreferenceSuite.h"

#include <QTemporaryDir>
#include <memory>

// A preference suite in a file of its own, removed with the fixture.
class TestPreferences {
public:
    TestPreferences();

    PreferenceSuite& suite() { return *suite_; }
    QString filePath() const;
    // Opens the same file anew, as a restarted program would.
    void reopen();

private:
    QTemporaryDir dir_;
    std::unique_ptr<PreferenceSuite> suite_;
};
