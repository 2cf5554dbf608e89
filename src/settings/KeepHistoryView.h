#pragma once

#include "MakeBackgroundRectangle.h"

#include <QMessageBox>
#include <QPointer>
#include <functional>

class BatteryHistory;
class PreferenceSuite;
class QAbstractButton;
class QCheckBox;

// The "Battery history" section: whether Pellum keeps the battery's record, and a way to clear
// it. Both delete what was recorded, so both ask first; the record never leaves the computer,
// which the section says.
class KeepHistoryView : public MakeBackgroundRectangle {
    Q_OBJECT

public:
    // Without a record (none is kept in this process), the controls are disabled.
    KeepHistoryView(PreferenceSuite& defaults, BatteryHistory* history, QWidget* parent = nullptr);

    QCheckBox* toggle() const { return toggle_; }
    QAbstractButton* clearButton() const { return clear_; }
    // The question being asked, while it is.
    QMessageBox* question() const { return question_; }

private:
    void showState();
    void ask(const QString& title, const QString& text, const QString& action,
             std::function<void()> confirmed);

    PreferenceSuite& defaults_;
    BatteryHistory* history_;
    QCheckBox* toggle_;
    QAbstractButton* clear_;
    QPointer<QMessageBox> question_;
};
