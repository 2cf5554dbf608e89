#pragma once

#include "CardColor.h"
#include "PellumExport.h"

#include <QWidget>

// A catalogue symbol in a colour, sized like a symbol set in the desktop's font of a point size.
class PELLUM_EXPORT SymbolImageView : public QWidget {
    Q_OBJECT

public:
    // A symbol set in a font of N points is this many times N points high.
    static constexpr double SIDE_PER_POINT = 1.2;

    SymbolImageView(QString name, double pointSize, CardColor color, QWidget* parent = nullptr);

    static double sideFor(double pointSize) { return pointSize * SIDE_PER_POINT; }

    const QString& symbolName() const { return name_; }
    double pointSize() const { return pointSize_; }
    const CardColor& color() const { return color_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    double pointSize_;
    CardColor color_;
};
