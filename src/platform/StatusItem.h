#pragma once

#include "PellumExport.h"
#include "StatusItemForm.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

class QMenu;

// Every form of the status item's content, drawn above this layer; the platform item publishes
// the forms its host can show.
struct StatusItemContent {
    // The shown elements fitted into a square on a plate of their own (legible whatever the bar
    // behind it), one picture per size in pixels (see SQUARE_SIZES).
    QList<QImage> squares;
    // The icon element alone as a single-colour SVG for hosts that recolour symbolic icons, the
    // low-charge red marked as an error colour; empty when the icon element is not shown.
    QByteArray symbolicIcon;
    // The text elements in one line ("37% 4:29") for hosts that draw a label beside the icon, and
    // the widest text of that kind (for the host to reserve room); empty when neither is shown.
    QString label;
    QString labelGuide;
    // Whether the item asks for the user's attention (the battery is low), and its pictures for
    // then: the squares and the symbolic icon above, marked as a warning. Hosts show them in
    // place of the others, or beside them.
    bool needsAttention = false;
    QList<QImage> attentionSquares;
    QByteArray attentionSymbolicIcon;

    friend bool operator==(const StatusItemContent&, const StatusItemContent&) = default;
};

// The program's item in the desktop's status area (tray, panel, menu bar). The content is drawn
// by the caller in every form a host may need; the item shows the one that suits its host.
//
// Points in the signals are screen coordinates of the click; a null point (0, 0) means that the
// host did not say where the click was. Where the item's own place on the screen is known, the
// primary click brings its geometry too, so that what it opens can stand beside the item.
class PELLUM_EXPORT StatusItem : public QObject {
    Q_OBJECT

public:
    static constexpr qreal DEFAULT_THICKNESS = 22.0;
    // The square pictures' sizes in pixels: 22 and 44 (a panel's cell at one and two pixels per
    // point) and the other sizes panels commonly pick, so that none has to scale a picture.
    static constexpr int SQUARE_SIZES[] = {16, 22, 24, 32, 44, 48, 64};
    // The cell most hosts give an item, in pixels.
    static constexpr int DEFAULT_CELL_PIXELS = 22;

    using QObject::QObject;

    // The height of the content box in points.
    virtual qreal thickness() const { return DEFAULT_THICKNESS; }
    // The width of the content box in points; 0 makes the box as wide as the content. Items whose
    // host gives every item a cell of its own ignore it.
    virtual void setLength(qreal points) = 0;
    // False for items that ignore the length: the caller then need not measure the content's
    // width at all, nor load the desktop's font to measure it with.
    virtual bool takesLength() const { return true; }
    // False while the host shows no symbolic icon: the caller then leaves it out of the content
    // and saves drawing and encoding it. formsChanged() tells when it changes.
    virtual bool showsSymbolicIcon() const { return true; }
    virtual void setContent(const StatusItemContent& content) = 0;
    // How the host shows the item, and the side of the cell it draws the square (or the symbolic
    // icon) in, in pixels at one pixel per point (a host on a screen of a higher ratio draws the
    // square of that many times the pixels); hostFormChanged() tells when either changes, a new
    // host replacing the old one included.
    virtual StatusItemForm hostForm() const { return StatusItemForm::square; }
    virtual int hostCellPixels() const { return DEFAULT_CELL_PIXELS; }
    // The font a host that draws a label draws it in, where the desktop's settings tell;
    // absent otherwise. hostFormChanged() tells of a change too.
    virtual std::optional<QFont> hostLabelFont() const { return std::nullopt; }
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
    // The forms the host shows changed (see showsSymbolicIcon()): the content is to be given
    // again, in full.
    void formsChanged();
    void hostFormChanged();

protected:
    // A menu with the one entry "Quit Pellum", which emits quitRequested(); owned by the caller.
    std::unique_ptr<QMenu> createQuitMenu();
};
