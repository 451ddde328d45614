// Saves the whole screen of the current display as a PNG: grab_screen <file.png>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: grab_screen <file.png>\n";
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(app.arguments().at(1), "PNG")) {
        QTextStream(stderr) << "could not grab the screen\n";
        return 1;
    }
    return 0;
}
