/*
 * Wraps a text in single quotes for the shell: it's becomes 'it'\''s'.
 */
#include "ShellQuoting.h"

QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}
