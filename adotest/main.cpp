// ADO25Test: checks that the task database's data-access components work and, when they do, tells Setup by
// changing the caption of its "ADO Test" window. Exit code 0 when both worked, 1 when the components do
// not work, 2 when Setup could not be told.
#include "adotest/dataaccesscheck.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString reason;
    if (!adotest::DataAccessCheck::databaseWorks(&reason)) {
        std::fprintf(stderr, "ADO25Test: %s\n", qPrintable(reason));
        return 1;
    }
    if (!adotest::DataAccessCheck::reportSuccess(&reason)) {
        std::fprintf(stderr, "ADO25Test: %s\n", qPrintable(reason));
        return 2;
    }
    return 0;
}
