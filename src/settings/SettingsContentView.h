#pragma once

#include "SettingsMenuButton.h"
#include "SettingsServices.h"

#include <QWidget>

// The settings window's page area: the page that AppStatus selects, rebuilt each time the
// selection changes, on the settings background. Quit has no page.
class SettingsContentView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize SIZE{500, 500};

    explicit SettingsContentView(const SettingsServices& services, QWidget* parent = nullptr);

    // The page shown; null when there is none.
    QWidget* page() const { return page_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(SettingsMenuButton button);

    SettingsServices services_;
    QWidget* page_ = nullptr;
};
