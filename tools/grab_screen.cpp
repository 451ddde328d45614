// Saves the screen of the current display as a PNG: grab_screen <file.png> [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 6) {
        QTextStream(stderr) << "usage: grab_screen <file.png> [x y width height]\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (args.size() == 6)
        shot = shot.copy(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    if (shot.isNull() || !shot.save(args.at(1), "PNG")) {
        QTextStream(stderr) << "could not grab the screen\n";
        return 1;
    }
    return 0;
}
