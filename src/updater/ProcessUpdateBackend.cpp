/*
 * Turns each job of the updater into one run of the agent program, and what the agent answers into
 * a result. A download goes on in the event loop, in a ProcessUpdateTransfer, while verifyFile()
 * and extract() block the calling thread in run() until the agent ends. Command lines and answers
 * go through UpdateAgentProtocol, which the agent uses as well. None of the jobs calls problem()
 * first; that is left to the caller.
 */
#include "ProcessUpdateBackend.h"

#include "ProcessUpdateTransfer.h"
#include "UpdateAgentProtocol.h"
#include "UpdateBuildSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// How long a signature check or an unpacking may take: a release is a few megabytes.
constexpr int JOB_TIMEOUT_MS = 120'000;

// Runs one job to its end; its status, or -1 when it did not end normally.
int run(const QString& agent, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(agent, arguments, QIODevice::ReadOnly);
    // Also false when the program could not be started, so that case gives -1 too.
    if (!process.waitForFinished(JOB_TIMEOUT_MS)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    // QProcess collects the output while it waits, so a long answer does not fill the pipe and
    // stall the agent.
    if (output != nullptr) {
        *output = process.readAllStandardOutput();
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

ProcessUpdateBackend::Transfer::Transfer(ProcessUpdateTransfer* transfer) : transfer_(transfer) {}

ProcessUpdateBackend::Transfer::~Transfer() {
    // The transfer is a child of transfers_, so it is already gone, and the pointer null, when the
    // backend was destroyed before this handle.
    if (transfer_) {
        transfer_->abandon();
    }
}

ProcessUpdateBackend::ProcessUpdateBackend(QString agentPath) : agent_(std::move(agentPath)) {}

ProcessUpdateBackend::~ProcessUpdateBackend() = default;

QString ProcessUpdateBackend::installedAgentPath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(UpdateBuildSettings::AGENT_FROM_EXECUTABLE));
}

QString ProcessUpdateBackend::problem() const {
    // Only a file named in full: never a search of the PATH.
    const QFileInfo agent(agent_);
    if (!agent.isAbsolute()) {
        return QStringLiteral("the update agent path %1 is not absolute").arg(agent_);
    }
    if (!agent.exists()) {
        return QStringLiteral("the update agent %1 is missing").arg(agent_);
    }
    if (!agent.isFile() || !agent.isExecutable()) {
        return QStringLiteral("the update agent %1 is not a program").arg(agent_);
    }
    return {};
}

std::unique_ptr<ProcessUpdateBackend::Transfer>
ProcessUpdateBackend::get(const QUrl& url, const QByteArray& userAgent, QIODevice& sink,
                          const TransferLimits& limits, TransferProgress progress,
                          TransferFinished finished) {
    // The constructor starts the agent. The sink is kept by reference and has to outlive the
    // transfer.
    return std::make_unique<Transfer>(new ProcessUpdateTransfer(agent_, {url, userAgent, limits},
                                                                sink, std::move(progress),
                                                                std::move(finished), &transfers_));
}

bool ProcessUpdateBackend::verifyFile(const QString& path, const QByteArray& signature,
                                      const QByteArray& publicKey) {
    if (signature.isEmpty() || publicKey.isEmpty()) {
        return false;
    }
    // Status 0 alone is a yes; a refusal (1) and a timeout or crash (-1) all give false.
    return run(agent_, UpdateAgentProtocol::verifyArguments(path, signature, publicKey), nullptr) ==
           0;
}

ArchiveExtractor::Result ProcessUpdateBackend::extract(const QString& archivePath,
                                                       const QString& destination) {
    QByteArray output;
    const int status =
        run(agent_, UpdateAgentProtocol::extractArguments(archivePath, destination), &output);
    const std::optional<ArchiveExtractor::Result> result =
        UpdateAgentProtocol::decodeExtracted(output);
    // Status and answer have to agree: 0 with an empty error, or 1 with a text. Anything else,
    // such as output cut short or status 0 beside an error, becomes a failure here, so that a
    // half-done unpacking is not taken for a whole one.
    if ((status != 0 && status != 1) || !result || (status == 0) != result->error.isEmpty()) {
        return {QStringLiteral("the update agent could not unpack %1 (status %2)")
                    .arg(archivePath)
                    .arg(status),
                {}};
    }
    return *result;
}
