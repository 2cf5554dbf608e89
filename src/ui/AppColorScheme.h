#pragma once

#include <QString>
#include <array>
#include <optional>

// The colour theme the user chose. The raw value is both the stored text and the picker's label.
enum class AppColorScheme { system, light, dark };

inline constexpr std::array<AppColorScheme, 3> allAppColorSchemes{
    AppColorScheme::system, AppColorScheme::light, AppColorScheme::dark};

QString rawValue(AppColorScheme scheme);
// Only an exact, case-sensitive raw value converts.
std::optional<AppColorScheme> appColorSchemeFromRawValue(const QString& text);
