#pragma once

#include <QWidget>

class ContactUsView;
class NoteOnHealthView;
class UrlOpener;

// The Support page: the note on where the battery-health figures come from, with the way to the
// frequently asked questions, and how to write to us. Its links open through the opener.
class SettingsSupportView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};
    static constexpr int PADDING = 20;
    static constexpr int SECTION_GAP = 35;

    // The desktop's opener.
    explicit SettingsSupportView(QWidget* parent = nullptr);
    explicit SettingsSupportView(UrlOpener& opener, QWidget* parent = nullptr);

    NoteOnHealthView* noteOnHealth() const { return noteOnHealth_; }
    ContactUsView* contactUs() const { return contactUs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NoteOnHealthView* noteOnHealth_;
    ContactUsView* contactUs_;
};
