// Draws the program's pictures with its own icon code, at build time, so that no program draws them as it starts:
//   render_icons resources <folder> <size>...
//       <folder>/<picture>-<size>.argb for each picture the programs compile into their resources: the pixels
//       exactly as the programs hold them in memory (premultiplied ARGB, 32 bits each, in this machine's byte
//       order), so that a start only points an image at them; no decoder runs
//   render_icons theme <folder> <name> <size>...
//       the hicolor theme's <folder>/<size>x<size>/apps/<name>.png, <folder>/scalable/apps/<name>.svg and
//       <folder>/symbolic/apps/<name>-symbolic.svg
// Each size is drawn at that size, never scaled from another.
#include "cwl/resources/draw/icondrawing.h"
#include "cwl/resources/iconnames.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool writePixels(const QString& path, const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return !image.isNull() && write(path, bytes);
}

bool writePng(const QString& path, const QImage& image)
{
    return QDir().mkpath(QFileInfo(path).path()) && !image.isNull() && image.save(path, "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    // No display needed at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    const QString mode = args.value(0);
    const int fixed = mode == QLatin1String("theme") ? 3 : 2;
    if ((mode != QLatin1String("resources") && mode != QLatin1String("theme")) || args.size() <= fixed) {
        err << "usage: render_icons resources <folder> <size>...\n"
               "       render_icons theme <folder> <name> <size>...\n";
        return 2;
    }
    const QString folder = args.at(1);
    QList<int> sizes;
    for (const QString& text : args.mid(fixed)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0) {
            err << "not a size: " << text << '\n';
            return 2;
        }
        sizes.append(size);
    }

    QStringList failed;
    if (mode == QLatin1String("resources")) {
        using namespace resources;
        const QList<std::pair<QString, std::function<QImage(int)>>> pictures{
            {DayPlannerName, drawing::dayPlanner},
            {SpecialName, [](int n) { return drawing::statusPicture(QStringLiteral("SPECIAL"), n); }},
            {CompleteName, [](int n) { return drawing::statusPicture(QStringLiteral("COMPLETE"), n); }},
            {IncompleteName, [](int n) { return drawing::statusPicture(QStringLiteral("INCOMPLETE"), n); }},
        };
        for (const auto& [name, draw] : pictures) {
            for (int size : sizes) {
                const QString path = QStringLiteral("%1/%2-%3.argb").arg(folder, name).arg(size);
                if (!writePixels(path, draw(size)))
                    failed.append(path);
            }
        }
    } else {
        const QString name = args.at(2);
        for (int size : sizes) {
            const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
            if (!writePng(path, resources::drawing::dayPlanner(size)))
                failed.append(path);
        }
        const QString scalable = folder + QStringLiteral("/scalable/apps/") + name + QStringLiteral(".svg");
        if (!write(scalable, resources::drawing::dayPlannerSvg()))
            failed.append(scalable);
        const QString symbolic = folder + QStringLiteral("/symbolic/apps/") + name + QStringLiteral("-symbolic.svg");
        if (!write(symbolic, resources::drawing::symbolicSvg()))
            failed.append(symbolic);
    }
    for (const QString& path : failed)
        err << "could not write " << path << '\n';
    return failed.isEmpty() ? 0 : 1;
}
