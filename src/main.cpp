#include "BatteryDataProvider.h"
#include "PellumCommandLine.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (const std::optional<int> status = PellumCommandLine::run(application.arguments())) {
        return *status;
    }
    BatteryDataProvider::shared();
    return application.exec();
}
