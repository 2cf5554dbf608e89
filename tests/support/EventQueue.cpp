/*
 * Drains the Qt event queue by repeating passes until a whole pass delivers nothing, as counted by
 * an event filter on the application.
 */
#include "EventQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {
// Counts what the application delivers, to any object.
class DeliveryCounter final : public QObject {
public:
    int delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++delivered;
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }
};

constexpr int MAXIMUM_PASSES = 1000;
} // namespace

bool flushEvents() {
    DeliveryCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    bool quiet = false;
    for (int pass = 0; pass < MAXIMUM_PASSES && !quiet; ++pass) {
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents() leaves deferred deletes alone, so objects given to deleteLater() need
        // this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = counter.delivered == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return quiet;
}
