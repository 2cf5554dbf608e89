#pragma once

#include "GenericTextView.h"

// The text a card shows for a value it does not have.
class UnknownTextView : public GenericTextView {
    Q_OBJECT

public:
    explicit UnknownTextView(QWidget* parent = nullptr);
};
