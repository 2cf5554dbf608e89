// pellum-charge-limit BATTERY END [START]: sets a battery's charge limit, as root, through pkexec.
//
// It trusts nothing it is given and does nothing else. BATTERY must name an entry of
// /sys/class/power_supply of type Battery that has the limit's attribute files, reached without
// leaving /sys; END and START are whole numbers 1-100 with START below END. The values are
// written in the order the firmware accepts (thinkpad_acpi refuses a start above the current end
// and an end below the current start), then read back and printed as "start=N" and "end=N" lines:
// drivers round to what the firmware supports. It reads no environment variable and no file but
// those of the battery, and each failure has its own exit status (ChargeLimitHelperStatus.h).
// Plain C++ and system calls only: no library that reads the environment or files of its own.

#include "ChargeLimitHelperStatus.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Status = ChargeLimitHelperStatus;

constexpr int LOWEST = 1;
constexpr int HIGHEST = 100;
// Longer than any name the kernel's drivers give a power supply.
constexpr size_t LONGEST_NAME = 64;

// The names of the limit's files, the kernel's first and then thinkpad_acpi's older ones.
constexpr const char* START_FILES[] = {"charge_control_start_threshold", "charge_start_threshold"};
constexpr const char* END_FILES[] = {"charge_control_end_threshold", "charge_stop_threshold"};

Status fail(Status status, const char* what, const char* detail = nullptr, int error = 0) {
    if (error != 0) {
        std::fprintf(stderr, "pellum-charge-limit: %s: %s (%s)\n", what, std::strerror(error),
                     strerrorname_np(error));
        std::printf("errno=%s\n", strerrorname_np(error));
    } else {
        std::fprintf(stderr, "pellum-charge-limit: %s%s%s\n", what, detail ? ": " : "",
                     detail ? detail : "");
    }
    return status;
}

// A whole number 1-100 in plain decimal digits; nothing else is read as one.
std::optional<int> percent(std::string_view text) {
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        value = value * 10 + (digit - '0');
    }
    if (value < LOWEST || value > HIGHEST) {
        return std::nullopt;
    }
    return value;
}

