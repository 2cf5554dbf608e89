#include "MBITestSupport.h"

class TestSettingsMBI : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placeholder() {}
};

QTEST_MAIN(TestSettingsMBI)
#include "tst_settingsmbi.moc"
