#include "MouseInsideModifier.h"

#include <QEvent>
#include <QWidget>

MouseInsideModifier::MouseInsideModifier(QWidget& view, Callback mouseIsInside)
    : QObject(&view)
    , view_(view)
    , viewType_(view.metaObject())
    , mouseIsInside_(std::move(mouseIsInside)) {
    view.installEventFilter(this);
}

bool MouseInsideModifier::eventFilter(QObject* watched, QEvent* event) {
    // A view under the pointer that is destroyed gets a last Leave from its QWidget destructor.
    if (watched == &view_ && mouseIsInside_ && view_.metaObject()->inherits(viewType_) &&
        view_.isActiveWindow()) {
        if (event->type() == QEvent::Enter) {
            mouseIsInside_(true);
        } else if (event->type() == QEvent::Leave) {
            mouseIsInside_(false);
        }
    }
    return QObject::eventFilter(watched, event);
}
