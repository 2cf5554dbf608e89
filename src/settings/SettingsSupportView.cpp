#include "SettingsSupportView.h"

SettingsSupportView::SettingsSupportView(QWidget* parent) : QWidget(parent) {
    setFixedSize(SIZE);
}
