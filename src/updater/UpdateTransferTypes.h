#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

// What one GET of the updater may do and how it ended: the program and its update agent speak
// of transfers in these terms.

enum class TransferFailure {
    network,        // no connection, a refused or broken one
    timedOut,       // the server stopped sending
    httpStatus,     // an answer other than 2xx
    refusedAddress, // a redirect to an address the updater does not talk to
    tooLarge,       // more bytes than allowed or announced
    truncated,      // fewer bytes than announced
    writeFailed,    // the bytes could not be stored
    cancelled,
};

struct TransferResult {
    std::optional<TransferFailure> failure;
    int httpStatus = 0;
    QString detail;
};

struct TransferLimits {
    qint64 maxBytes = 0;
    // The longest silence of the server, and the longest the whole transfer may take.
    std::chrono::milliseconds inactivityTimeout{30'000};
    std::optional<std::chrono::milliseconds> totalTimeout;
    int maxRedirects = 5;
    // The exact length of the body, where the feed announced it.
    std::optional<qint64> exactLength;
};

// Called as a transfer's bytes arrive, with how many came so far.
using TransferProgress = std::function<void(qint64 received)>;
// Called once, at the end of the transfer, whatever it was.
using TransferFinished = std::function<void(const TransferResult& result)>;
