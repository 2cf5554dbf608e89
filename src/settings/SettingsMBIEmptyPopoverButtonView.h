#pragma once

#include "SettingsMBIPopoverButtonView.h"

#include <QWidget>

// Keeps the choose button's place while the icon is not shown, so that nothing moves.
class SettingsMBIEmptyPopoverButtonView : public QWidget {
public:
    explicit SettingsMBIEmptyPopoverButtonView(QWidget* parent = nullptr) : QWidget(parent) {
        setFixedSize(SettingsMBIPopoverButtonView::SIZE);
        setFocusPolicy(Qt::NoFocus);
    }
};
