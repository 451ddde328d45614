// The yardstick: a plain Qt Widgets program that builds the main screen's widget tree (menu bar with its three
// menus, date field, four buttons, the task list, the details box) and nothing else: no task file, no bus, no
// tray. Started the way CWL's window is (same toolkit, same display), at the same place.
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds the widget tree, shows it and runs the event loop until the process is ended; the
// activation benchmark times it from start to the first paint at its probe point, then kills it.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Main screen tree"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    // Standard key sequences such as New, Undo and HelpContents resolve to the platform's usual
    // keys.
    file->addAction(QStringLiteral("Add New Task..."))->setShortcut(QKeySequence::New);
    file->addSeparator();
    file->addAction(QStringLiteral("Hide"))->setShortcut(Qt::Key_Escape);
    file->addAction(QStringLiteral("Quit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("Edit"));
    edit->addAction(QStringLiteral("Undo"))->setShortcut(QKeySequence::Undo);
    edit->addAction(QStringLiteral("Redo"))->setShortcut(QKeySequence::Redo);
    QMenu* extras = window.menuBar()->addMenu(QStringLiteral("Extras"));
    extras->addAction(QStringLiteral("Show Help"))->setShortcut(QKeySequence::HelpContents);
    extras->addSeparator();
    extras->addAction(QStringLiteral("Auto-Start Options"));
    extras->addSeparator();
    extras->addAction(QStringLiteral("About"));

    // Parented to the window and then handed over by setCentralWidget, so every widget below it is
    // owned through it and needs no delete.
    auto* central = new QWidget(&window);
    auto* outer = new QVBoxLayout(central);
    // Made without a parent; outer takes ownership of it at the addLayout below.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Date"), central));
    auto* date = new QDateEdit(QDate::currentDate(), central);
    date->setCalendarPopup(true);
    top->addWidget(date);
    // Three fixed 26 by 26 buttons, built from Latin-1 text.
    for (const char* text : {"<", "T", ">"}) {
        auto* button = new QPushButton(QString::fromLatin1(text), central);
        button->setFixedSize(26, 26);
        top->addWidget(button);
    }
    top->addWidget(new QPushButton(QStringLiteral("Add New"), central));
    top->addStretch();
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* tasks = new QTreeWidget(central);
    // No header and no root decoration make the tree show a flat list.
    tasks->setHeaderHidden(true);
    tasks->setRootIsDecorated(false);
    tasks->setFixedSize(225, 217);
    body->addWidget(tasks);
    auto* details = new QGroupBox(QStringLiteral("Details"), central);
    auto* detailsLayout = new QVBoxLayout(details);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Title:"), details));
    titleRow->addWidget(new QLineEdit(details));
    detailsLayout->addLayout(titleRow);
    detailsLayout->addWidget(new QLabel(QStringLiteral("Description"), details));
    detailsLayout->addWidget(new QPlainTextEdit(details));
    detailsLayout->addWidget(new QPushButton(QStringLiteral("Update"), details), 0, Qt::AlignRight);
    // Stretch factor 1 lets the details box take the width that the fixed-size list leaves.
    body->addWidget(details, 1);
    outer->addLayout(body);
    window.setCentralWidget(central);
    // Same size as the bare window, so both cover the benchmark's probe point at (100, 100) from
    // the top left.
    window.resize(551, 285);
    window.show();
    return app.exec();
}
