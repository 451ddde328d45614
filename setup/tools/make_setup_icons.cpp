// Draws the package's two shortcut icons and writes them as ICO files:
//   make_setup_icons <program icon path> <uninstall icon path>
// The program icon is a day planner with a green tick, the uninstall icon a skull.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr int Size = 48;

QImage programIcon()
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The planner: a white page with a red top band and two rings.
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(5, 8, 38, 36), 4, 4);
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(5, 8, 38, 9));
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QRectF(13, 4, 5, 8));
    p.drawEllipse(QRectF(30, 4, 5, 8));
    // The tick.
    QPainterPath tick;
    tick.moveTo(13, 29);
    tick.lineTo(21, 37);
    tick.lineTo(36, 21);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 150, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

QImage skullIcon()
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bone(235, 230, 210);
    const QColor dark(30, 30, 30);
    p.setPen(QPen(dark, 2));
    p.setBrush(bone);
    // Cranium and jaw.
    p.drawEllipse(QRectF(7, 3, 34, 32));
    p.drawRoundedRect(QRectF(15, 28, 18, 14), 3, 3);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(16, 27, 16, 6));
    // Eyes and nose.
    p.setBrush(dark);
    p.drawEllipse(QRectF(13, 14, 9, 10));
    p.drawEllipse(QRectF(26, 14, 9, 10));
    QPainterPath nose;
    nose.moveTo(24, 25);
    nose.lineTo(21, 31);
    nose.lineTo(27, 31);
    nose.closeSubpath();
    p.drawPath(nose);
    // Teeth.
    p.setPen(QPen(dark, 1.5));
    for (int x = 19; x <= 29; x += 5)
        p.drawLine(QPointF(x, 35), QPointF(x, 41));
    return image;
}

bool write(const QImage& image, const QString& path, QTextStream& err)
{
    QImageWriter writer(path, "ico");
    if (writer.write(image))
        return true;
    err << "cannot write " << path << ": " << writer.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        err << "usage: make_setup_icons <program icon> <uninstall icon>\n";
        return 2;
    }
    return write(programIcon(), args.at(0), err) && write(skullIcon(), args.at(1), err) ? 0 : 1;
}
