#pragma once

// The exit statuses of pellum-charge-limit, one per kind of failure. pkexec itself ends with 126
// when the user dismissed its dialog and 127 when it was not authorised, so neither is used here.
enum class ChargeLimitHelperStatus : int {
    // Written, read back and printed.
    done = 0,
    // Not BATTERY END [START].
    usage = 2,
    // A value that is not a whole number from 1 to 100, or a start not below the end.
    outOfRange = 3,
    // A battery name with a slash, a leading dot or another character no driver uses.
    badName = 4,
    // No entry of that name beneath /sys, or one that is not the system's battery.
    notABattery = 5,
    // The battery has no such limit, or its driver answers ENODEV.
    unsupported = 6,
    // The firmware refused the value (EINVAL, like thinkpad_acpi for a start above the end).
    refused = 7,
    // Another error reading or writing the battery's files; the errno is printed.
    ioError = 8,
    // Not run as root.
    notAuthorised = 9,
};
