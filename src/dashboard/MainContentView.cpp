/*
 * Shows one dashboard section at a time and animates the change to another. AppStatus drives it: a
 * changed selection reaches switchSection, which builds the new section next to the old one and
 * fills a parallel group with their slides and fades. When the group ends, finishTransition
 * deletes the old section and settles the new one. The rebuild path swaps sections without
 * animating. section_ and leaving_ are QPointers, so they turn null once their widget is deleted.
 */
#include "MainContentView.h"

#include "AppStatus.h"
#include "HealthView.h"
#include "HistoryView.h"
#include "PowerAdapterView.h"
#include "StatusView.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace {

void animate(QParallelAnimationGroup& group, QWidget& section, QPoint from, QPoint to,
             double fromOpacity, double toOpacity) {
    auto* opacity = new QGraphicsOpacityEffect(&section);
    opacity->setOpacity(fromOpacity);
    section.setGraphicsEffect(opacity);
    // Position and opacity take their start values here, before the group runs, so that the
    // section does not appear at its final place first.
    section.move(from);
    const QEasingCurve curve = MainContentView::transitionCurve();
    auto* move = new QPropertyAnimation(&section, "pos");
    move->setStartValue(from);
    move->setEndValue(to);
    auto* fade = new QPropertyAnimation(opacity, "opacity");
    fade->setStartValue(fromOpacity);
    fade->setEndValue(toOpacity);
    for (QPropertyAnimation* animation : {move, fade}) {
        animation->setDuration(MainContentView::TRANSITION_MS);
        animation->setEasingCurve(curve);
        // The group takes ownership, so clearing it later deletes both animations.
        group.addAnimation(animation);
    }
}

} // namespace

MainContentView::MainContentView(BatteryData& data, StoredData& stored, AppStatus& status,
                                 BatteryHistory* history, PreferenceSuite* defaults,
                                 QWidget* parent)
    : QWidget(parent)
    , data_(data)
    , stored_(stored)
    , status_(status)
    , history_(history)
    , defaults_(defaults) {
    setFixedSize(DashboardSection::SIDE, DashboardSection::SIDE);
    connect(&status_, &AppStatus::dashboardItemSelectedChanged, this,
            &MainContentView::switchSection);
    connect(&transition_, &QAbstractAnimation::finished, this, &MainContentView::finishTransition);
    rebuild();
}

QEasingCurve MainContentView::transitionCurve() {
    // The standard ease-in: a cubic Bézier through (0.42, 0) and (1, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    return curve;
}

bool MainContentView::isTransitionRunning() const {
    return transition_.state() == QAbstractAnimation::Running;
}

DashboardSection* MainContentView::makeSection(DashboardMenuButton button) {
    DashboardSection* section = nullptr;
    switch (button) {
    case DashboardMenuButton::status:
        // The limit is passed on at construction, so setChargeLimit takes effect with the next
        // status section built.
        section = new StatusView(data_, chargeLimit_, this);
        break;
    case DashboardMenuButton::health:
        section = new HealthView(data_, history_, this);
        break;
    case DashboardMenuButton::adapter:
        section = new PowerAdapterView(data_, stored_, this);
        break;
    case DashboardMenuButton::history:
        section = new HistoryView(history_, defaults_, this);
        break;
    case DashboardMenuButton::settings:
        return nullptr;
    }
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    section->show();
    return section;
}

void MainContentView::rebuild() {
    clear();
    section_ = makeSection(status_.dashboardItemSelected());
}

void MainContentView::clear() {
    // Stopping comes first so that no animation runs on while its widgets are deleted.
    // finishTransition then removes a section still on its way out, and only after that does the
    // current one go.
    transition_.stop();
    finishTransition();
    delete section_.data();
}

void MainContentView::switchSection() {
    // A switch during a transition first lets the running one end where it was going.
    if (isTransitionRunning()) {
        transition_.setCurrentTime(transition_.duration());
        transition_.stop();
        finishTransition();
    }
    transition_.clear();
    // Taken before section_ is overwritten; otherwise nothing would point to the old section, and
    // it would stay behind as a child.
    leaving_ = section_;
    section_ = makeSection(status_.dashboardItemSelected());
    // Left to right is the reading direction's leading to trailing edge.
    const int travel = layoutDirection() == Qt::LeftToRight ? width() : -width();
    if (leaving_ != nullptr) {
        // At a width of 300, left to right, the old section goes from x = 0 to 300 and the new one
        // from -300 to 0; right to left, both signs flip.
        animate(transition_, *leaving_, QPoint(0, 0), QPoint(travel, 0), 1, 0);
    }
    if (section_ != nullptr) {
        animate(transition_, *section_, QPoint(-travel, 0), QPoint(0, 0), 0, 1);
    }
    transition_.start();
}

// May run again with no transition left: deleting null does nothing, and the section is merely put
// back at the origin.
void MainContentView::finishTransition() {
    delete leaving_.data();
    leaving_ = nullptr;
    if (section_ != nullptr) {
        // Passing null deletes the opacity effect, so the section is painted directly again.
        section_->setGraphicsEffect(nullptr);
        section_->move(0, 0);
    }
    transition_.clear();
}
