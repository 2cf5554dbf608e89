/*
 * A translated word in the same colour as the unknown symbol.
 */
#include "UnknownTextView.h"

UnknownTextView::UnknownTextView(QWidget* parent)
    : GenericTextView(tr("Unknown"), CardColor::named(QStringLiteral("unknownColor")), parent) {}
