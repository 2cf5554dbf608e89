#pragma once

typedef struct sd_event sd_event;
typedef struct sd_device_monitor sd_device_monitor;

// The announcements of power supplies that come and go, so that a reader lists the power_supply
// class again only when something may have changed. They are udev's (libsystemd's device
// monitor), whose socket filter drops every other subsystem's in the kernel; nothing wakes for
// them: they wait on the socket until the next reading asks. Where no udev daemon passes the
// kernel's announcements on, none come, and the reader's listing once a minute finds new supplies.
class PowerSupplyAnnouncements {
public:
    PowerSupplyAnnouncements();
    ~PowerSupplyAnnouncements();
    PowerSupplyAnnouncements(const PowerSupplyAnnouncements&) = delete;
    PowerSupplyAnnouncements& operator=(const PowerSupplyAnnouncements&) = delete;

    // True when a supply may have come or gone since the last call: one was added, removed or
    // moved, or there is no monitor to hear it (a sandbox may refuse its socket). Takes every
    // announcement waiting.
    bool anySince();

private:
    sd_event* event_ = nullptr;
    sd_device_monitor* monitor_ = nullptr;
    bool announced_ = false;
};
