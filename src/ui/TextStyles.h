#pragma once

#include "PellumExport.h"

#include <QFont>

// The fixed text styles of the settings window (the desktop's font) and of the dashboard (the
// embedded dashboard font). Sizes are pixel sizes, so they do not grow with the screen's DPI
// setting. Each is made on first use and shared; call them once a QGuiApplication exists.
namespace TextStyles {

PELLUM_EXPORT const QFont& settingsFontHeavy13();
PELLUM_EXPORT const QFont& settingsFontBold14();
PELLUM_EXPORT const QFont& settingsFontRegular12();
PELLUM_EXPORT const QFont& settingsFontRegular10();
PELLUM_EXPORT const QFont& settingsFontRegular8();
PELLUM_EXPORT const QFont& settingsFontRegular13();

PELLUM_EXPORT const QFont& dashboardFontSemibold9();
PELLUM_EXPORT const QFont& dashboardFontSemibold10();
PELLUM_EXPORT const QFont& dashboardFontSemibold12();
PELLUM_EXPORT const QFont& dashboardFontBold14();
PELLUM_EXPORT const QFont& dashboardFontBold12();
PELLUM_EXPORT const QFont& dashboardFontRegular12();

// The desktop's font at a pixel size and weight, for the few texts that are in no shared style.
PELLUM_EXPORT QFont systemFont(int pixelSize, QFont::Weight weight);

} // namespace TextStyles
