#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

// The panel that hangs from the status item: a frameless window under the point of the click
// (centred on the screen where the host gives none), closed by a click outside it.
class DashboardPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{380, 230};

    explicit DashboardPanel(QWidget* parent = nullptr);

    // Hosts the panel's content, which it owns from then on.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    // Shows the panel under the point, or closes it when it is open. A click on the status item
    // that first closed the panel by taking the focus away from it only closes it.
    void toggle(QPoint point);
    void open(QPoint point);

    // Where the panel goes for a click at the point: its top centre under the point, kept on the
    // screen; the screen's centre for a null point.
    QPoint placement(QPoint point) const;

Q_SIGNALS:
    void shownChanged(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* content_ = nullptr;
    QElapsedTimer sinceClosedByFocus_;
};
