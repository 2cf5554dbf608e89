#include "PowerSupplyAnnouncements.h"

#include <systemd/sd-device.h>
#include <systemd/sd-event.h>

namespace {

// Enough for the announcements of a few seconds: power supplies announce little but changes of
// their values, and anything lost is found by the next regular listing.
constexpr size_t RECEIVE_BUFFER = 64 * 1024;
// Announcements taken in one reading at most; more than that counts as a change all the same.
constexpr int MOST_PER_READING = 256;

int announced(sd_device_monitor*, sd_device* device, void* userdata) {
    // A change of a supply's values leaves the class's listing as it was; anything else (an
    // entry added, removed or moved) may not.
    sd_device_action_t action = _SD_DEVICE_ACTION_INVALID;
    if (sd_device_get_action(device, &action) < 0 || action != SD_DEVICE_CHANGE) {
        *static_cast<bool*>(userdata) = true;
    }
    return 0;
}

} // namespace

PowerSupplyAnnouncements::PowerSupplyAnnouncements() {
    if (sd_event_new(&event_) < 0 || sd_device_monitor_new(&monitor_) < 0 ||
        sd_device_monitor_set_receive_buffer_size(monitor_, RECEIVE_BUFFER) < 0 ||
        sd_device_monitor_filter_add_match_subsystem_devtype(monitor_, "power_supply", nullptr) <
            0 ||
        sd_device_monitor_attach_event(monitor_, event_) < 0 ||
        sd_device_monitor_start(monitor_, &announced, &announced_) < 0) {
        monitor_ = sd_device_monitor_unref(monitor_);
        event_ = sd_event_unref(event_);
    }
}

PowerSupplyAnnouncements::~PowerSupplyAnnouncements() {
    sd_device_monitor_unref(monitor_);
    sd_event_unref(event_);
}

bool PowerSupplyAnnouncements::anySince() {
    if (monitor_ == nullptr) {
        return true;
    }
    // Each turn hands one waiting announcement to announced(), without waiting for any.
    int turns = 0;
    int ran = 0;
    while ((ran = sd_event_run(event_, 0)) > 0) {
        if (++turns == MOST_PER_READING) {
            announced_ = true;
            break;
        }
    }
    // A monitor that failed may have missed some.
    announced_ = announced_ || ran < 0;
    const bool any = announced_;
    announced_ = false;
    return any;
}
