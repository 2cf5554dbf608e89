#pragma once

#include <QWidget>

class CopyrightView;
class CreditsAndAckView;
class MakeBackgroundRectangle;
class PellumIconView;
class QVBoxLayout;
class UrlOpener;

// The About page: the identity card (icon, name, version and build, the maker's lines, the
// credits and their acknowledgements) and, below it, the place of the Updates section.
class SettingsAboutView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int CARD_PADDING = 20;
    // The desktop's default spacing in the identity card's row.
    static constexpr int ROW_SPACING = 8;
    static constexpr int COPYRIGHT_BOTTOM_PADDING = 20;
    static constexpr int TRAILING_PADDING = 20;
    static constexpr int UPDATES_SIDE_PADDING = 20;
    static constexpr int UPDATES_TOP_PADDING = 15;

    // The desktop's opener and the embedded acknowledgements.
    explicit SettingsAboutView(QWidget* parent = nullptr);
    SettingsAboutView(UrlOpener& opener, const QString& noticeFolder, QWidget* parent = nullptr);

    MakeBackgroundRectangle* identityCard() const { return identityCard_; }
    PellumIconView* pellumIcon() const { return pellumIcon_; }
    CopyrightView* copyright() const { return copyright_; }
    CreditsAndAckView* creditsAndAck() const { return creditsAndAck_; }

    // Where the Updates section goes: below the identity card, padded at the sides and the top.
    // Empty until a section is put there.
    QVBoxLayout* updatesSlot() const { return updatesSlot_; }
    // Puts the Updates section's content into the slot, in a section card of its own.
    MakeBackgroundRectangle* setUpdatesSection(QWidget* section);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PellumIconView* pellumIcon_;
    CopyrightView* copyright_;
    CreditsAndAckView* creditsAndAck_;
    MakeBackgroundRectangle* identityCard_;
    QVBoxLayout* updatesSlot_;
};
