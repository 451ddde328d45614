// Shows the help or the about window on the current display and saves a screenshot of the screen:
// help_preview help|about <file.png> [topic row]. For looking at the windows by hand; not run by CTest.
#include "cwl/help/frmabout.h"
#include "cwl/help/helpcommands.h"
#include "platform/gui/formregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4 ||
        (args.at(1) != QLatin1String("help") && args.at(1) != QLatin1String("about"))) {
        QTextStream(stderr) << "usage: help_preview help|about <file.png> [topic row]\n";
        return 2;
    }
    if (args.at(1) == QLatin1String("help")) {
        help::ShowHelp();
        if (args.size() == 4) {
            // The same as picking that row from the topic list.
            auto* topics = platform::FormRegistry::instance().find("frmHelp")->findChild<QComboBox*>("txtTopic");
            topics->setCurrentIndex(args.at(3).toInt());
            emit topics->activated(topics->currentIndex());
        }
    } else {
        auto* about = new help::frmAbout;
        about->show();
    }
    int result = 1;
    QTimer::singleShot(700, &app, [&] {
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(args.at(2), "PNG"))
            result = 0;
        app.quit();
    });
    app.exec();
    return result;
}
