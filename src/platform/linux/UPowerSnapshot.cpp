/*
 * Serves a fixed list of descriptions by index: sources() hands out the positions as handles, and
 * description() checks a handle against the bounds before using it.
 */
#include "UPowerSnapshot.h"

std::optional<QList<int>> UPowerSnapshot::sources() {
    if (!descriptions_) {
        return std::nullopt;
    }
    QList<int> handles;
    handles.reserve(descriptions_->size());
    for (int index = 0; index < descriptions_->size(); ++index) {
        handles.append(index);
    }
    return handles;
}

std::optional<QVariantMap> UPowerSnapshot::description(int source) {
    if (!descriptions_ || source < 0 || source >= descriptions_->size()) {
        return std::nullopt;
    }
    // May itself be absent, for a device that could not be read.
    return descriptions_->at(source);
}
