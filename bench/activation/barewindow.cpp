// The yardstick: a bare Qt Widgets window program, started the way CWL's window is (same toolkit, same display).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(551, 285);
    window.show();
    return app.exec();
}
