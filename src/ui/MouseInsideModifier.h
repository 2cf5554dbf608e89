#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Tells a callback when the pointer enters and leaves a widget. Like the desktop's own hover
// tracking it reports only while the widget's window is the active one.
class MouseInsideModifier : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(bool)>;

    // Lives as long as the widget it watches.
    MouseInsideModifier(QWidget& view, Callback mouseIsInside);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& view_;
    Callback mouseIsInside_;
};
