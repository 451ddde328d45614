/*
 * A borderless, fixed-size completion box: a grey window, a black panel inset 50 twips and a green
 * "Installation Complete" label, all built once in the constructor. Each time the box is shown,
 * showEvent centres it, starts a 2000 ms timer and beeps. The timer's first tick stops the timer
 * and accepts, which closes the box and ends a modal exec with Accepted.
 */
#include "setup/frmmessage.h"
#include "setup/fittotexts.h"

#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace setup {

using platform::twipsPoint;
using platform::twipsSize;

frmMessage::frmMessage(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    platform::FormRegistry::instance().add(this);
    //: The title of the window that says the installation is complete.
    setWindowTitle(tr("Complete..."));
    setFixedSize(twipsSize(6480, 1440));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(QRect(twipsPoint(50, 50), twipsSize(6375, 1335)));
    Picture1->setAutoFillBackground(true);
    QPalette black = Picture1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture1->setPalette(black);

    Label1 = new QLabel(tr("Installation Complete"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(QRect(twipsPoint(720, 360), twipsSize(4935, 495)));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette green = Label1->palette();
    green.setColor(QPalette::Window, QColor(0, 255, 0));
    green.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(green);
    QFont font(QStringLiteral("Garamond"));
    font.setPointSizeF(20.25);
    font.setBold(true);
    Label1->setFont(font);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Stopping on the first tick makes the timer fire only once; a later show restarts it from
        // Form_Load.
        Timer1->stop();
        accept();
    });
    fitToTexts(this);
}

void frmMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmMessage::Form_Load()
{
    // Puts the box's centre on the centre of the screen's available area; with no primary screen
    // the box stays where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Timer1->setInterval(2000);
    Timer1->start();
    QApplication::beep();
}

} // namespace setup
