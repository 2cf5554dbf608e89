/*
 * Checks Pellum's translations in two ways. The first test parses a language's .ts file into a
 * list of messages and fails on any that is marked, blank, or differs from its source in the marks
 * that kept() extracts. The second sets the locale variables, starts an application, installs the
 * translations and reads back one Pellum text and one Qt button. The environment has to be set
 * before the application exists, so main creates none and leaves that to the rows.
 */
#include "AppTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// One message element of a .ts file. The type is the attribute of its translation element, such as
// "unfinished", and stays empty for a finished one.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Returns an empty list when the file cannot be opened. Malformed XML also ends the loop, since
// atEnd() turns true on an error, so a broken file yields just the messages before the break. The
// caller's check on the count guards against both.
QList<Message> messages(const QString& path) {
    QFile file(path);
    QList<Message> found;
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The message is added at its closing tag because its source and translation are
            // filled in between. The closing tags of name, source and translation don't reach this
            // branch: readElementText() consumes them.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                found << message;
            }
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts afresh, so no text of the previous message is carried over. The context is
            // copied in because its name stands once, ahead of all its messages.
            message = {context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute must be read first: readElementText() moves the reader on to the
            // closing tag, which has no attributes.
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
        }
    }
    return found;
}

// What a translation must keep of its source: the arguments, the emphasis of the inline
// Markdown, the line breaks between paragraphs and the ellipsis of a command that asks more.
QStringList kept(const QString& text) {
    QStringList marks;
    for (const QRegularExpressionMatch& match : QRegularExpression("%[1-9]").globalMatch(text)) {
        marks << match.captured();
    }
    // Sorting lets a translation reorder its arguments, and removing duplicates lets it repeat
    // one: "%2 of %1" and "%1: %2, %1" both give %1, %2.
    marks.sort();
    marks.removeDuplicates();
    marks << QString("** x%1").arg(text.count("**"))
          << QString("¶ x%1").arg(text.count(QRegularExpression("\n[ \t]*\n")))
          << QString("… %1").arg(text.endsWith(QChar(0x2026)) || text.endsWith("..."));
    return marks;
}

// The environment as the program reads it, variable by variable (empty: unset).
void setLanguageVariables(const QString& all, const QString& messages, const QString& lang) {
    // All three variables are written for each row, so nothing from the row before or from the
    // calling shell remains in them.
    const auto set = [](const char* name, const QString& value) {
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value.toUtf8());
        }
    };
    set("LC_ALL", all);
    set("LC_MESSAGES", messages);
    set("LANG", lang);
}
} // namespace

// The translations of Pellum's texts: complete and faithful to their sources in each language,
// and loaded for the language that the environment names.
class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
        QTest::newRow("Spanish") << "es";
    }

    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const QList<Message> all =
            messages(PELLUM_SOURCE_DIR "/src/app/translations/pellum_" + language + ".ts");
        // Without this check an empty list would skip the loop below and pass.
        QVERIFY2(all.size() > 250, "the translation source is missing or empty");
        for (const Message& message : all) {
            const QString where = message.context + ": " + message.source.left(60);
            // Any type at all fails, so a text still marked "unfinished" is caught even when it
            // has a translation.
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + " " + where));
            QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable("untranslated " + where));
            QCOMPARE(kept(message.translation), kept(message.source));
        }
    }

    void languageFromTheEnvironment_data() {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("LANG") << ""
                              << ""
                              << "de_DE.UTF-8"
                              << "Pellum beenden"
                              << "Abbrechen";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << "fr_FR.UTF-8"
                                               << "de_DE.UTF-8"
                                               << "Quitter Pellum"
                                               << "Annuler";
        QTest::newRow("LC_ALL over both") << "es_ES.UTF-8"
                                          << "fr_FR.UTF-8"
                                          << "de_DE.UTF-8"
                                          << "Salir de Pellum"
                                          << "Cancelar";
        // Neither the region, the encoding nor the modifier may keep the German texts from being
        // found.
        QTest::newRow("a region of its own") << ""
                                             << ""
                                             << "de_AT.UTF-8@euro"
                                             << "Pellum beenden"
                                             << "Abbrechen";
        // Here the C locale in LC_ALL outranks a German LANG, so the source texts are expected.
        QTest::newRow("C") << "C.UTF-8"
                           << ""
                           << "de_DE.UTF-8"
                           << "Quit Pellum"
                           << "Cancel";
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << "fr_FR.UTF-8"
                               << "Quit Pellum"
                               << "Cancel";
        QTest::newRow("English") << ""
                                 << ""
                                 << "en_GB.UTF-8"
                                 << "Quit Pellum"
                                 << "Cancel";
        // Both texts are expected in English, so a Japanese button beside Pellum's English would
        // fail too.
        QTest::newRow("no translation") << ""
                                        << ""
                                        << "ja_JP.UTF-8"
                                        << "Quit Pellum"
                                        << "Cancel";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "Quit Pellum"
                                     << "Cancel";
    }

    // Pellum's own texts, and Qt's standard buttons from Qt's translations.
    void languageFromTheEnvironment() {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, quit);
        QFETCH(QString, cancel);
        setLanguageVariables(lcAll, lcMessages, lang);
        // QApplication keeps references to argc and argv, so they are declared before it and
        // outlive it.
        int argc = 1;
        char name[] = "tst_translations";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        AppTranslations::install(application, AppTranslations::localeFromEnvironment());
        // translate() returns the source text when it finds no translation, which is what the
        // English rows rely on.
        QCOMPARE(QCoreApplication::translate("StatusItem", "Quit Pellum"), quit);
        // Created after the install, since the button takes its text when it is made, and
        // destroyed before the application, as a widget must be.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    }
};

// QTEST_MAIN would create one application for the whole run, and a second cannot exist beside it.
int main(int argc, char* argv[]) {
    // Each row makes its own application, after setting the environment it reads.
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translations.moc"
