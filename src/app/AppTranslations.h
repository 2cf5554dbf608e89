#pragma once

#include "PellumExport.h"

#include <QLocale>
#include <QString>

class QCoreApplication;

// Pellum in the user's language: its own translations (compiled into the program) and Qt's for
// the standard buttons and dialogs, for the language that LC_ALL, LC_MESSAGES or LANG names,
// the first of them that is set, as for any program on the system. English, the language of the
// source texts, where Pellum has no translation (Qt's texts then stay English too).
class PELLUM_EXPORT AppTranslations {
public:
    // The language the environment asks for; C (English) when it asks for none.
    static QLocale localeFromEnvironment();

    // Installs the translations for locale into the application, which keeps them. Gives the
    // language of Pellum's own translation that was loaded, or an empty string for English.
    static QString install(QCoreApplication& application, const QLocale& locale);
};
