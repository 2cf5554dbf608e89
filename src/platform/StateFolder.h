#pragma once

#include <QString>

// Where Pellum keeps what it records for the user between runs (not settings, not a cache):
// $XDG_STATE_HOME/pellum when that is an absolute path, otherwise ~/.local/state/pellum.
QString stateFolder();
