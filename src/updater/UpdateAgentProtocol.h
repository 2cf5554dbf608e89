#pragma once

#include "ArchiveExtractor.h"
#include "UpdateTransferTypes.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <optional>

// How the program and its update agent (pellum-update-agent) speak: the agent's arguments name
// one job, and it answers on its standard streams.
//
//   get URL USER_AGENT MAX_BYTES INACTIVITY_MS TOTAL_MS MAX_REDIRECTS EXACT_LENGTH
//       The body on standard output; then, as the last line on standard error, RESULT_PREFIX and
//       the result as JSON. TOTAL_MS and EXACT_LENGTH are -1 when there is none.
//   verify FILE SIGNATURE KEY
//       Status 0 when the file carries the signature (base64) under the key (base64), 1 when not.
//   extract ARCHIVE DESTINATION
//       The result as JSON on standard output; status 0 when unpacked, 1 when refused.
// Any other arguments: status 2 and a line of usage.
namespace UpdateAgentProtocol {

inline constexpr const char* RESULT_PREFIX = "pellum-update-result ";
inline constexpr int USAGE_STATUS = 2;

struct GetJob {
    QUrl url;
    QByteArray userAgent;
    TransferLimits limits;
};

QStringList getArguments(const GetJob& job);
// The job of a get's arguments (those after "get"); absent unless each one is well formed.
std::optional<GetJob> parseGet(const QStringList& arguments);

QByteArray encodeResult(const TransferResult& result);
// The result on the last line of the agent's standard error that carries one.
std::optional<TransferResult> decodeResult(const QByteArray& errorOutput);

QStringList verifyArguments(const QString& path, const QByteArray& signature,
                            const QByteArray& publicKey);
QStringList extractArguments(const QString& archivePath, const QString& destination);

QByteArray encodeExtracted(const ArchiveExtractor::Result& result);
std::optional<ArchiveExtractor::Result> decodeExtracted(const QByteArray& output);

} // namespace UpdateAgentProtocol
