#pragma once

#include <QByteArray>
#include <QString>

// The embedded faces: the bold one in the program, regular and semibold with the dashboard (in
// the windows' module, so registered only once the module has been loaded).
class EmbeddedFonts {
public:
    // The family of the dashboard's font, registered on first use; the desktop's own family when
    // the embedded files cannot be registered (logged once).
    static QString dashboardFamily();
    // The same family with its bold face alone, which is all the status item draws in: the
    // other faces are registered when a window first asks for the family.
    static QString boldFamily();
    // The bold face's file, read in place from the program's resources, for drawing from it
    // without the font database; empty when the resource is missing.
    static QByteArray boldFaceData();
};
