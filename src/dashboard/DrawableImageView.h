#pragma once

#include "Drawable.h"

#include <QWidget>
#include <functional>
#include <memory>

// A status item drawable shown on a card, scaled about its centre. The drawable is made anew for
// each paint so that its colours follow the appearance.
class DrawableImageView : public QWidget {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Drawable>()>;

    DrawableImageView(Factory factory, double scale, QWidget* parent = nullptr);

    std::unique_ptr<Drawable> drawable() const { return factory_(); }
    double scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Factory factory_;
    double scale_;
};
