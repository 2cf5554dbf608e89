/*
 * Holds both ends of the exchange between the updater and its agent. A download's settings go out
 * through getArguments() and are read by parseGet(); its outcome returns through encodeResult()
 * and decodeResult() as one prefixed JSON line on standard error. An extraction answers with a
 * JSON object on standard output, a verification with its exit status alone. Arguments are known
 * by position, so the writing and the reading function have to change together. The reading
 * functions return nothing for malformed input, not a partly filled value.
 */
#include "UpdateAgentProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace UpdateAgentProtocol {

namespace {

// These names travel between the processes and are looked up in both directions. Each kind of
// failure needs a row: without one encodeResult() would leave the field out, and the other end
// would read a success.
constexpr std::array<std::pair<TransferFailure, const char*>, 8> FAILURE_NAMES{{
    {TransferFailure::network, "network"},
    {TransferFailure::timedOut, "timedOut"},
    {TransferFailure::httpStatus, "httpStatus"},
    {TransferFailure::refusedAddress, "refusedAddress"},
    {TransferFailure::tooLarge, "tooLarge"},
    {TransferFailure::truncated, "truncated"},
    {TransferFailure::writeFailed, "writeFailed"},
    {TransferFailure::cancelled, "cancelled"},
}};

// A whole decimal number, at least the minimum; absent otherwise.
std::optional<qint64> number(const QString& text, qint64 minimum) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // toLongLong() reads "+5" and " 5" as 5; both are refused here, while "-1" passes where the
    // minimum allows it.
    if (!ok || value < minimum || text.startsWith(QLatin1Char('+')) || text.trimmed() != text) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// A limit that is not set is sent as -1. Zero would not do for the exact length, where it means an
// empty body.
QStringList getArguments(const GetJob& job) {
    return {QStringLiteral("get"),
            job.url.toString(QUrl::FullyEncoded),
            QString::fromLatin1(job.userAgent),
            QString::number(job.limits.maxBytes),
            QString::number(job.limits.inactivityTimeout.count()),
            QString::number(job.limits.totalTimeout ? job.limits.totalTimeout->count() : -1),
            QString::number(job.limits.maxRedirects),
            QString::number(job.limits.exactLength ? *job.limits.exactLength : -1)};
}

std::optional<GetJob> parseGet(const QStringList& arguments) {
    // The job's name is already cut off, so the seven values start at index 0.
    if (arguments.size() != 7) {
        return std::nullopt;
    }
    GetJob job;
    job.url = QUrl(arguments[0], QUrl::StrictMode);
    job.userAgent = arguments[1].toLatin1();
    const auto maxBytes = number(arguments[2], 0);
    const auto inactivity = number(arguments[3], 1);
    const auto total = number(arguments[4], -1);
    const auto redirects = number(arguments[5], 0);
    const auto exact = number(arguments[6], -1);
    // The total time is -1 for none or a positive number of milliseconds, so 0 is refused. The
    // bound of 100 on redirects also keeps the cast to int below exact.
    if (!job.url.isValid() || job.url.isRelative() || job.userAgent.isEmpty() || !maxBytes ||
        !inactivity || !total || *total == 0 || !redirects || *redirects > 100 || !exact) {
        return std::nullopt;
    }
    job.limits.maxBytes = *maxBytes;
    job.limits.inactivityTimeout = std::chrono::milliseconds(*inactivity);
    if (*total > 0) {
        job.limits.totalTimeout = std::chrono::milliseconds(*total);
    }
    job.limits.maxRedirects = static_cast<int>(*redirects);
    // Zero is kept as a real length; only -1 leaves the limit unset.
    if (*exact >= 0) {
        job.limits.exactLength = *exact;
    }
    return job;
}

QByteArray encodeResult(const TransferResult& result) {
    QJsonObject object{{QStringLiteral("httpStatus"), result.httpStatus},
                       {QStringLiteral("detail"), result.detail}};
    if (result.failure) {
        for (const auto& [failure, name] : FAILURE_NAMES) {
            if (failure == *result.failure) {
                object.insert(QStringLiteral("failure"), QLatin1String(name));
            }
        }
    }
    // Compact JSON has no line breaks of its own and escapes those within strings, so a detail of
    // several lines still makes one line, as decodeResult() needs.
    return RESULT_PREFIX + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<TransferResult> decodeResult(const QByteArray& errorOutput) {
    const QList<QByteArray> lines = errorOutput.split('\n');
    // From the end, since warnings or other text may share standard error with the result. The
    // last line with the prefix decides; if it is malformed, no earlier one is tried.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->startsWith(RESULT_PREFIX)) {
            continue;
        }
        const QJsonDocument document =
            QJsonDocument::fromJson(line->mid(qsizetype(qstrlen(RESULT_PREFIX))));
        const QJsonObject object = document.object();
        if (!document.isObject() || !object.value(QStringLiteral("httpStatus")).isDouble()) {
            return std::nullopt;
        }
        TransferResult result;
        result.httpStatus = object.value(QStringLiteral("httpStatus")).toInt();
        result.detail = object.value(QStringLiteral("detail")).toString();
        if (const QJsonValue failure = object.value(QStringLiteral("failure"));
            !failure.isUndefined()) {
            for (const auto& [kind, name] : FAILURE_NAMES) {
                if (failure.toString() == QLatin1String(name)) {
                    result.failure = kind;
                }
            }
            // A failure with an unknown name must not pass for a success, which is what a result
            // without a failure means.
            if (!result.failure) {
                return std::nullopt;
            }
        }
        return result;
    }
    return std::nullopt;
}

QStringList verifyArguments(const QString& path, const QByteArray& signature,
                            const QByteArray& publicKey) {
    // Raw bytes may include zeros, which a command-line argument cannot carry, so both values
    // travel as base64.
    return {QStringLiteral("verify"), path, QString::fromLatin1(signature.toBase64()),
            QString::fromLatin1(publicKey.toBase64())};
}

QStringList extractArguments(const QString& archivePath, const QString& destination) {
    return {QStringLiteral("extract"), archivePath, destination};
}

QByteArray encodeExtracted(const ArchiveExtractor::Result& result) {
    return QJsonDocument(
               QJsonObject{{QStringLiteral("error"), result.error},
                           {QStringLiteral("files"), QJsonArray::fromStringList(result.files)}})
        .toJson(QJsonDocument::Compact);
}

std::optional<ArchiveExtractor::Result> decodeExtracted(const QByteArray& output) {
    const QJsonDocument document = QJsonDocument::fromJson(output);
    const QJsonObject object = document.object();
    // Empty output, as from an agent that was killed, is no JSON object and ends here as well.
    if (!document.isObject() || !object.value(QStringLiteral("error")).isString() ||
        !object.value(QStringLiteral("files")).isArray()) {
        return std::nullopt;
    }
    ArchiveExtractor::Result result;
    result.error = object.value(QStringLiteral("error")).toString();
    for (const QJsonValue& file : object.value(QStringLiteral("files")).toArray()) {
        if (!file.isString()) {
            // One entry that is not a string voids the whole answer, as a shortened list would
            // leave files out of the install.
            return std::nullopt;
        }
        result.files.append(file.toString());
    }
    return result;
}

} // namespace UpdateAgentProtocol
