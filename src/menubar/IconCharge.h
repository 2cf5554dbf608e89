#pragma once

class BatteryData;

// The charge an icon shows: the model's charge, or half full while the charge is unknown.
double iconCharge(const BatteryData& data);
// The same for the shared battery model.
double iconCharge();
