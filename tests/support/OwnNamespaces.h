#pragma once

#include <QString>

// What `unshare --map-root-user --mount` does, from inside the test: a user namespace where the
// test is root, with a mount namespace of its own whose mounts never reach the machine's. It must
// run before any thread starts (a test's static initMain()), since a process with several threads
// cannot enter a user namespace. Empty on success, else why the machine refused (a chroot, a
// container's seccomp filter, a kernel that limits such namespaces), for the test to skip with.
QString enterOwnNamespaces();
