#pragma once

#include "PellumExport.h"

#include <QString>
#include <array>
#include <optional>

// The colour theme the user chose. The raw value is both the stored text and the picker's label.
enum class AppColorScheme { system, light, dark };

inline constexpr std::array<AppColorScheme, 3> allAppColorSchemes{
    AppColorScheme::system, AppColorScheme::light, AppColorScheme::dark};

PELLUM_EXPORT QString rawValue(AppColorScheme scheme);
// Only an exact, case-sensitive raw value converts.
PELLUM_EXPORT std::optional<AppColorScheme> appColorSchemeFromRawValue(const QString& text);