// A power supply's name as drivers give them ("BAT0", "CMB1", "macsmc-battery"): no slash, no
// leading dot (so neither "." nor ".."), nothing outside letters, digits and "_-.:".
bool plainName(std::string_view name) {
    if (name.empty() || name.size() > LONGEST_NAME || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// How often to look the entry up again when the kernel asks for it (see openEntry).
constexpr int LOOKUP_TRIES = 64;

// The entry's folder, every link on the way resolved beneath /sys: one that leads out of it
// (an absolute link, or ".." above /sys) is refused by the kernel itself. The kernel answers
// EAGAIN when a rename or a mount anywhere on the machine raced a ".." of the class's links, as
// it cannot then be sure the walk stayed beneath; the lookup is tried again.
int openEntry(std::string_view name) {
    const int sys = ::open("/sys", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sys < 0) {
        return -1;
    }
    char path[128];
    std::snprintf(path, sizeof path, "class/power_supply/%.*s", int(name.size()), name.data());
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int entry = -1;
    int error = EAGAIN;
    for (int tries = 0; entry < 0 && error == EAGAIN && tries < LOOKUP_TRIES; ++tries) {
        entry = int(::syscall(SYS_openat2, sys, path, &how, sizeof how));
        error = errno;
    }
    ::close(sys);
    errno = error;
    return entry;
}

// An attribute file of the entry: a regular file in it, never a link.
int openAttribute(int entry, const char* name, int mode) {
    const int file = ::openat(entry, name, mode | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(file);
        errno = EINVAL;
        return -1;
    }
    return file;
}

// The file's first line, up to the size of the buffer; false when it cannot be read.
bool readLine(int entry, const char* name, char* buffer, size_t size) {
    const int file = openAttribute(entry, name, O_RDONLY);
    if (file < 0) {
        return false;
    }
    const ssize_t length = ::read(file, buffer, size - 1);
    ::close(file);
    if (length < 0) {
        return false;
    }
    buffer[length] = '\0';
    buffer[std::strcspn(buffer, "\n")] = '\0';
    return true;
}

// The first of the names that the entry has as a file.
const char* present(int entry, const char* const (&names)[2]) {
    for (const char* name : names) {
        struct stat status {};
        if (::fstatat(entry, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
            return name;
        }
    }
    return nullptr;
}

std::optional<int> readValue(int entry, const char* name) {
    char line[16];
    if (!readLine(entry, name, line, sizeof line)) {
        return std::nullopt;
    }
    // The kernel may print what the firmware keeps as 0 (thinkpad_acpi's "no start").
    return std::string_view(line) == "0" ? std::optional(0) : percent(line);
}

Status writeValue(int entry, const char* name, int value) {
    const int file = openAttribute(entry, name, O_WRONLY);
    if (file < 0) {
        return fail(Status::ioError, name, nullptr, errno);
    }
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%d\n", value);
    const bool written = ::write(file, text, size_t(length)) == length;
    const int error = written ? 0 : errno;
    ::close(file);
    if (written) {
        return Status::done;
    }
    if (error == ENODEV || error == EOPNOTSUPP) {
        return fail(Status::unsupported, name, nullptr, error);
    }
    return fail(error == EINVAL || error == ERANGE ? Status::refused : Status::ioError, name,
                nullptr, error);
}

Status run(int argc, char** argv) {
    if (::geteuid() != 0) {
        return fail(Status::notAuthorised, "run as root, through pkexec");
    }
    if (argc != 3 && argc != 4) {
        return fail(Status::usage, "usage: pellum-charge-limit BATTERY END [START]");
    }
    const std::string_view name = argv[1];
    const std::optional<int> end = percent(argv[2]);
    const std::optional<int> start = argc == 4 ? percent(argv[3]) : std::nullopt;
    if (!plainName(name)) {
        return fail(Status::badName, "not a power supply's name");
    }
    if (!end || (argc == 4 && !start)) {
        return fail(Status::outOfRange, "the values must be whole numbers from 1 to 100");
    }
    if (start && *start >= *end) {
        return fail(Status::outOfRange, "the start must be below the end");
    }

    const int entry = openEntry(name);
    if (entry < 0 && errno == EAGAIN) {
        return fail(Status::ioError, "looking it up raced renames or mounts elsewhere too often",
                    argv[1], EAGAIN);
    }
    if (entry < 0) {
        return fail(Status::notABattery, "no power supply of that name under /sys", argv[1]);
    }
    char line[32];
    if (!readLine(entry, "type", line, sizeof line) || std::string_view(line) != "Battery") {
        return fail(Status::notABattery, "not a battery", argv[1]);
    }
    if (readLine(entry, "scope", line, sizeof line) && std::string_view(line) == "Device") {
        return fail(Status::notABattery, "a device's battery, not the system's", argv[1]);
    }
    const char* endFile = present(entry, END_FILES);
    const char* startFile = present(entry, START_FILES);
    if (!endFile || (start && !startFile)) {
        return fail(Status::unsupported, "the battery has no charge limit of that kind", argv[1]);
    }
    const std::optional<int> currentStart = startFile ? readValue(entry, startFile) : std::nullopt;
    const std::optional<int> currentEnd = readValue(entry, endFile);
    if (!currentEnd || (startFile && !currentStart)) {
        return fail(Status::ioError, "the current limit cannot be read", argv[1]);
    }

    Status status = Status::done;
    if (!start) {
        if (currentStart && *currentStart >= *end) {
            return fail(Status::outOfRange, "the end must be above the battery's start");
        }
        status = writeValue(entry, endFile, *end);
    } else if (*start < *currentEnd) {
        // Lowering (or a start that fits below the current end): start first, then end.
        status = writeValue(entry, startFile, *start);
        if (status == Status::done) {
            status = writeValue(entry, endFile, *end);
        }
    } else {
        // Raising past the current end: end first, so that the start fits below it.
        status = writeValue(entry, endFile, *end);
        if (status == Status::done) {
            status = writeValue(entry, startFile, *start);
        }
    }

    // What the firmware kept, whether the writes went through or not.
    const std::optional<int> keptStart = startFile ? readValue(entry, startFile) : std::nullopt;
    const std::optional<int> keptEnd = readValue(entry, endFile);
    ::close(entry);
    if (keptStart) {
        std::printf("start=%d\n", *keptStart);
    }
    if (keptEnd) {
        std::printf("end=%d\n", *keptEnd);
    }
    if (status == Status::done && (!keptEnd || (startFile && !keptStart))) {
        return fail(Status::ioError, "the limit cannot be read back", argv[1]);
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const Status status = run(argc, argv);
    std::fflush(stdout);
    return int(status);
}
