#pragma once

#include "UpdateWindow.h"

#include <QStringList>

class QPushButton;

// A heading, a text, small print and a row of buttons: "You're up to date!", "Ready to
// Install" and the error windows. The last button is the default one.
class UpdateMessageWindow : public UpdateWindow {
    Q_OBJECT

public:
    UpdateMessageWindow(const QString& heading, const QString& text, const QString& detail,
                        const QStringList& buttons, QWidget* parent = nullptr);

    QString heading() const { return heading_; }
    QString text() const { return text_; }
    QPushButton* button(const QString& label) const;

Q_SIGNALS:
    void buttonClicked(const QString& label);

private:
    QString heading_;
    QString text_;
    QList<QPushButton*> buttons_;
};
