#pragma once

#include "Drawable.h"

#include <QString>

// A catalogue symbol at a fixed height (its width follows from its proportions), in the text
// colour at an opacity.
class SymbolView : public Drawable {
public:
    static constexpr double MENU_BAR_HEIGHT = 16.5;
    static constexpr double MENU_BAR_OPACITY = 0.875;

    explicit SymbolView(QString name, double height = MENU_BAR_HEIGHT,
                        double opacity = MENU_BAR_OPACITY)
        : name_(std::move(name))
        , height_(height)
        , opacity_(opacity) {}

    const QString& name() const { return name_; }
    double opacity() const { return opacity_; }

    QSizeF size() const override;
    void draw(QPainter& painter, const QPointF& origin, const DrawContext& context) const override;

private:
    QString name_;
    double height_;
    double opacity_;
};
