#pragma once

#include "PellumExport.h"

#include <QObject>
#include <functional>

class QWidget;

// Tells a callback when the pointer enters and leaves a widget. Like the desktop's own hover
// tracking it reports only while the widget's window is the active one.
class PELLUM_EXPORT MouseInsideModifier : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(bool)>;

    // Lives as long as the widget it watches; made in the view's constructor.
    MouseInsideModifier(QWidget& view, Callback mouseIsInside);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& view_;
    // The view's class as its constructor made this: while the view is destroyed, its base
    // class is left, and the callback (which reaches into the whole view) is not called.
    const QMetaObject* viewType_;
    Callback mouseIsInside_;
};
