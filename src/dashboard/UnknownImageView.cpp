/*
 * A question mark in a circle, with fixed size and colour.
 */
#include "UnknownImageView.h"

UnknownImageView::UnknownImageView(QWidget* parent)
    : SymbolImageView(QStringLiteral("questionmark.circle"), 18,
                      CardColor::named(QStringLiteral("unknownColor")), parent) {}
