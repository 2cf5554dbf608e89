/*
 * Gives a label a faded text colour and works it out again whenever the application's palette
 * changes.
 */
#include "SecondaryTextLabel.h"

#include "SecondaryTextColor.h"

#include <QEvent>
#include <QGuiApplication>

SecondaryTextLabel::SecondaryTextLabel(const QString& text, const QFont& font, QWidget* parent)
    : QLabel(text, parent) {
    setFont(font);
    applyColor();
}

void SecondaryTextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Setting the label's palette raises PaletteChange, so reacting to that type as well would
    // re-enter applyColor.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        applyColor();
    }
}

void SecondaryTextLabel::applyColor() {
    // Taken from the application, because the label's own palette still holds the colour set for
    // the previous theme.
    QPalette colours = QGuiApplication::palette();
    colours.setColor(QPalette::WindowText, secondaryTextColor(colours));
    setPalette(colours);
}
