// Writes the empty task database template: make_task_database [--keep-existing] <path>
#include "cwl/store/schema.h"
#include "cwl/store/storeerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll strips every copy of the flag wherever it stands, so it may come before or after
    // the path; exactly one other argument must remain, or the usage line is printed and the exit
    // code is 2.
    const bool keepExisting = args.removeAll(QStringLiteral("--keep-existing")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: make_task_database [--keep-existing] <path>\n";
        return 2;
    }
    // With the flag, any existing path, file or folder, counts as success and is left untouched.
    if (keepExisting && QFileInfo::exists(args.first()))
        return 0;
    try {
        store::createEmptyDatabase(args.first());
    } catch (const store::StoreError& error) {
        err << error.description() << '\n';
        return 1;
    }
    return 0;
}
