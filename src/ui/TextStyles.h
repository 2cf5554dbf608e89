#pragma once

#include <QFont>

// The fixed text styles of the settings window (the desktop's font) and of the dashboard (the
// embedded dashboard font). Sizes are pixel sizes, so they do not grow with the screen's DPI
// setting. Each is made on first use and shared; call them once a QGuiApplication exists.
namespace TextStyles {

const QFont& settingsFontHeavy13();
const QFont& settingsFontBold14();
const QFont& settingsFontRegular12();
const QFont& settingsFontRegular10();
const QFont& settingsFontRegular8();
const QFont& settingsFontRegular13();

const QFont& dashboardFontSemibold9();
const QFont& dashboardFontSemibold10();
const QFont& dashboardFontSemibold12();
const QFont& dashboardFontBold14();
const QFont& dashboardFontBold12();
const QFont& dashboardFontRegular12();

// The desktop's font at a pixel size and weight, for the few texts that are in no shared style.
QFont systemFont(int pixelSize, QFont::Weight weight);

} // namespace TextStyles
