#pragma once

#include <QRadioButton>

// One segment of the span picker: its label on the menu's fills (selected, hovered), with a focus
// ring for the keyboard's focus.
class HistorySpanSegment : public QRadioButton {
    Q_OBJECT

public:
    HistorySpanSegment(const QString& label, const QString& accessibleName,
                       QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool hovered_ = false;
    bool keyboardFocus_ = false;
};
