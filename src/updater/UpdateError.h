#pragma once

#include <QString>

enum class UpdateErrorKind {
    network,           // the server could not be reached, or stopped answering
    httpStatus,        // the server answered with an error
    insecureAddress,   // the server sent the updater to an address it does not talk to
    invalidFeed,       // the feed does not parse, or is too large
    download,          // the archive came incomplete, or larger than announced
    signatureMismatch, // the archive is not signed with the program's key
    install,           // the archive cannot be installed
    launch,            // the new version did not start and the previous one was put back
    unavailable,       // the program's own update agent is missing or cannot be run
};

// A failure of the updater, as its error window tells it.
struct UpdateError {
    UpdateErrorKind kind;
    // One sentence of what failed, for people.
    QString message;
    // The particulars (a status, a path), for the log and the window's small print.
    QString detail;
};
