#pragma once

#include <QtGlobal>

// Marks a class or function of the program's library (libpellum.so) that the program or the
// windows' module calls. The library's code is compiled with its names hidden: only these go into
// its table of names, which stays small, and each object of the library exists once, there.
#define PELLUM_EXPORT Q_DECL_EXPORT
