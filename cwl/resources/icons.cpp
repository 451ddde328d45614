#include "cwl/resources/icons.h"

#include "cwl/resources/iconcache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace resources {

namespace {

enum class Mark { Exclamation, Check, Cross };

QPainterPath shieldOutline(qreal size)
{
    const qreal s = size / 32.0;
    QPainterPath path;
    path.moveTo(16 * s, 1.5 * s);
    path.cubicTo(21 * s, 4.5 * s, 25 * s, 5 * s, 29 * s, 5 * s);
    path.cubicTo(29.5 * s, 17 * s, 25 * s, 25.5 * s, 16 * s, 30.5 * s);
    path.cubicTo(7 * s, 25.5 * s, 2.5 * s, 17 * s, 3 * s, 5 * s);
    path.cubicTo(7 * s, 5 * s, 11 * s, 4.5 * s, 16 * s, 1.5 * s);
    path.closeSubpath();
    return path;
}

QPixmap shield(int size, const QColor& fill, const QColor& markColor, Mark mark)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 32.0;

    QLinearGradient shade(0, 0, size, size);
    shade.setColorAt(0, fill.lighter(135));
    shade.setColorAt(1, fill.darker(125));
    p.setPen(QPen(fill.darker(220), 1.2 * s));
    p.setBrush(shade);
    p.drawPath(shieldOutline(size));

    QPen pen(markColor, 3.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (mark) {
    case Mark::Exclamation:
        p.drawLine(QPointF(16 * s, 8 * s), QPointF(16 * s, 18.5 * s));
        p.setBrush(markColor);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16 * s, 23.5 * s), 2.2 * s, 2.2 * s);
        break;
    case Mark::Check:
        p.drawPolyline(QPolygonF({QPointF(9.5 * s, 16 * s), QPointF(14 * s, 21 * s), QPointF(22.5 * s, 10 * s)}));
        break;
    case Mark::Cross:
        p.drawLine(QPointF(11 * s, 10 * s), QPointF(21 * s, 21 * s));
        p.drawLine(QPointF(21 * s, 10 * s), QPointF(11 * s, 21 * s));
        break;
    }
    return pixmap;
}

QPixmap dayPlanner(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 32.0;

    // Two open pages with a spine.
    p.setPen(QPen(QColor(60, 60, 70), 1.0 * s));
    p.setBrush(QColor(250, 248, 236));
    p.drawRoundedRect(QRectF(1.5 * s, 4.5 * s, 14.5 * s, 25 * s), 1.5 * s, 1.5 * s);
    p.drawRoundedRect(QRectF(16 * s, 4.5 * s, 14.5 * s, 25 * s), 1.5 * s, 1.5 * s);
    // Ruled lines on the left page.
    p.setPen(QPen(QColor(150, 170, 200), 0.8 * s));
    for (int i = 0; i < 5; ++i) {
        const qreal y = (11 + 4 * i) * s;
        p.drawLine(QPointF(4 * s, y), QPointF(13.5 * s, y));
    }
    // Rings on the spine.
    p.setPen(QPen(QColor(90, 90, 100), 1.2 * s));
    for (int i = 0; i < 4; ++i) {
        const qreal y = (8 + 6 * i) * s;
        p.drawLine(QPointF(14 * s, y), QPointF(18 * s, y));
    }
    // The red day number on the right page.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qRound(13 * s));
    // Two digits must stay inside the page (a little short of its 14.5 units) at every size.
    const qreal room = 12.5 * s;
    const qreal width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("15"));
    if (width > room)
        font.setPixelSize(std::max(1, int(font.pixelSize() * room / width)));
    p.setFont(font);
    p.setPen(QColor(205, 20, 20));
    p.drawText(QRectF(16 * s, 8 * s, 14.5 * s, 19 * s), Qt::AlignCenter, QStringLiteral("15"));
    return pixmap;
}

const QList<int> IconSizes{16, 24, 32, 48, 64};

bool& cacheWanted()
{
    static bool wanted = false;
    return wanted;
}

// The program's icon and the three status pictures, each at every size: drawn once per process, and read from
// the user's cache instead where the program asked for it.
struct Icons {
    QIcon dayPlanner;
    QIcon special;
    QIcon complete;
    QIcon incomplete;
};

const Icons& icons()
{
    static const Icons made = [] {
        const QList<IconCache::Draw> draws{
            [](int n) { return dayPlanner(n).toImage(); },
            [](int n) { return shield(n, QColor(240, 200, 20), Qt::black, Mark::Exclamation).toImage(); },
            [](int n) { return shield(n, QColor(40, 160, 50), Qt::white, Mark::Check).toImage(); },
            [](int n) { return shield(n, QColor(210, 30, 30), Qt::white, Mark::Cross).toImage(); },
        };
        const IconCache cache = cacheWanted() ? IconCache::forThisProgram() : IconCache(QString(), QByteArray());
        const QList<QList<QImage>> pictures = cache.pictures(IconSizes, draws);
        const auto atEverySize = [&pictures](qsizetype index) {
            QIcon icon;
            for (const QImage& image : pictures[index])
                icon.addPixmap(QPixmap::fromImage(image));
            return icon;
        };
        return Icons{atEverySize(0), atEverySize(1), atEverySize(2), atEverySize(3)};
    }();
    return made;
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

void keepIconsInCache()
{
    cacheWanted() = true;
}

QPixmap dayPlannerPixmap(int size)
{
    return dayPlanner(size);
}

} // namespace resources
