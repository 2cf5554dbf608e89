#pragma once

#include <QString>

// The text as one word for /bin/sh, whatever it holds: single-quoted, with each ' written as '\''.
QString shellQuoted(const QString& text);
