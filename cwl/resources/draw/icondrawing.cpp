#include "cwl/resources/draw/icondrawing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>

namespace resources::drawing {

namespace {

enum class Mark { Exclamation, Check, Cross };

// The last size that gets the small design.
constexpr int LargestSmallIcon = 24;

const QString DayNumber = QStringLiteral("15");

QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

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

QImage shield(int size, const QColor& fill, const QColor& markColor, Mark mark)
{
    QImage image = blank(size);
    QPainter p(&image);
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
    return image;
}

// How the day number is drawn: as text, which the font's hinting sets on whole pixels, or as outlines, so that a
// scalable picture needs no font where it is shown.
enum class Number { Text, Outlines };

// The two-page planner, drawn on a painter whose 32 units are the icon's width.
void drawPlanner(QPainter& p, qreal size, Number number)
{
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
    font.setPixelSize(std::max(1, qRound(13 * s)));
    // Two digits must stay inside the page (a little short of its 14.5 units) at every size.
    const qreal room = 12.5 * s;
    const qreal width = QFontMetricsF(font).horizontalAdvance(DayNumber);
    if (width > room)
        font.setPixelSize(std::max(1, int(font.pixelSize() * room / width)));
    const QRectF page(16 * s, 8 * s, 14.5 * s, 19 * s);
    const QColor red(205, 20, 20);
    if (number == Number::Text) {
        p.setFont(font);
        p.setPen(red);
        p.drawText(page, Qt::AlignCenter, DayNumber);
        return;
    }
    const QFontMetricsF metrics(font);
    const QPointF baseline(page.center().x() - metrics.horizontalAdvance(DayNumber) / 2,
                           page.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath outlines;
    outlines.addText(baseline, font, DayNumber);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(outlines);
}

// Digits of a 3 × 5 pixel font, one row of three cells per text, "X" for ink.
QStringList digitRows(QChar digit)
{
    static const QStringList rows[10] = {
        {"XXX", "X.X", "X.X", "X.X", "XXX"}, {".X.", "XX.", ".X.", ".X.", "XXX"}, {"XXX", "..X", "XXX", "X..", "XXX"},
        {"XXX", "..X", "XXX", "..X", "XXX"}, {"X.X", "X.X", "XXX", "..X", "..X"}, {"XXX", "X..", "XXX", "..X", "XXX"},
        {"XXX", "X..", "XXX", "X.X", "XXX"}, {"XXX", "..X", "..X", "..X", "..X"}, {"XXX", "X.X", "XXX", "X.X", "XXX"},
        {"XXX", "X.X", "XXX", "..X", "XXX"},
    };
    return rows[digit.digitValue()];
}

// The day number in whole cells of cell × cell pixels, digits one cell apart (less where that would not fit),
// its top left corner at origin.
QPainterPath blockNumber(QPointF origin, int cell, int gap)
{
    QPainterPath path;
    qreal left = origin.x();
    for (QChar digit : DayNumber) {
        const QStringList rows = digitRows(digit);
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < 3; ++column) {
                if (rows[row][column] == QLatin1Char('X'))
                    path.addRect(left + column * cell, origin.y() + row * cell, cell, cell);
            }
        }
        left += 3 * cell + gap;
    }
    return path.simplified();
}

struct SmallLayout {
    int cell;      // pixels per cell of the digits
    int gap;       // pixels between the two digits
    QRect page;    // the page, outline included
    QRect header;  // the coloured band at its top
    QPoint number; // the number's top left corner
};

// Whole pixels throughout, so nothing is smeared over two: the number as large as the page allows, with a row of
// paper above and below it and the band above that.
SmallLayout smallLayout(int size)
{
    SmallLayout layout;
    layout.page = QRect(0, 0, size, size);
    const int inside = size - 2; // within a one-pixel outline
    layout.cell = std::max(1, std::min((inside - 1) / 6, (inside - 4) / 5));
    layout.gap = std::max(1, std::min(layout.cell, inside - 6 * layout.cell - 2));
    const int numberWidth = 6 * layout.cell + layout.gap;
    const int numberHeight = 5 * layout.cell;
    layout.header = QRect(1, 1, inside, std::max(1, inside - numberHeight - 2));
    layout.number = QPoint(1 + (inside - numberWidth) / 2, layout.header.bottom() + 2);
    return layout;
}

QImage smallDayPlanner(int size)
{
    const SmallLayout layout = smallLayout(size);
    QImage image = blank(size);
    QPainter p(&image);
    p.fillRect(layout.page, QColor(60, 60, 70));
    p.fillRect(layout.page.adjusted(1, 1, -1, -1), QColor(250, 248, 236));
    p.fillRect(layout.header, QColor(60, 90, 160));
    p.fillPath(blockNumber(layout.number, layout.cell, layout.gap), QColor(205, 20, 20));
    return image;
}

QByteArray svgOf(int units, const std::function<void(QPainter&)>& draw)
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(units, units));
    svg.setViewBox(QRect(0, 0, units, units));
    svg.setResolution(96);
    QPainter p(&svg);
    draw(p);
    p.end();
    return buffer.data();
}

} // namespace

QImage statusPicture(const QString& status, int size)
{
    if (status == QLatin1String("SPECIAL"))
        return shield(size, QColor(240, 200, 20), Qt::black, Mark::Exclamation);
    if (status == QLatin1String("COMPLETE"))
        return shield(size, QColor(40, 160, 50), Qt::white, Mark::Check);
    if (status == QLatin1String("INCOMPLETE"))
        return shield(size, QColor(210, 30, 30), Qt::white, Mark::Cross);
    return {};
}

QImage dayPlanner(int size)
{
    if (size <= LargestSmallIcon)
        return smallDayPlanner(size);
    QImage image = blank(size);
    QPainter p(&image);
    drawPlanner(p, size, Number::Text);
    return image;
}

QByteArray dayPlannerSvg()
{
    return svgOf(32, [](QPainter& p) { drawPlanner(p, 32, Number::Outlines); });
}

QByteArray symbolicSvg()
{
    // A filled page under two binding rings, the number as holes in it; grey, the colour symbolic icons are drawn
    // in before the desktop recolours them.
    return svgOf(16, [](QPainter& p) {
        QPainterPath page;
        page.setFillRule(Qt::OddEvenFill);
        page.addRect(0, 4, 16, 12);
        page.addRect(3, 1, 2, 3);
        page.addRect(11, 1, 2, 3);
        page = page.simplified();
        QPainterPath shape = page.subtracted(blockNumber(QPointF(1, 5), 2, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xbe, 0xbe, 0xbe));
        p.drawPath(shape);
    });
}

} // namespace resources::drawing
