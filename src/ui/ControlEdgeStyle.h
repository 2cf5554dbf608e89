#pragma once

#include "PellumExport.h"

#include <QProxyStyle>

// Fusion with control edges that can be seen (ControlEdges): check boxes, radio buttons, push
// buttons, fields and spin boxes get their outline in the edge colour of their palette. Fusion
// strokes those outlines in a shade of the palette's window colour, so each is drawn with a
// window colour whose shade is the edge colour; nothing else of those controls reads the window
// colour. Over another style it changes nothing.
class PELLUM_EXPORT ControlEdgeStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes the style over (a null one is the application's default).
    explicit ControlEdgeStyle(QStyle* style = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // The window colour that makes Fusion stroke an outline in the colour, where it draws the
    // outline as the window colour darkened by 140 % and then lightened by the factor.
    static QColor windowForOutline(const QColor& outline, int lightenedBy = 100);

private:
    bool isFusion() const;
};
