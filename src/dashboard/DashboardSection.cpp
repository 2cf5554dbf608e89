/*
 * Fixes a section's size at 210 by 210, two 100-point cards and the gap.
 */
#include "DashboardSection.h"

DashboardSection::DashboardSection(QWidget* parent) : QWidget(parent) {
    setFixedSize(SIDE, SIDE);
}
