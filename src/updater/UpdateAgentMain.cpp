// pellum-update-agent: one network, signature or archive job of the updater, in a process of its
// own that ends with it (the jobs and their answers: UpdateAgentProtocol.h).
#include "ArchiveExtractor.h"
#include "UpdateAgentProtocol.h"
#include "UpdateSignature.h"
#include "UpdateTransfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <cstdio>
#include <unistd.h>

namespace {

// Written to standard error, as standard output carries the body or the answer of a job.
int usage() {
    std::fputs("usage: pellum-update-agent get URL USER_AGENT MAX_BYTES INACTIVITY_MS TOTAL_MS "
               "MAX_REDIRECTS EXACT_LENGTH\n"
               "       pellum-update-agent verify FILE SIGNATURE KEY\n"
               "       pellum-update-agent extract ARCHIVE DESTINATION\n",
               stderr);
    return UpdateAgentProtocol::USAGE_STATUS;
}

std::optional<QByteArray> base64(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(decoded.decoded) : std::nullopt;
}

// The body goes to standard output and the result line to standard error, so the two cannot mix.
// The status stays 1 unless the transfer reports success.
int get(QCoreApplication& application, const UpdateAgentProtocol::GetJob& job) {
    QFile body;
    // Unbuffered, so each piece reaches the parent at once; its progress and its silence timer
    // depend on that.
    if (!body.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return 1;
    }
    QNetworkAccessManager network;
    UpdateTransfer transfer(network, job.url, job.userAgent, body, job.limits);
    int status = 1;
    QObject::connect(&transfer, &UpdateTransfer::finished, &application,
                     [&application, &body, &status](const TransferResult& result) {
                         body.close();
                         const QByteArray line = UpdateAgentProtocol::encodeResult(result);
                         std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
                         std::fflush(stderr);
                         status = result.failure ? 1 : 0;
                         application.quit();
                     });
    // Returns once the handler above has called quit(). The handler uses locals of this function
    // by reference, and they live on while this call runs.
    application.exec();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // value() gives an empty string when there are no arguments, which matches no job and ends in
    // usage().
    const QString job = arguments.value(0);
    if (job == QLatin1String("get")) {
        // No count is checked here, as parseGet() does that itself.
        const auto parsed = UpdateAgentProtocol::parseGet(arguments.mid(1));
        return parsed ? get(application, *parsed) : usage();
    }
    // Four with the job's name. A wrong count falls through to usage() at the end.
    if (job == QLatin1String("verify") && arguments.size() == 4) {
        const auto signature = base64(arguments[2]);
        const auto key = base64(arguments[3]);
        // Text that does not decode is a usage error, kept apart from a signature that does not
        // match.
        if (!signature || !key) {
            return usage();
        }
        return UpdateSignature::verifyFile(arguments[1], *signature, *key) ? 0 : 1;
    }
    if (job == QLatin1String("extract") && arguments.size() == 3) {
        // Runs with the default limits, 512 MiB and 10,000 entries; the command line has no way to
        // change them.
        const ArchiveExtractor::Result result =
            ArchiveExtractor::extract(arguments[1], arguments[2]);
        const QByteArray answer = UpdateAgentProtocol::encodeExtracted(result);
        // Written on failure too: the parent expects an error text together with status 1.
        std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
        return result.error.isEmpty() ? 0 : 1;
    }
    return usage();
}
