// fake_battery_firmware MOUNTPOINT LOG [--step N] [--highest-start N] [--no-device]
//
// A battery's sysfs folder whose charge limit behaves as thinkpad_acpi's firmware does, served over
// FUSE for the charge limit helper's tests: a start above the current end, or an end below the
// current start, is refused with EINVAL; --step rounds each value down to a multiple of N, as
// firmware with coarse steps does; --highest-start refuses starts above N (EINVAL, as Dell's
// 50–95 % range); --no-device answers every write with ENODEV, as a machine whose firmware lacks
// the feature. Each write is appended to LOG as "name=value result" (result "ok" or the errno's
// name). Runs in the foreground until unmounted.

#define FUSE_USE_VERSION 31

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fuse.h>
#include <map>
#include <string>

namespace {

struct Firmware {
    int start = 75;
    int end = 80;
    int step = 1;
    int highestStart = 99;
    bool noDevice = false;
    std::FILE* log = nullptr;
} firmware;

const char* const START = "charge_control_start_threshold";
const char* const END = "charge_control_end_threshold";

std::map<std::string, std::string> files() {
    return {{"type", "Battery\n"},
            {"status", "Not charging\n"},
            {"capacity", "80\n"},
            {"charge_behaviour", "[auto] inhibit-charge force-discharge\n"},
            {START, std::to_string(firmware.start) + "\n"},
            {END, std::to_string(firmware.end) + "\n"}};
}

int onGetattr(const char* path, struct stat* status, fuse_file_info*) {
    std::memset(status, 0, sizeof *status);
    if (std::strcmp(path, "/") == 0) {
        status->st_mode = S_IFDIR | 0755;
        status->st_nlink = 2;
        return 0;
    }
    if (!files().count(path + 1)) {
        return -ENOENT;
    }
    status->st_mode = S_IFREG | 0644;
    status->st_nlink = 1;
    // As sysfs: every attribute says a page, whatever it holds.
    status->st_size = 4096;
    return 0;
}

int onReaddir(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
              fuse_readdir_flags) {
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    for (const auto& [name, value] : files()) {
        fill(buffer, name.c_str(), nullptr, 0, fuse_fill_dir_flags(0));
    }
    return 0;
}

int onOpen(const char* path, fuse_file_info* info) {
    // Values are made afresh at each read, as sysfs does.
    info->direct_io = 1;
    return files().count(path + 1) ? 0 : -ENOENT;
}

int onRead(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*) {
    const auto all = files();
    const auto file = all.find(path + 1);
    if (file == all.end()) {
        return -ENOENT;
    }
    const std::string& value = file->second;
    if (offset >= off_t(value.size())) {
        return 0;
    }
    const size_t length = std::min(size, value.size() - size_t(offset));
    std::memcpy(buffer, value.data() + offset, length);
    return int(length);
}

int store(const std::string& name, int value) {
    if (firmware.noDevice) {
        return -ENODEV;
    }
    value = value / firmware.step * firmware.step;
    if (name == START) {
        if (value < 0 || value > firmware.highestStart || value > firmware.end) {
            return -EINVAL;
        }
        firmware.start = value;
        return 0;
    }
    if (name == END) {
        if (value < 1 || value > 100 || value < firmware.start) {
            return -EINVAL;
        }
        firmware.end = value;
        return 0;
    }
    return -EACCES;
}

int onWrite(const char* path, const char* buffer, size_t size, off_t, fuse_file_info*) {
    const std::string name = path + 1;
    const std::string text(buffer, size);
    char* last = nullptr;
    const long value = std::strtol(text.c_str(), &last, 10);
    int result = -EINVAL;
    if (last != text.c_str() && (*last == '\0' || std::strcmp(last, "\n") == 0)) {
        result = store(name, int(value));
    }
    std::fprintf(firmware.log, "%s=%s %s\n", name.c_str(), text.substr(0, text.find('\n')).c_str(),
                 result == 0 ? "ok" : strerrorname_np(-result));
    std::fflush(firmware.log);
    return result == 0 ? int(size) : result;
}

int onTruncate(const char* path, off_t, fuse_file_info*) {
    return files().count(path + 1) ? 0 : -ENOENT;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: fake_battery_firmware MOUNTPOINT LOG [options]\n", stderr);
        return 2;
    }
    firmware.log = std::fopen(argv[2], "a");
    if (!firmware.log) {
        std::perror(argv[2]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--step" && i + 1 < argc) {
            firmware.step = std::atoi(argv[++i]);
        } else if (option == "--highest-start" && i + 1 < argc) {
            firmware.highestStart = std::atoi(argv[++i]);
        } else if (option == "--no-device") {
            firmware.noDevice = true;
        }
    }
    fuse_operations operations{};
    operations.getattr = onGetattr;
    operations.readdir = onReaddir;
    operations.open = onOpen;
    operations.read = onRead;
    operations.write = onWrite;
    operations.truncate = onTruncate;
    char foreground[] = "-f";
    char singleThreaded[] = "-s";
    char* fuseArguments[] = {argv[0], foreground, singleThreaded, argv[1], nullptr};
    return fuse_main(4, fuseArguments, &operations, nullptr);
}
