/*
 * Calls the colour function at construction and again at each application palette change, writing
 * the result into the label's own palette. The function must not be empty.
 */
#include "TintedLabel.h"

#include <QEvent>

TintedLabel::TintedLabel(const QString& text, const QFont& font, ColorSource color, QWidget* parent)
    : QLabel(text, parent)
    , color_(std::move(color)) {
    setFont(font);
    applyColor();
}

void TintedLabel::applyColor() {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color_());
    setPalette(colours);
}

void TintedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // setPalette() raises PaletteChange, a different event, so applyColor() doesn't trigger
    // itself.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        applyColor();
    }
}
