#include "BatteryDataProvider.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    BatteryDataProvider::shared();
    return application.exec();
}
