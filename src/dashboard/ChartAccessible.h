#pragma once

#include <QAccessibleWidget>

// What assistive technologies see of a chart drawn by hand: a chart, named by its accessible
// name and summed up in words by its accessible description.
class ChartAccessible : public QAccessibleWidget {
public:
    // Makes the widgets of the class use this interface; call before they are first queried.
    static void install(const char* className);

    explicit ChartAccessible(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};
