#pragma once

#include "PellumExport.h"

#include <QAccessibleWidget>

class QAbstractButton;

// What assistive technologies see of a menu entry: an entry that shows a page or a section is a
// page tab, selected while its page is shown; an entry that only acts (Quit, SETTINGS) is a push
// button. Either is named by its label and pressed like a button.
class PELLUM_EXPORT MenuEntryAccessible : public QAccessibleWidget {
public:
    // Makes the entries of the class use this interface; call before they are first queried.
    static void install(const char* className);
    // Marks the entry as one that shows a page, and whether its page is the one shown; tells
    // assistive technologies when that changes.
    static void setTab(QAbstractButton& entry, bool selected);

    // Makes the popup that the entry opens a child of the entry while it is shown. The bridge
    // leaves popups out of the program's windows, as it does menus, so that their controls are
    // found only through what opened them.
    static void setPopup(QAbstractButton& entry, QWidget* popup);

    explicit MenuEntryAccessible(QAbstractButton* entry);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QString text(QAccessible::Text text) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QAbstractButton* entry() const;
    // The entry's popup while it is shown.
    QWidget* shownPopup() const;
};
