#pragma once

#include <QList>
#include <QVariantMap>
#include <optional>

// One reading of the operating system's power sources. It lists the sources by handle and
// describes each one on request, so that a scan can stop at the first source it cannot describe.
class PowerSourceSnapshot {
public:
    virtual ~PowerSourceSnapshot() = default;

    // The handles of the sources, in the system's order; absent when no list can be had.
    virtual std::optional<QList<int>> sources() = 0;
    // The description of one source (entries such as "Type", "Time to Empty"); absent when it
    // cannot be obtained.
    virtual std::optional<QVariantMap> description(int source) = 0;
};
