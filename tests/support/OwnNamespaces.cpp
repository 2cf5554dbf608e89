/*
 * Moves the process into new user and mount namespaces in steps whose order matters: unshare, then
 * the identity maps, then private mounts. A failed step ends it with a text built from errno.
 */
#include "OwnNamespaces.h"

#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
bool writeProcFile(const char* path, const QByteArray& content) {
    const int descriptor = ::open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // The kernel wants an identity map in a single write, so a short write counts as failure.
    const bool written = ::write(descriptor, content.constData(), content.size()) == content.size();
    return ::close(descriptor) == 0 && written;
}

QString failure(const char* what) {
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

QString enterOwnNamespaces() {
    // Read before unshare(): until the maps are written, the new namespace reports the overflow
    // ids instead.
    const QByteArray uid = QByteArray::number(::getuid());
    const QByteArray gid = QByteArray::number(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        // Kept because building the message may change errno.
        const int refused = errno;
        const QString reason = failure("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        return reason + (refused == ENOSPC  ? QStringLiteral(" (user.max_user_namespaces reached)")
                         : refused == EPERM ? QStringLiteral(" (a chroot, a seccomp filter, or "
                                                             "kernel.unprivileged_userns_clone=0)")
                                            : QString());
    }
    // An unprivileged process may write gid_map only after denying setgroups. "0 1000 1" maps one
    // id: outside user 1000 is root inside.
    if (!writeProcFile("/proc/self/setgroups", "deny") ||
        !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
        !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1")) {
        return failure("mapping the user to root in its namespace");
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return failure("making the mounts private");
    }
    return {};
}
