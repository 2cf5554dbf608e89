#pragma once

#include "UrlOpener.h"

#include <QList>
#include <QUrl>

// Keeps the addresses it is handed and answers as told; no browser or mail program starts.
class FakeUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override {
        opened.append(url);
        return result;
    }

    QList<QUrl> opened;
    bool result = true;
};
