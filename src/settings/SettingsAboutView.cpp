#include "SettingsAboutView.h"

SettingsAboutView::SettingsAboutView(QWidget* parent) : QWidget(parent) {
    setFixedSize(SIZE);
}
