/*
 * Presents menu buttons to assistive technology as plain buttons or as tabs with a selected state.
 * A class name is registered first, and the factory builds interfaces only for registered classes.
 * Marks are kept as dynamic properties on the button, not in the interface, which looks them up
 * when asked. A visible popup counts as one extra child after the entry's own.
 */
#include "MenuEntryAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QSet>

namespace {

constexpr const char* TAB_PROPERTY = "menuEntryIsTab";
constexpr const char* SELECTED_PROPERTY = "menuEntrySelected";
constexpr const char* POPUP_PROPERTY = "menuEntryPopup";

QSet<QString>& classNames() {
    static QSet<QString> names;
    return names;
}

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Null leaves the object to Qt's other factories.
    if (!classNames().contains(className)) {
        return nullptr;
    }
    auto* entry = qobject_cast<QAbstractButton*>(object);
    return entry != nullptr ? new MenuEntryAccessible(entry) : nullptr;
}

} // namespace

void MenuEntryAccessible::install(const char* className) {
    // The static's initialiser runs on the first call only, so one factory serves however many
    // class names are added later.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    classNames().insert(QString::fromLatin1(className));
}

void MenuEntryAccessible::setTab(QAbstractButton& entry, bool selected) {
    // Read before it is overwritten. On the first marking it is invalid, so setting up a menu
    // announces nothing.
    const QVariant was = entry.property(SELECTED_PROPERTY);
    entry.setProperty(TAB_PROPERTY, true);
    entry.setProperty(SELECTED_PROPERTY, selected);
    if (was.isValid() && was.toBool() != selected) {
        QAccessible::State changed;
        // Names the flag that changed, not its new value, so it is true for a deselection too. The
        // property is already stored, so a client that asks back gets the new state.
        changed.selected = true;
        QAccessibleStateChangeEvent event(&entry, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void MenuEntryAccessible::setPopup(QAbstractButton& entry, QWidget* popup) {
    // The QPointer turns null when the popup is deleted, so the entry never holds a dangling one.
    // shownPopup() must read the property as this same type.
    entry.setProperty(POPUP_PROPERTY, QVariant::fromValue(QPointer<QObject>(popup)));
}

MenuEntryAccessible::MenuEntryAccessible(QAbstractButton* entry)
    : QAccessibleWidget(entry, QAccessible::Button) {}

// Read at each call: the interface may be made before the menu has marked its entry.
QAccessible::Role MenuEntryAccessible::role() const {
    return entry()->property(TAB_PROPERTY).toBool() ? QAccessible::PageTab : QAccessible::Button;
}

QAbstractButton* MenuEntryAccessible::entry() const {
    // Valid because the constructor takes nothing but a QAbstractButton.
    return static_cast<QAbstractButton*>(widget());
}

QWidget* MenuEntryAccessible::shownPopup() const {
    const auto popup = entry()->property(POPUP_PROPERTY).value<QPointer<QObject>>();
    auto* widget = qobject_cast<QWidget*>(popup.data());
    return widget != nullptr && widget->isVisible() ? widget : nullptr;
}

int MenuEntryAccessible::childCount() const {
    // child() and indexOfChild() must agree with this count: with two children of its own, the
    // entry reports three while the popup shows, and the popup is index 2.
    return QAccessibleWidget::childCount() + (shownPopup() != nullptr ? 1 : 0);
}

QAccessibleInterface* MenuEntryAccessible::child(int index) const {
    if (QWidget* popup = shownPopup();
        popup != nullptr && index == QAccessibleWidget::childCount()) {
        return QAccessible::queryAccessibleInterface(popup);
    }
    return QAccessibleWidget::child(index);
}

int MenuEntryAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (QWidget* popup = shownPopup();
        popup != nullptr && child != nullptr && child->object() == popup) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

QString MenuEntryAccessible::text(QAccessible::Text text) const {
    // An accessible name set on the button wins; otherwise its caption serves as the name.
    if (text == QAccessible::Name && entry()->accessibleName().isEmpty()) {
        return entry()->text();
    }
    return QAccessibleWidget::text(text);
}

QAccessible::State MenuEntryAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::PageTab) {
        state.selectable = true;
        // An unset property reads as false, so a tab is unselected until marked.
        state.selected = entry()->property(SELECTED_PROPERTY).toBool();
    }
    return state;
}

QStringList MenuEntryAccessible::actionNames() const {
    QStringList names;
    if (entry()->isEnabled()) {
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void MenuEntryAccessible::doAction(const QString& action) {
    // Checked again here, since the entry may have been disabled after the client listed its
    // actions.
    if (action == pressAction() && entry()->isEnabled()) {
        // Goes through the button's own click, so its usual signals follow.
        entry()->click();
        return;
    }
    QAccessibleWidget::doAction(action);
}
