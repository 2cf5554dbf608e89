#pragma once

#include "LaunchAtLogin.h"

// A login registration that the test controls: it records each request and, unless told to
// fail, takes the state asked for; either way it reports the state it holds afterwards.
class FakeLaunchAtLogin final : public LaunchAtLogin {
    Q_OBJECT

public:
    using LaunchAtLogin::LaunchAtLogin;

    bool isEnabled() const override { return enabled; }
    void setEnabled(bool value) override {
        requests.append(value);
        if (!fails) {
            enabled = value;
        }
        Q_EMIT enabledChanged(enabled);
    }

    bool enabled = false;
    bool fails = false;
    QList<bool> requests;
};
