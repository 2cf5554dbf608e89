#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QMenu;

// What the status item shows: the rendered content at one and two device pixels per point, and
// the icon alone for hosts that squeeze every item into a square.
struct StatusItemImages {
    QImage content;
    QImage content2x;
    QIcon icon;
};

// The program's item in the desktop's status area (tray, panel, menu bar). The content is drawn
// by the caller; the item shows it centred in a box of length × thickness points.
//
// Points in the signals are screen coordinates of the click; a null point (0, 0) means that the
// host did not say where the click was. Where the item's own place on the screen is known, the
// primary click brings its geometry too, so that what it opens can stand beside the item.
class StatusItem : public QObject {
    Q_OBJECT

public:
    static constexpr qreal DEFAULT_THICKNESS = 22.0;

    using QObject::QObject;

    // The height of the content box in points.
    virtual qreal thickness() const { return DEFAULT_THICKNESS; }
    // The width of the content box in points; 0 makes the box as wide as the content.
    virtual void setLength(qreal points) = 0;
    virtual void setImages(const StatusItemImages& images) = 0;
    virtual void setToolTip(const QString& title, const QString& description) = 0;

    // The label of the item's one menu entry.
    static QString quitTitle();

Q_SIGNALS:
    // The primary click (toggle the dashboard).
    void activated(QPoint point, std::optional<QRect> itemGeometry = std::nullopt);
    void secondaryActivated(QPoint point);
    // The host asked for the context menu; the item shows it on its own as well.
    void contextMenuRequested(QPoint point);
    // "Quit Pellum" was chosen.
    void quitRequested();

protected:
    // A menu with the one entry "Quit Pellum", which emits quitRequested(); owned by the caller.
    std::unique_ptr<QMenu> createQuitMenu();
};
