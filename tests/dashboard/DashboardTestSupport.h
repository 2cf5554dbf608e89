/*
 * Turns dashboard cards into short strings and images that tests can compare. A description is put
 * together from the card's title and its image and text views, whose concrete types are found by
 * trying casts in turn, with "?" when none fits. The appearance switch replaces the palette of the
 * whole application, so it affects later tests until it is called again, and it has to be set
 * before a widget is rendered in that appearance.
 */
#pragma once

#include "BaselineTextView.h"
#include "CardView.h"
#include "ChargeNowImageView.h"
#include "DrawableImageView.h"
#include "GenericTextView.h"
#include "HorzBattery2View.h"
#include "NamedColors.h"
#include "SymbolImageView.h"
#include "UnknownImageView.h"
#include "UnknownTextView.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace DashboardTestSupport {

// The application palette of the light or dark appearance, as the theme setting gives it.
inline void setDarkAppearance(bool dark) {
    // Starting from a fresh Fusion palette, not the current one, keeps dark colours from an
    // earlier call out of the light appearance. The caller owns the created style, and the palette
    // is a copy that outlives it.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QPalette palette = fusion->standardPalette();
    delete fusion;
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x32, 0x32, 0x34));
        palette.setColor(QPalette::WindowText, QColor(0xF2, 0xF2, 0xF7));
        palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x26));
        palette.setColor(QPalette::Text, QColor(0xF2, 0xF2, 0xF7));
        palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3C));
        palette.setColor(QPalette::ButtonText, QColor(0xF2, 0xF2, 0xF7));
    }
    QApplication::setPalette(palette);
}

inline QString colourName(const CardColor& color) {
    return color.name().isEmpty() ? color.resolve().name() : color.name();
}

// The middle of a card in words: "symbol name@colour", "gauge 57", "battery glyph", "unknown".
inline QString describeImage(const QWidget* image) {
    // A null widget fails this cast and the ones below, so it ends up as "?" instead of crashing.
    if (qobject_cast<const UnknownImageView*>(image) != nullptr) {
        return QStringLiteral("unknown");
    }
    if (const auto* symbol = qobject_cast<const SymbolImageView*>(image)) {
        // A "clock" symbol of size 20 in yellowIcon gives "clock@yellowIcon:20". The two-argument
        // arg() fills %1 and %2 in one pass, so a percent sign in the name cannot be taken for a
        // placeholder.
        return QStringLiteral("%1@%2:%3")
            .arg(symbol->symbolName(), colourName(symbol->color()))
            .arg(symbol->pointSize());
    }
    if (const auto* gauge = qobject_cast<const ChargeNowImageView*>(image)) {
        return QStringLiteral("gauge %1").arg(gauge->percent());
    }
    if (const auto* drawable = qobject_cast<const DrawableImageView*>(image)) {
        // "battery STYLE OUTLINE PERCENT@BORDER/INSIDE xSCALE" for the lying battery.
        const std::unique_ptr<Drawable> drawn = drawable->drawable();
        // The battery pointer only borrows from drawn, so it is valid no longer than this branch.
        const auto* battery = dynamic_cast<const HorzBattery2View*>(drawn.get());
        if (battery == nullptr) {
            return QStringLiteral("drawable");
        }
        // The match is by value, so a colour equal to blueIcon prints that name however it was
        // made. Others print as #rrggbb, which leaves out alpha.
        const auto colour = [](const std::optional<QColor>& color) {
            return !color                                      ? QStringLiteral("none")
                   : *color == NamedColors::color(u"blueIcon") ? QStringLiteral("blueIcon")
                                                               : color->name();
        };
        // Indexed by the numeric value of the style, so the order here must follow the
        // enumerators, and a new style needs an entry.
        const char* styles[] = {"normal", "inverted", "black"};
        return QStringLiteral("battery %1 %2 %3@%4/%5 x%6")
            .arg(QLatin1String(styles[int(battery->style())]), rawValue(battery->border()))
            .arg(battery->percent())
            .arg(colour(battery->borderColor()), colour(battery->insideColor()))
            .arg(drawable->scale());
    }
    return QStringLiteral("?");
}

// The bottom of a card in words: "text@colour", or "unknown".
inline QString describeText(const QWidget* text) {
    if (qobject_cast<const UnknownTextView*>(text) != nullptr) {
        return QStringLiteral("unknown");
    }
    if (const auto* generic = qobject_cast<const GenericTextView*>(text)) {
        return generic->text() + QLatin1Char('@') + colourName(generic->color());
    }
    if (const auto* row = qobject_cast<const BaselineTextView*>(text)) {
        // replace() edits in place, so it works on a copy. Line breaks become spaces to keep the
        // description on one line.
        return QString(row->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
               QLatin1Char('@') + colourName(row->color());
    }
    return QStringLiteral("?");
}

// A card in words: "title | image | text", and " | more" when it has more info.
inline QString describe(const CardView* card) {
    QString text = card->title() + QStringLiteral(" | ") + describeImage(card->imageView()) +
                   QStringLiteral(" | ") + describeText(card->textView());
    if (card->moreInfoView() != nullptr) {
        text += QStringLiteral(" | more");
    }
    return text;
}

// The widget as it looks, at twice the resolution.
inline QImage render(QWidget& widget, bool transparent = false) {
    // A 100 by 100 widget gives 200 by 200 pixels. The ratio of 2 must be set before painting so
    // that the widget's logical coordinates fill the image, and the fill is needed because a new
    // QImage holds uninitialised pixels.
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(transparent ? QColor(Qt::transparent) : widget.palette().color(QPalette::Window));
    widget.render(&image);
    return image;
}

} // namespace DashboardTestSupport
