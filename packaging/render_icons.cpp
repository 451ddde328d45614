// Writes the program's icon as PNG files for the hicolor theme, drawn by the program's own icon code at each
// size rather than scaled: render_icons <folder> <size>... writes <folder>/<size>x<size>/apps/<name>.png.
#include "cwl/resources/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // No display needed at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: render_icons <folder> <name> <size>...\n";
        return 2;
    }
    const QString folder = args.at(0);
    const QString name = args.at(1);
    for (const QString& text : args.mid(2)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0) {
            err << "not a size: " << text << '\n';
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString path = apps + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(apps) || !resources::dayPlannerPixmap(size).save(path, "PNG")) {
            err << "could not write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
