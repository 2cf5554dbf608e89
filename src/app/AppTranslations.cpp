#include "AppTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale AppTranslations::localeFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            // "de_DE.UTF-8@euro": QLocale ignores the code set and the modifier; "C" and
            // "POSIX" are the C locale.
            return value == QLatin1String("POSIX") ? QLocale::c() : QLocale(value);
        }
    }
    return QLocale::c();
}

QString AppTranslations::install(QCoreApplication& application, const QLocale& locale) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) {
        return {};
    }
    auto* own = new QTranslator(&application);
    if (!own->load(locale, QStringLiteral("pellum"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (the standard buttons) in the same language, and only then: a window
    // half in English and half in another language reads worse than one all in English.
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return own->language();
}
