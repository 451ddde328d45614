#include "cwl/resources/icons.h"

#include "cwl/resources/iconnames.h"
#include "platform/core/appid.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace resources {

namespace {

// Every size the build drew of one picture (packaging/render_icons, compiled in under ":/icons" uncompressed).
QIcon compiledIn(const QString& name)
{
    QIcon icon;
    // Picked by hand rather than by a name filter, which QDir would compile into a regular expression: loading
    // the expression library for this costs the program half a MiB at every start.
    const QDir folder(QStringLiteral(":/icons"));
    const QString prefix = name + QLatin1Char('-');
    for (const QString& file : folder.entryList(QDir::Files)) {
        if (!file.startsWith(prefix) || !file.endsWith(QLatin1String(".argb")))
            continue;
        const int size = file.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt();
        const QResource pixels(folder.filePath(file));
        if (size <= 0 || pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(size) * size * 4)
            continue;
        // The image only points at the program's own read-only pixels; the pixmap takes its copy.
        icon.addPixmap(
            QPixmap::fromImage(QImage(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied)));
    }
    return icon;
}

struct Icons {
    QIcon dayPlanner = compiledIn(DayPlannerName);
    QIcon special = compiledIn(SpecialName);
    QIcon complete = compiledIn(CompleteName);
    QIcon incomplete = compiledIn(IncompleteName);
};

const Icons& icons()
{
    static const Icons read;
    return read;
}

} // namespace

QIcon statusIcon(const QString& status)
{
    if (status == QLatin1String("SPECIAL"))
        return icons().special;
    if (status == QLatin1String("COMPLETE"))
        return icons().complete;
    if (status == QLatin1String("INCOMPLETE"))
        return icons().incomplete;
    return {};
}

QIcon dayPlannerIcon()
{
    return icons().dayPlanner;
}

QIcon trayIcon()
{
    return QIcon::fromTheme(platform::SymbolicIconName, dayPlannerIcon());
}

} // namespace resources
