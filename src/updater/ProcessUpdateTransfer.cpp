/*
 * Runs the agent for one download, passing its standard output to the sink chunk by chunk and
 * reading the result from its standard error once it has ended. A result, a broken limit, a failed
 * write, silence and a failed start all lead to finish(), which acts once and is guarded by done_.
 * The other way out is abandon(), which drops the callbacks and deletes the object. The work is
 * driven by signals, so the creating thread needs a running event loop.
 */
#include "ProcessUpdateTransfer.h"

#include "UpdateAgentProtocol.h"

namespace {

// How much longer than the server may be silent the agent may be, to start and to tell.
constexpr std::chrono::seconds AGENT_GRACE{10};

} // namespace

ProcessUpdateTransfer::ProcessUpdateTransfer(const QString& agent,
                                             const UpdateAgentProtocol::GetJob& job,
                                             QIODevice& sink, TransferProgress progress,
                                             TransferFinished finished, QObject* parent)
    : QObject(parent)
    , sink_(sink)
    , limits_(job.limits)
    , progress_(std::move(progress))
    , finished_(std::move(finished)) {
    silence_.setSingleShot(true);
    // A server allowed 30 s of silence gives the agent 40 s, so the agent's own timeout normally
    // comes first and brings a proper result.
    silence_.setInterval(limits_.inactivityTimeout + AGENT_GRACE);
    connect(&silence_, &QTimer::timeout, this, [this] {
        finish(
            {TransferFailure::timedOut, 0, QStringLiteral("the update agent stopped answering")});
    });
    connect(&agent_, &QProcess::readyReadStandardOutput, this, &ProcessUpdateTransfer::readBody);
    connect(&agent_, &QProcess::finished, this, &ProcessUpdateTransfer::agentEnded);
    connect(&agent_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished() and handled in agentEnded();
        // after a failed start that signal does not come.
        if (error == QProcess::FailedToStart) {
            finish(
                {TransferFailure::network, 0,
                 QStringLiteral("the update agent did not start: %1").arg(agent_.errorString())});
        }
    });
    agent_.setProgram(agent);
    agent_.setArguments(UpdateAgentProtocol::getArguments(job));
    agent_.setStandardInputFile(QProcess::nullDevice());
    // Before the agent, so that a failure reported from within start() stops the timer for good.
    silence_.start();
    agent_.start(QIODevice::ReadOnly);
}

ProcessUpdateTransfer::~ProcessUpdateTransfer() {
    stopAgent();
}

void ProcessUpdateTransfer::stopAgent() {
    // First, because killing and waiting would otherwise emit signals back into readBody() and
    // agentEnded().
    agent_.disconnect(this);
    if (agent_.state() != QProcess::NotRunning) {
        agent_.kill();
        agent_.waitForFinished();
    }
}

void ProcessUpdateTransfer::abandon() {
    abandoned_ = true;
    progress_ = nullptr;
    finished_ = nullptr;
    silence_.stop();
    stopAgent();
    // After a callback returns, readBody() and finish() still write inCallback_, so the object has
    // to outlive them.
    if (inCallback_) {
        deleteLater();
    } else {
        delete this;
    }
}

void ProcessUpdateTransfer::readBody() {
    if (done_) {
        return;
    }
    silence_.start();
    agent_.setReadChannel(QProcess::StandardOutput);
    const QByteArray chunk = agent_.readAll();
    if (chunk.isEmpty()) {
        return;
    }
    // The smaller bound wins: an exact length of 1000 under a maximum of 500 gives 500.
    const qint64 limit =
        limits_.exactLength ? std::min(*limits_.exactLength, limits_.maxBytes) : limits_.maxBytes;
    // Checked before the write, so the sink does not get more than the limit: with 900 of 1000
    // bytes received, a chunk of 200 ends the transfer and the sink keeps 900.
    if (received_ + chunk.size() > limit) {
        finish({TransferFailure::tooLarge, 0, QStringLiteral("more than %1 bytes").arg(limit)});
        return;
    }
    if (sink_.write(chunk) != chunk.size()) {
        finish({TransferFailure::writeFailed, 0, sink_.errorString()});
        return;
    }
    received_ += chunk.size();
    if (progress_) {
        inCallback_ = true;
        // A copy: the callback may abandon this transfer.
        const TransferProgress progress = progress_;
        progress(received_);
        inCallback_ = false;
    }
}

void ProcessUpdateTransfer::agentEnded() {
    if (done_) {
        return;
    }
    // The last bytes may still be buffered when the process ends. Reading them can itself finish
    // the transfer, by a limit or a failed write, and that result then stands.
    readBody();
    if (done_) {
        return;
    }
    const QByteArray errors = agent_.readAllStandardError();
    const std::optional<TransferResult> result = UpdateAgentProtocol::decodeResult(errors);
    // The exit code is not judged: a failed download exits with 1 and still brings a result line
    // that says why.
    if (agent_.exitStatus() != QProcess::NormalExit || !result) {
        finish({TransferFailure::network, 0,
                QStringLiteral("the update agent ended without a result (%1): %2")
                    .arg(agent_.exitStatus() == QProcess::NormalExit
                             ? QStringLiteral("status %1").arg(agent_.exitCode())
                             : QStringLiteral("crashed"),
                         QString::fromUtf8(errors.trimmed().right(500)))});
        return;
    }
    finish(*result);
}

void ProcessUpdateTransfer::finish(const TransferResult& result) {
    if (done_) {
        return;
    }
    done_ = true;
    silence_.stop();
    // The agent is gone before the caller hears of the end, so nothing more reaches the sink after
    // that.
    stopAgent();
    // Null when the progress callback abandoned the transfer during the last readBody().
    if (finished_) {
        inCallback_ = true;
        const TransferFinished finished = finished_;
        finished(result);
        // This object may be gone (abandoned, and deleted later) only when inCallback_ was set;
        // deleteLater keeps it alive until the event loop, so the flag can be cleared.
        inCallback_ = false;
    }
}
