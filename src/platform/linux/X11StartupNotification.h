#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A desktop that starts a launch for this program (GNOME Shell hands the status item a startup ID
// before it activates it) shows a busy pointer until the program says the launch is complete, or
// until its own timeout some 15 s later. These say so on the X display, with the startup
// notification's "remove" message.

// The message for the ID: `remove: ID=...`, the value quoted and escaped where it holds a space, a
// quote or a backslash. Absent for an ID that is empty, longer than 1024 bytes in UTF-8 or holds a
// control character: it comes from another program and is not passed on blindly.
std::optional<QByteArray> x11StartupCompleteMessage(const QString& startupId);

// Sends that message to this program's X display. False when nothing was sent: not on X11, or no
// message for the ID.
bool completeX11Startup(const QString& startupId);
