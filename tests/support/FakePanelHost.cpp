/*
 * Runs the helper program as a child process: start() waits for the helper's first line of output,
 * and stop() ends it, by force if needed.
 */
#include "FakePanelHost.h"

FakePanelHost::~FakePanelHost() {
    stop();
}

bool FakePanelHost::start(const QString& processName, const QString& busAddress) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(PELLUM_FAKE_PANEL_HOST), {processName, busAddress});
    if (!process_.waitForStarted(10'000)) {
        error_ = process_.errorString();
        return false;
    }
    // Output can arrive in pieces, so this waits for a whole line; the limit applies to each wait,
    // not to the sum.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(10'000)) {
            error_ = QStringLiteral("fake_panel_host did not get ready");
            stop();
            return false;
        }
    }
    return process_.readLine().trimmed() == "ready";
}

void FakePanelHost::stop() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5'000)) {
            process_.kill();
            process_.waitForFinished(5'000);
        }
    }
}
