#pragma once

#include "SymbolImageView.h"

// The symbol a card shows for a value it does not have.
class UnknownImageView : public SymbolImageView {
    Q_OBJECT

public:
    explicit UnknownImageView(QWidget* parent = nullptr);
};
