#pragma once

#include "ChargeLimitControl.h"

#include <QString>
#include <memory>

class QProcess;
class SysfsBatteryReadings;
class UPowerChargeThreshold;

// The charge limit on Linux. Read from the battery's attribute files in the tick's own reading
// (and from UPower's copy where UPower has the threshold API). Set through UPower's
// EnableChargeThreshold where it has it; otherwise by pellum-charge-limit, installed beside the
// program and run through pkexec under Pellum's own polkit action, only where polkit has that
// action for exactly that helper and nobody but root can change the helper or its folders: the
// tray process itself never writes to /sys, nor runs anything as root but that helper.
class LinuxChargeLimitControl final : public ChargeLimitControl {
    Q_OBJECT

public:
    static constexpr const char* POLICY_NAME = "org.pellum.Pellum.set-charge-limit.policy";

    struct Paths {
        QString helper;
        // Where polkit reads its actions; it reads no other folder.
        QString policyFolder = QStringLiteral("/usr/share/polkit-1/actions");
        QString pkexec = QStringLiteral("/usr/bin/pkexec");
        // The helper beside the running program.
        static Paths installed();
    };

    // Without upower, only the kernel's files count.
    LinuxChargeLimitControl(std::shared_ptr<SysfsBatteryReadings> readings,
                            std::unique_ptr<UPowerChargeThreshold> upower, Paths paths,
                            QObject* parent = nullptr);
    ~LinuxChargeLimitControl() override;

    ChargeLimitState read() override;
    QString unavailableReason() const override;
    bool request(const ChargeLimitRequest& request) override;
    bool isBusy() const override { return busy_; }

    // What the helper's exit status and output mean for the user, for the request made.
    static ChargeLimitOutcome outcomeOf(int status, const QByteArray& output,
                                        const ChargeLimitRequest& request);

private:
    void runHelper(const QString& battery, const ChargeLimitRequest& request);
    void finish(const ChargeLimitOutcome& outcome);

    std::shared_ptr<SysfsBatteryReadings> readings_;
    std::unique_ptr<UPowerChargeThreshold> upower_;
    Paths paths_;
    ChargeLimitState last_;
    bool busy_ = false;
    bool upowerRequest_ = false;
    ChargeLimitRequest pending_;
};
