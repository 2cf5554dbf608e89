#pragma once

#include <QWidget>

class QLabel;

// The maker's lines: who makes Pellum, the copyright and the licence it is released under (the
// repository's LICENSE file says the same).
class CopyrightView : public QWidget {
    Q_OBJECT

public:
    static constexpr int SPACING = 3;

    explicit CopyrightView(QWidget* parent = nullptr);

    QLabel* maker() const { return maker_; }
    QLabel* copyright() const { return copyright_; }
    QLabel* rights() const { return rights_; }

private:
    QLabel* maker_;
    QLabel* copyright_;
    QLabel* rights_;
};
