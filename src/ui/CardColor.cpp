/*
 * Tells the two kinds of colour apart by the type the variant holds; once the name test fails, a
 * QColor is left.
 */
#include "CardColor.h"

#include "NamedColors.h"

QColor CardColor::resolve() const {
    if (const QString* name = std::get_if<QString>(&value_)) {
        return NamedColors::color(*name);
    }
    return std::get<QColor>(value_);
}

QString CardColor::name() const {
    const QString* name = std::get_if<QString>(&value_);
    return name != nullptr ? *name : QString();
}
