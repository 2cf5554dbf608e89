#pragma once

#include "PellumExport.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The icons the status item can show. The first twelve are battery glyphs drawn to the charge;
// the others are fixed symbols whose raw value is their symbol name. The raw value is also the
// stored form, so the cases and their raw values never change.
enum class Icon {
    battery1V,
    battery1H,
    battery1HWithBolt,
    battery2V,
    battery2H,
    battery2HWithBolt,
    battery2VInverted,
    battery2HInverted,
    battery2HInvertedWithBolt,
    battery2VBlack,
    battery2HBlack,
    battery2HBlackWithBolt,
    arrowUpSquare,
    arrowUpSquareFill,
    arrowUpCircle,
    arrowUpCircleFill,
    arrowshapeUpCircle,
    arrowshapeUpCircleFill,
    arrowshapeUp,
    arrowshapeUpFill,
    arrowtriangleUpCircle,
    arrowtriangleUpCircleFill,
    arrowtriangleUpSquare,
    arrowtriangleUpSquareFill,
    arrowDownSquare,
    arrowDownSquareFill,
    arrowDownCircle,
    arrowDownCircleFill,
    arrowshapeDownCircle,
    arrowshapeDownCircleFill,
    arrowshapeDown,
    arrowshapeDownFill,
    arrowtriangleDownCircle,
    arrowtriangleDownCircleFill,
    arrowtriangleDownSquare,
    arrowtriangleDownSquareFill,
    arrowUpToLineCircle,
    arrowUpToLineCircleFill,
    arrowUpToLineSquare,
    arrowUpToLineSquareFill,
    bolt,
    boltFill,
    boltCircle,
    boltCircleFill,
    boltSquare,
    boltSquareFill,
    poweroutletTypeA,
    poweroutletTypeAFill,
    poweroutletTypeC,
    poweroutletTypeCFill,
    poweroutletTypeG,
    poweroutletTypeGFill
};

inline constexpr int ICON_COUNT = 52;

// Every icon, in declaration order.
PELLUM_EXPORT const std::array<Icon, ICON_COUNT>& allIcons();

PELLUM_EXPORT QString rawValue(Icon icon);
// Only an exact raw value converts; a case name such as "arrowUpSquare" does not.
PELLUM_EXPORT std::optional<Icon> iconFromRawValue(const QString& text);

PELLUM_EXPORT bool isGlyph(Icon icon);

// The stored form: the JSON text of the raw value as a single top-level string.
QByteArray encodeIcon(Icon icon);
// Absent for data that is not one JSON string, or whose string is no raw value.
std::optional<Icon> decodeIcon(const QByteArray& data);
