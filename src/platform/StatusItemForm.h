#pragma once

// How the desktop's host shows the status item, so that a picture of it elsewhere (the settings'
// previews) shows what the panel shows.
enum class StatusItemForm {
    // The squares, in a square cell of the host's: what status notifier hosts do, and what an
    // item assumes while it does not know its host.
    square,
    // The symbolic icon, recoloured to the bar, beside the texts as a label in the bar's font
    // (GNOME Shell's extension).
    symbolicIconWithLabel,
    // The squares as the icon of an XEmbed tray, where no status notifier host runs.
    trayIcon,
};
