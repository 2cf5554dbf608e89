#pragma once

#include "PellumExport.h"

#include <QColor>
#include <QList>

class QPalette;

// The colour of the edges that show where a control is and what state it is in (a check box's
// outline, a segmented control's border and dividers, a button's or a field's frame): it stands
// at least 3 : 1 from every surface such a control sits on, in light and dark appearance alike,
// so that it can be seen without its text. The styles' own edges are a shade of the window
// colour (1.2 : 1 on a dark card).
namespace ControlEdges {

// The least that the edge's contrast with each surface may be, and what the colour is chosen
// for: a little more, so that antialiasing and the rounding of blended colours keep it above.
constexpr double MINIMUM_CONTRAST = 3.0;
constexpr double CHOSEN_CONTRAST = 3.15;

// The contrast ratio of two colours (1 to 21), from their relative luminances.
PELLUM_EXPORT double contrast(const QColor& first, const QColor& second);

// The first mix of the palette's text colour into its base colour that stands the chosen
// contrast from each of the surfaces (the text colour itself where no mix does).
PELLUM_EXPORT QColor colour(const QColor& text, const QColor& base, const QList<QColor>& surfaces);

// For the palette: against its base and window colours and the program's cards and backgrounds of
// the palette's appearance.
PELLUM_EXPORT QColor colour(const QPalette& palette);

} // namespace ControlEdges
