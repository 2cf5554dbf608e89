#include "PowerSupplyAnnouncements.h"

#include <cerrno>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The kernel's own multicast group, which needs no udev daemon.
constexpr unsigned KERNEL_GROUP = 1;
// Small on purpose: a busy system's announcements that overflow it are lost, which counts as a
// change (one listing) rather than holding memory for messages that are never read.
constexpr int RECEIVE_BUFFER = 16 * 1024;

} // namespace

PowerSupplyAnnouncements::PowerSupplyAnnouncements() {
    const int descriptor =
        ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
    if (descriptor < 0) {
        return;
    }
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &RECEIVE_BUFFER, sizeof RECEIVE_BUFFER);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = KERNEL_GROUP;
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(descriptor);
        return;
    }
    socket_ = descriptor;
}

PowerSupplyAnnouncements::~PowerSupplyAnnouncements() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

bool PowerSupplyAnnouncements::anySince() {
    if (socket_ < 0) {
        return true;
    }
    bool any = false;
    // Which device an announcement concerns does not matter (any is rare enough to list for):
    // each is taken off the socket unread.
    char first = 0;
    while (true) {
        const ssize_t length = ::recv(socket_, &first, 1, MSG_DONTWAIT | MSG_TRUNC);
        if (length >= 0) {
            any = true;
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        // ENOBUFS: some were lost. Anything but "nothing waiting" counts as a change.
        return any || errno != EAGAIN;
    }
}
