/*
 * Takes the charge from the battery data, or 50.0 when it is absent.
 */
#include "IconCharge.h"

#include "BatteryDataProvider.h"

double iconCharge(const BatteryData& data) {
    return data.charge() ? double(*data.charge()) : 50.0;
}

double iconCharge() {
    return iconCharge(BatteryDataProvider::shared().data());
}
