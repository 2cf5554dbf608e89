#pragma once

#include <QLabel>

// A note or caption in the secondary text colour, which follows the appearance.
class SecondaryTextLabel : public QLabel {
    Q_OBJECT

public:
    SecondaryTextLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();
};
