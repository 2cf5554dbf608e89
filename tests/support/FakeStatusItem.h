/*
 * Stands in for a status item by storing the last value given to each setter and answering the
 * queries from public fields that a test can set directly. Length and content writes are also
 * counted, repeats of the same value included.
 */
#pragma once

#include "StatusItem.h"

// A status item that keeps what it was given, for tests to read back.
class FakeStatusItem final : public StatusItem {
    Q_OBJECT

public:
    using StatusItem::StatusItem;

    void setLength(qreal points) override {
        length = points;
        ++lengthWrites;
    }
    bool takesLength() const override { return takesGivenLength; }
    bool showsSymbolicIcon() const override { return symbolicIconShown; }
    void setContent(const StatusItemContent& given) override {
        content = given;
        ++contentWrites;
    }
    void setToolTip(const QString& title, const QString& description) override {
        toolTipTitle = title;
        toolTipDescription = description;
    }
    StatusItemForm hostForm() const override { return form; }
    int hostCellPixels() const override { return cellPixels; }
    // A new host, as a panel restarted as another.
    void setHost(StatusItemForm newForm, int newCellPixels) {
        // Both fields change before the signal, so a slot that asks hostForm() or hostCellPixels()
        // gets the new host's values.
        form = newForm;
        cellPixels = newCellPixels;
        Q_EMIT hostFormChanged();
    }

    bool takesGivenLength = true;
    bool symbolicIconShown = true;
    StatusItemForm form = StatusItemForm::square;
    int cellPixels = DEFAULT_CELL_PIXELS;
    // Stays -1 until the first setLength().
    qreal length = -1;
    int lengthWrites = 0;
    StatusItemContent content;
    int contentWrites = 0;
    QString toolTipTitle;
    QString toolTipDescription;
};
