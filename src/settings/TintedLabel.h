#pragma once

#include <QLabel>
#include <functional>

// A label in a colour of the program's palette or an accent colour, which it takes again when the
// appearance changes (the application palette changes with it).
class TintedLabel : public QLabel {
    Q_OBJECT

public:
    using ColorSource = std::function<QColor()>;

    TintedLabel(const QString& text, const QFont& font, ColorSource color,
                QWidget* parent = nullptr);

    QColor color() const { return color_(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    ColorSource color_;
};
