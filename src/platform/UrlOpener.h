#pragma once

#include "PellumExport.h"

class QUrl;

// Hands an address to the desktop, which opens it in the user's browser or, for a mailto link,
// in a new message of their mail program.
class PELLUM_EXPORT UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when no program could take the address (the failure is logged, nothing is shown).
    virtual bool openUrl(const QUrl& url) = 0;

    // The running desktop's opener; defined by the platform layer.
    static UrlOpener& shared();
};
