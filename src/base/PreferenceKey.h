#pragma once

#include <optional>

// A preference key with the kind of value it holds and, where it has one, the default that a
// reader applies when the key is absent (the default is never written back).
template <typename Value> struct PreferenceKey {
    using ValueType = Value;

    const char* name;
    std::optional<Value> defaultValue = std::nullopt;
};
