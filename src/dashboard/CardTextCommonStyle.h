#pragma once

#include "CardColor.h"

#include <QFont>
#include <optional>

// The look every card text shares: its colour, the card text colour unless one is given, and no
// extra letter spacing.
struct CardTextCommonStyle {
    std::optional<CardColor> color;

    CardColor foreground() const {
        return color.value_or(CardColor::named(QStringLiteral("cardTextColor")));
    }
    static QFont font(QFont font) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        return font;
    }
};
