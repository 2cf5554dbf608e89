/*
 * Converts a scheme to its text and back. The way back compares against rawValue() itself, so the
 * two cannot disagree, but a scheme left out of allAppColorSchemes would never convert.
 */
#include "AppColorScheme.h"

QString rawValue(AppColorScheme scheme) {
    switch (scheme) {
    case AppColorScheme::system:
        return QStringLiteral("System");
    case AppColorScheme::light:
        return QStringLiteral("Light");
    case AppColorScheme::dark:
        return QStringLiteral("Dark");
    }
    Q_UNREACHABLE();
}

std::optional<AppColorScheme> appColorSchemeFromRawValue(const QString& text) {
    for (const AppColorScheme scheme : allAppColorSchemes) {
        if (rawValue(scheme) == text) {
            return scheme;
        }
    }
    return std::nullopt;
}
