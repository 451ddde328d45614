/*
 * Paints the about window's banner into a transparent pixmap: a green gradient frame with a sheen,
 * a clipboard checklist on the left, the program's name with a drop shadow above a translated tag
 * line, and three marked shields on the right. Every shape is placed in fixed canvas units, and
 * the painter is scaled once at the start, so the drawing helpers never see the pixmap's real
 * size. The helpers share one painter, and each sets the pen and brush it needs before drawing.
 */
#include "cwl/help/banner.h"

#include "cwl/help/designfonts.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace help {

namespace {

// Drawn on a canvas of 334 x 53, the banner's place in the about window, and scaled to the size asked for.
constexpr qreal canvasWidth = 334;
constexpr qreal canvasHeight = 53;

// Starts at the top centre, runs straight to the right side 18% of the way down, curves to a point
// at the bottom centre, mirrors that curve back up the left side, and closes along the top edge.
QPainterPath shieldPath(const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.lineTo(r.right(), r.top() + r.height() * 0.18);
    path.cubicTo(r.right(), r.top() + r.height() * 0.62, r.center().x() + r.width() * 0.2, r.bottom() - 2,
                 r.center().x(), r.bottom());
    path.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - 2, r.left(), r.top() + r.height() * 0.62, r.left(),
                 r.top() + r.height() * 0.18);
    path.closeSubpath();
    return path;
}

void drawShield(QPainter& p, const QRectF& r, const QColor& fill)
{
    QLinearGradient gradient(r.topLeft(), r.bottomRight());
    gradient.setColorAt(0, fill.lighter(135));
    gradient.setColorAt(1, fill.darker(120));
    p.setPen(QPen(fill.darker(170), 1));
    p.setBrush(gradient);
    p.drawPath(shieldPath(r));
}

// Draws a two-stroke tick inside a size-by-size square whose top-left corner is at. Round caps and
// joins keep the thick strokes from ending square.
void drawCheck(QPainter& p, const QPointF& at, qreal size, const QColor& colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF points[] = {at + QPointF(0, size * 0.55), at + QPointF(size * 0.38, size),
                              at + QPointF(size, size * 0.05)};
    p.drawPolyline(points, 3);
}

void drawChecklist(QPainter& p)
{
    // A sheet on a clipboard with three entries, two of them ticked.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(120, 85, 50));
    p.drawRoundedRect(QRectF(9.5, 5.5, 34, 43), 3, 3);
    p.setBrush(QColor(250, 250, 245));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(12.5, 9.5, 28, 36));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(190, 190, 190));
    p.drawRoundedRect(QRectF(19.5, 3.5, 14, 7), 2, 2);

    // Rows sit 10 units apart, starting at y 15.5. The last row's line ends at 33 instead of 37
    // and gets no tick, so only the first two entries look done.
    for (int row = 0; row < 3; ++row) {
        const qreal y = 15.5 + row * 10;
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(15.5, y, 6, 6));
        p.setPen(QPen(QColor(150, 150, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(25, y + 3), QPointF(row == 2 ? 33 : 37, y + 3));
        // The tick starts 2 units above its 6-unit box and is 7 units wide, so it overhangs the
        // box. For row 0, y is 15.5, and the tick runs from (15.5, 17.35) down to (18.16, 20.5)
        // and up to (22.5, 13.85).
        if (row < 2)
            drawCheck(p, QPointF(15.5, y - 2), 7, QColor(30, 150, 40), 2);
    }
}

// Three 19 by 24 shields stand 26 units apart from x 250, so the last one ends at 321, inside the
// 334-unit canvas. Each mark is drawn after its shield so it lies on top of the fill.
void drawShields(QPainter& p)
{
    const qreal top = 14;
    const QSizeF size(19, 24);

    const QRectF red(QPointF(250, top), size);
    drawShield(p, red, QColor(200, 30, 30));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(red.center() + QPointF(-4, -5), red.center() + QPointF(4, 3));
    p.drawLine(red.center() + QPointF(4, -5), red.center() + QPointF(-4, 3));

    const QRectF yellow(QPointF(276, top), size);
    drawShield(p, yellow, QColor(235, 200, 20));
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(yellow.center() + QPointF(0, -6), yellow.center() + QPointF(0, 0.5));
    p.drawPoint(yellow.center() + QPointF(0, 5));

    const QRectF green(QPointF(302, top), size);
    drawShield(p, green, QColor(30, 160, 50));
    drawCheck(p, green.center() + QPointF(-4.5, -5), 9, Qt::white, 2.5);
}

} // namespace

QPixmap DrawBanner(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The two axes are scaled separately, so a size out of the canvas's 334:53 proportion
    // stretches the drawing. A 668 x 106 pixmap scales by 2 both ways, making each canvas unit two
    // pixels.
    p.scale(size.width() / canvasWidth, size.height() / canvasHeight);

    const QRectF frame(0.5, 0.5, canvasWidth - 1, canvasHeight - 1);
    QLinearGradient background(frame.topLeft(), frame.bottomLeft());
    background.setColorAt(0, QColor(46, 125, 50));
    background.setColorAt(1, QColor(20, 66, 24));
    p.setPen(QPen(QColor(129, 199, 132), 1));
    p.setBrush(background);
    p.drawRoundedRect(frame, 8, 8);

    // A soft sheen over the upper half.
    QLinearGradient sheen(frame.topLeft(), QPointF(frame.left(), frame.center().y()));
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -frame.height() / 2), 7, 7);

    drawChecklist(p);

    QFont name = DesignFonts::palatinoLinotype(12, true);
    name.setItalic(true);
    name.setPixelSize(27);
    p.setFont(name);
    // The name is drawn twice: first one unit right and down in translucent black as a shadow,
    // then in white over it.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QPointF(57, 32), QStringLiteral("Chorewell"));
    p.setPen(Qt::white);
    p.drawText(QPointF(56, 31), QStringLiteral("Chorewell"));

    QFont tagline = DesignFonts::msSansSerif(8, true);
    tagline.setPixelSize(9);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    p.setFont(tagline);
    p.setPen(QColor(200, 230, 201));
    //: The tag line under the program's name in the About window's banner: short, in capitals where the language has
    //: them.
    p.drawText(QPointF(58, 45), QCoreApplication::translate("Banner", "TO-DO LIST"));

    drawShields(p);
    return pixmap;
}

} // namespace help
