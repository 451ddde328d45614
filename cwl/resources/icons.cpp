#include "cwl/resources/icons.h"

#include "cwl/resources/iconnames.h"
#include "platform/core/appid.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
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

// The day planner's pixels under the name of the icon theme's one-colour icon: a StatusNotifierItem host loads
// that icon by its name itself, and draws the pixels where it cannot.
class NamedDayPlanner : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        dayPlannerIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return dayPlannerIcon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return dayPlannerIcon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return dayPlannerIcon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return dayPlannerIcon().availableSizes(mode, state);
    }
    QString iconName() override { return platform::SymbolicIconName; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("NamedDayPlanner"); }
    QIconEngine* clone() const override { return new NamedDayPlanner(*this); }
};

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
    // Looked for where our installations put it, in the hicolor theme that every theme falls back to. Qt's own
    // theme lookup (QIcon::fromTheme) reads every folder of the theme and its parents: milliseconds and most of a
    // MiB at each start, for an icon that only the host draws.
    const QString file =
        QStringLiteral("/hicolor/symbolic/apps/") + platform::SymbolicIconName + QStringLiteral(".svg");
    for (const QString& folder : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(folder + file))
            return QIcon(new NamedDayPlanner);
    }
    return dayPlannerIcon();
}

} // namespace resources
