#include "SettingsMBIMainView.h"

SettingsMBIMainView::SettingsMBIMainView(QWidget* parent) : QWidget(parent) {
    setFixedSize(SIZE);
}
