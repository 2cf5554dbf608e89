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
    void setImages(const StatusItemImages& given) override {
        images = given;
        ++imageWrites;
    }
    void setToolTip(const QString& title, const QString& description) override {
        toolTipTitle = title;
        toolTipDescription = description;
    }

    qreal length = -1;
    int lengthWrites = 0;
    StatusItemImages images;
    int imageWrites = 0;
    QString toolTipTitle;
    QString toolTipDescription;
};
