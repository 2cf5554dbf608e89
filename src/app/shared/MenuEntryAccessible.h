#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What assistive technologies see of a menu entry: an entry that shows a page or a section is a
// page tab, selected while its page is shown; an entry that only acts (Quit, SETTINGS) is a push
// button. Either is named by its label and pressed like a button.
class MenuEntryAccessible : public QAccessibleWidget {
public:
    // Makes the entries of the class use this interface; call before they are first queried.
    static void install(const char* className);
    // Marks the entry as one that shows a page, and whether its page is the one shown; tells
    // assistive technologies when that changes.
    static void setTab(QAbstractButton& entry, bool selected);

    explicit MenuEntryAccessible(QAbstractButton* entry);

    QString text(QAccessible::Text text) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    QAbstractButton* entry() const;
};
