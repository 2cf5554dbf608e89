#pragma once

#include "PellumExport.h"

#include <QObject>
#include <memory>

class Updater;
class UpdateWindows;

// The program's one updater, created at launch: it starts the update engine's scheduled checks
// at once (in a build with an update feed) and shows the engine's own windows. The Updates section
// asks its engine.
class PELLUM_EXPORT AppUpdater : public QObject {
    Q_OBJECT

public:
    // Takes the engine over and gives it its windows; the engine is started by shared().
    explicit AppUpdater(std::unique_ptr<Updater> updater, QObject* parent = nullptr);
    ~AppUpdater() override;

    static AppUpdater& shared();

    Updater& updater() const { return *updater_; }
    UpdateWindows& windows() const { return *windows_; }

private:
    std::unique_ptr<Updater> updater_;
    std::unique_ptr<UpdateWindows> windows_;
};
