#include "shared/ui/SharedUi.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    SharedUi_InstallPresenters();
    return 0;
}
