#pragma once

// Which way the energy of the machine's batteries flows.
enum class BatteryDirection { charging, discharging, idle };

// The amount in the batteries now, when full, and the rate it changes at, all in one unit:
// the driver's own where one battery reports them (µWh and µW, or µAh and µA), so that no voltage
// is needed, else mWh and mW. A rate of 0 means the driver reports none yet.
struct BatteryFlow {
    enum class Unit { microwattHours, microampHours, milliwattHours };

    double now = 0;
    double full = 0;
    double rate = 0;
    Unit unit = Unit::milliwattHours;
};
