#pragma once

#include "CardView.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

// One place of a section's grid. The card is rebuilt only when the values it shows change, so
// the other cards keep their state (and their open popovers) and are not repainted.
template <typename Inputs> class CardSlot {
public:
    using Builder = std::function<CardView*(const Inputs&)>;

    CardSlot(QWidget& section, QPoint position, Builder build)
        : section_(section)
        , position_(position)
        , build_(std::move(build)) {}

    void show(const Inputs& inputs) {
        if (inputs_ == inputs && card_ != nullptr) {
            return;
        }
        inputs_ = inputs;
        delete card_.data();
        card_ = build_(inputs);
        card_->setParent(&section_);
        card_->move(position_);
        card_->show();
    }

    CardView* card() const { return card_.data(); }

private:
    QWidget& section_;
    QPoint position_;
    Builder build_;
    std::optional<Inputs> inputs_;
    QPointer<CardView> card_;
};
