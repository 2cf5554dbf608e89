#include "ChartAccessible.h"

#include <QSet>
#include <QWidget>

namespace {

// Named apart from the menu entries' list: a static's name must be unique in the program.
QSet<QString>& chartClassNames() {
    static QSet<QString> names;
    return names;
}

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!chartClassNames().contains(className) || !object->isWidgetType()) {
        return nullptr;
    }
    return new ChartAccessible(static_cast<QWidget*>(object));
}

} // namespace

void ChartAccessible::install(const char* className) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    chartClassNames().insert(QString::fromLatin1(className));
}
