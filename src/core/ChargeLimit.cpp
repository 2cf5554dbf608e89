/*
 * Tells whether a limit under 100 percent holds; an absent end counts as no limit.
 */
#include "ChargeLimit.h"

bool ChargeLimitState::limiting() const {
    switch (authority) {
    case ChargeLimitAuthority::kernel:
        return end && *end < 100;
    case ChargeLimitAuthority::upower:
        return enabled && end && *end < 100;
    case ChargeLimitAuthority::none:
        break;
    }
    return false;
}
