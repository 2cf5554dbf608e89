#pragma once

#include <QLabel>

// The line with the version and the build: text that can be selected and copied with the mouse or
// the keyboard. Reached with Tab, it selects itself whole (Ctrl+C copies it at once) and shows a
// focus ring.
class VersionLineView : public QLabel {
    Q_OBJECT

public:
    VersionLineView(const QString& text, int bottomPadding, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int bottomPadding_;
    bool keyboardFocus_ = false;
};
