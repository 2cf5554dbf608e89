#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <memory>
#include <optional>

class DesktopCompositor;
class OutsideClickCatcher;

// The panel that hangs from the status item: a frameless window next to the item, below a top
// panel and above a bottom one (in the corner by the status area where the host says nothing of
// where the item is), closed by Escape and by a click outside it.
class DashboardPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{380, 230};

    // The kind of window the panel is. A tool window stands where it is put on X11 window
    // managers and never gets a task-bar entry; on a Wayland compositor an X11 client's managed
    // window is placed by the compositor (sway centres it), so there, unless the compositor
    // moves it on request, the panel bypasses the window manager, as menus do.
    enum class Form { tool, unmanaged };

    // Whether clicks outside the panel reach it only through a window of its own over the rest
    // of the desktop (OutsideClickCatcher): an X11 client of a Wayland compositor.
    enum class OutsideClicks { seen, caught };

    // The compositor, where one is given, tells the free area of each screen and moves the panel
    // where it would not stand where it is put.
    explicit DashboardPanel(Form form = Form::tool, DesktopCompositor* compositor = nullptr,
                            OutsideClicks outsideClicks = OutsideClicks::seen,
                            QWidget* parent = nullptr);
    ~DashboardPanel() override;

    Form form() const { return form_; }
    // The window around the open panel that catches the clicks outside it; null where none does.
    const OutsideClickCatcher* outsideClickCatcher() const { return catcher_.get(); }

    // Hosts the panel's content, which it owns from then on.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    // Shows the panel next to the item clicked at the point (null when the host gave none), or
    // closes it when it is open. A click on the status item that first closed the panel by
    // taking the focus away from it only closes it.
    void toggle(QPoint point, std::optional<QRect> itemGeometry = std::nullopt);
    // Whether a click outside closed the panel so lately that it may have been the click on the
    // status item that comes next, which toggle() then takes as done.
    bool closedByAClickJustNow() const;
    void open(QPoint point, std::optional<QRect> itemGeometry = std::nullopt);

    // Where the panel goes for that click, against the screens' available areas (PanelPlacement).
    QPoint placement(QPoint point, std::optional<QRect> itemGeometry = std::nullopt) const;

Q_SIGNALS:
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form form_;
    DesktopCompositor* compositor_;
    // Around the panel while it is open, where outside clicks are caught.
    std::unique_ptr<OutsideClickCatcher> catcher_;
    QWidget* content_ = nullptr;
    QElapsedTimer sinceClosedByFocus_;
};
