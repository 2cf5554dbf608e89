#include "AppColorSchemeProvider.h"

#include "ControlEdgeStyle.h"
#include "DesktopAppearance.h"
#include "FusionPalettes.h"

#include <QApplication>
#include <QMetaObject>
#include <QStyle>
#include <QStyleFactory>

namespace {
QPalette& platformPalette() {
    // The palette the platform gave the program before any theme was applied.
    static QPalette palette = QApplication::palette();
    return palette;
}

// The name of the style in force, under the edges that every style here gets.
QString styleName() {
    const QStyle* style = QApplication::style();
    if (const auto* edged = qobject_cast<const ControlEdgeStyle*>(style)) {
        style = edged->baseStyle();
    }
    return style->name();
}

// The style the platform chose, restored when the user goes back to following the desktop.
const QString& platformStyle() {
    static const QString name = styleName();
    return name;
}

QMetaObject::Connection& desktopFollower() {
    static QMetaObject::Connection connection;
    return connection;
}

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// The platform's own palette where it already has the desktop's kind, else ours of that kind (a
// portal that prefers dark while the toolkit's theme is light, say).
void applyDesktop(bool dark) {
    if (isDark(platformPalette()) == dark) {
        QApplication::setPalette(platformPalette());
    } else {
        QApplication::setPalette(dark ? FusionPalettes::dark() : FusionPalettes::light());
    }
}

void useStyle(const QString& name) {
    if (styleName() != name || !qobject_cast<const ControlEdgeStyle*>(QApplication::style())) {
        // The application owns the style it is given.
        QApplication::setStyle(new ControlEdgeStyle(QStyleFactory::create(name)));
    }
}
} // namespace

void AppColorSchemeProvider::apply(AppColorScheme scheme) {
    apply(scheme, DesktopAppearance::shared());
}

void AppColorSchemeProvider::apply(AppColorScheme scheme, DesktopAppearance& desktop) {
    if (!qApp) {
        qFatal("the colour theme needs the application object");
    }
    platformPalette(); // both captured before the first change
    platformStyle();
    QObject::disconnect(desktopFollower());
    switch (scheme) {
    case AppColorScheme::system:
        useStyle(platformStyle());
        applyDesktop(desktop.isDark());
        desktopFollower() = QObject::connect(&desktop, &DesktopAppearance::darkChanged, qApp,
                                             [](bool dark) { applyDesktop(dark); });
        return;
    case AppColorScheme::light:
        useStyle(QStringLiteral("fusion"));
        QApplication::setPalette(FusionPalettes::light());
        return;
    case AppColorScheme::dark:
        useStyle(QStringLiteral("fusion"));
        QApplication::setPalette(FusionPalettes::dark());
        return;
    }
}
