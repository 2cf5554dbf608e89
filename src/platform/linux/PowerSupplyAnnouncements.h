#pragma once

// The kernel's announcements of devices that come and go (its uevent netlink socket), so that a
// reader lists the power_supply class again only when something may have changed. Nothing wakes
// for them: they wait in a small buffer until the next reading asks.
class PowerSupplyAnnouncements {
public:
    PowerSupplyAnnouncements();
    ~PowerSupplyAnnouncements();
    PowerSupplyAnnouncements(const PowerSupplyAnnouncements&) = delete;
    PowerSupplyAnnouncements& operator=(const PowerSupplyAnnouncements&) = delete;

    // True when a device may have come or gone since the last call: an announcement arrived, some
    // were lost to a full buffer, or there is no socket to hear them (a sandbox may refuse it).
    // Takes every announcement waiting.
    bool anySince();

private:
    int socket_ = -1;
};
