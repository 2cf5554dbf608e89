#pragma once

#include <QMargins>
#include <QStringList>
#include <QWidget>

class MoreInfoSummaryView;
class QLabel;

// The content of a more-info popover: explanatory texts of a fixed width, perhaps a divider, and
// usually a summary box at the bottom.
class MoreInfoView : public QWidget {
    Q_OBJECT

public:
    static constexpr int DEFAULT_SPACING = 8;
    static constexpr int TEXT_PADDING = 10;
    // Padding 10 on the leading, trailing and top sides, as most texts have.
    static constexpr QMargins OPEN_BELOW{TEXT_PADDING, TEXT_PADDING, TEXT_PADDING, 0};
    static constexpr QMargins ALL_SIDES{TEXT_PADDING, TEXT_PADDING, TEXT_PADDING, TEXT_PADDING};

    explicit MoreInfoView(int width, QWidget* parent = nullptr);

    MoreInfoView& addText(const QString& text, QMargins padding,
                          Qt::Alignment alignment = Qt::AlignLeading);
    MoreInfoView& addDivider();
    MoreInfoView& addSummary(MoreInfoSummaryView* summary);
    // A view of its own below what is there (a chart), taken over.
    MoreInfoView& addWidget(QWidget* widget);
    // Fixes the height the content needs at the width; call once everything is added.
    MoreInfoView& finish();

    // The explanatory texts as given, with their emphasis markers.
    const QStringList& texts() const { return texts_; }
    MoreInfoSummaryView* summary() const { return summary_; }

    // An explanatory text: the regular dashboard font, emphasis drawn bold, never cut.
    static QLabel* makeText(const QString& text, Qt::Alignment alignment);
    static QWidget* makeDivider();

private:
    int width_;
    QStringList texts_;
    MoreInfoSummaryView* summary_ = nullptr;
};
