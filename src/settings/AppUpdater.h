#pragma once

#include <QObject>

// The software-update service of the program, started once at launch. Updates are not offered
// yet: it starts nothing and has nothing to check.
class AppUpdater : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static AppUpdater& shared();
};
