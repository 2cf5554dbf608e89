/*
 * Intercepts two draw calls and, for the controls it knows, hands the base style an altered copy
 * of the option. withEdges() takes the edge colour for the option's palette, windowForOutline()
 * works back to the window colour that leads to it, and Fusion's own darkening then arrives at the
 * edge. Whatever does not match by style, element or option type is drawn with the option as it
 * came.
 */
#include "ControlEdgeStyle.h"

#include "ControlEdges.h"

#include <QStyleOption>
#include <algorithm>

namespace {

// Fusion's outline is the window colour darkened by this factor.
constexpr int FUSION_OUTLINE_DARKER = 140;
// Check boxes and radio buttons lighten that outline again by this one.
constexpr int FUSION_INDICATOR_LIGHTER = 110;

// A copy of the option, of its own type, whose window colour makes Fusion's outline the edge
// colour.
template <typename Option> Option withEdges(const Option& option, int lightenedBy) {
    // Copied as the concrete type, since a copy as plain QStyleOption would lose the fields the
    // base style reads. The caller's palette stays as it was.
    Option copy(option);
    copy.palette.setColor(QPalette::Window, ControlEdgeStyle::windowForOutline(
                                                ControlEdges::colour(option.palette), lightenedBy));
    return copy;
}

} // namespace

ControlEdgeStyle::ControlEdgeStyle(QStyle* style) : QProxyStyle(style) {}

// Asked anew at each draw, because the arithmetic here holds for Fusion's outline alone.
bool ControlEdgeStyle::isFusion() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QColor ControlEdgeStyle::windowForOutline(const QColor& outline, int lightenedBy) {
    // QColor::darker and lighter scale the value (HSV) alone, up to its limit.
    const QColor hsv = outline.toHsv();
    // Multiplying before dividing keeps the integer loss small. An edge of value 100 gives 140,
    // which Fusion darkens back to 100; for an indicator it gives 100 * 140 / 110 = 127, darkened
    // to about 90 and lightened to about 99. With the plain factor, values above 182 reach the
    // limit of 255.
    const int value = std::min(255, hsv.value() * FUSION_OUTLINE_DARKER / lightenedBy);
    // A grey has hue -1, which fromHsv() accepts as no hue.
    return QColor::fromHsv(hsv.hsvHue(), hsv.hsvSaturation(), value, hsv.alpha());
}

void ControlEdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (option && isFusion()) {
        switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
            // The cast yields null for an option of another type; the break then leads to the
            // unaltered drawing at the end.
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                const QStyleOptionButton edged = withEdges(*button, FUSION_INDICATOR_LIGHTER);
                QProxyStyle::drawPrimitive(element, &edged, painter, widget);
                return;
            }
            break;
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                // 100 means no lightening: these outlines are the darkened window colour itself.
                const QStyleOptionButton edged = withEdges(*button, 100);
                QProxyStyle::drawPrimitive(element, &edged, painter, widget);
                return;
            }
            break;
        case PE_FrameLineEdit:
        case PE_PanelLineEdit:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                const QStyleOptionFrame edged = withEdges(*frame, 100);
                QProxyStyle::drawPrimitive(element, &edged, painter, widget);
                return;
            }
            break;
        default:
            break;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ControlEdgeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    if (option && isFusion()) {
        // Both the option's type and the control must match, as the type alone does not say what
        // is being drawn.
        if (const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
            spinBox && control == CC_SpinBox) {
            const QStyleOptionSpinBox edged = withEdges(*spinBox, 100);
            QProxyStyle::drawComplexControl(control, &edged, painter, widget);
            return;
        }
        if (const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            comboBox && control == CC_ComboBox) {
            const QStyleOptionComboBox edged = withEdges(*comboBox, 100);
            QProxyStyle::drawComplexControl(control, &edged, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
