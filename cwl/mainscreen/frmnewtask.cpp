/*
 * Builds the "New Task" dialog and stores the task it collects. The constructor lays out the
 * due-day picker, title, description, repeat editor, special box and Save button, chains the tab
 * order, sizes and centres the window, registers it with FormRegistry, sets the picker to the
 * given day and sets NewTaskID to 0. Save runs cmdSave_Click through platform::runCommand.
 * cmdSave_Click checks the day and the title, stores the task with its repeat rule as one undoable
 * step, and records the new id in NewTaskID before accepting.
 */
#include "cwl/mainscreen/frmnewtask.h"

#include "cwl/resources/icons.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/repeateditor.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/language.h"
#include "platform/gui/command.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/textboxtext.h"
#include "platform/gui/twips.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Every constructor sets this back to 0, so an id left by an earlier dialog never reads as this
// one's result.
int NewTaskID = 0;

frmNewTask::frmNewTask(store::TaskConnection& connection, const QDate& day, QWidget* owner)
    : QDialog(owner), m_connection(connection)
{
    setObjectName(QStringLiteral("frmNewTask"));
    setWindowTitle(tr("New Task"));
    setWindowIcon(resources::statusIcon(store::StatusIncomplete));

    auto* layout = new QVBoxLayout(this);
    auto* dueRow = new QHBoxLayout;
    dueRow->addWidget(new QLabel(tr("Due:"), this));
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setDisplayFormat(platform::language::pickerFormat());
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    dueRow->addWidget(DTPicker1);
    dueRow->addStretch();
    layout->addLayout(dueRow);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(tr("Title:"), this));
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    platform::allowAnyLength(txtTitle);
    titleRow->addWidget(txtTitle);
    layout->addLayout(titleRow);

    //: Label above the new task's description box.
    layout->addWidget(new QLabel(tr("Description"), this));
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus instead of typing a tab character, so the chain set below can get past the
    // description.
    txtDescription->setTabChangesFocus(true);
    layout->addWidget(txtDescription);

    repeatEditor = new taskcommands::RepeatEditor(this);
    repeatEditor->setObjectName(QStringLiteral("repeatEditor"));
    layout->addWidget(repeatEditor);

    chkSpecial = new QCheckBox(tr("Mark As Special"), this);
    chkSpecial->setObjectName(QStringLiteral("chkSpecial"));
    layout->addWidget(chkSpecial);

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    cmdSave = new QPushButton(tr("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true); // Return saves, except in the description, where it starts a new line
    saveRow->addWidget(cmdSave);
    layout->addLayout(saveRow);

    // The chain starts at the title, which gets focus last in the constructor, and ends at the
    // due-day picker.
    setTabOrder(txtTitle, txtDescription);
    setTabOrder(txtDescription, chkSpecial);
    setTabOrder(chkSpecial, cmdSave);
    setTabOrder(cmdSave, DTPicker1);
    // The repeat choice comes after the dialog's own stops, after the due day.

    resize(platform::twipsSize(4725, 4155).expandedTo(sizeHint()));
    // This runs after the resize, so the centring uses the final size. Without a primary screen
    // the dialog stays where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(cmdSave, &QPushButton::clicked, this,
            [this]() { platform::runCommand(this, [this]() { cmdSave_Click(); }); });

    platform::FormRegistry::instance().add(this);
    DTPicker1->setDate(day);
    // A dialog closed without a successful save leaves this at 0.
    NewTaskID = 0;
    txtTitle->setFocus();
}

void frmNewTask::cmdSave_Click()
{
    using platform::MessageBox;
    // Each refusal shows a message and returns without accepting, so the dialog stays open with
    // what was typed.
    if (!DTPicker1->date().isValid()) {
        MessageBox::show(this, tr("Invalid Date"));
        return;
    }
    // Only an empty title is refused; a title of spaces passes.
    if (txtTitle->text().isEmpty()) {
        MessageBox::show(this, tr("Please Enter A Title"));
        return;
    }
    // A new task is either special or incomplete, never complete.
    const QString status = chkSpecial->isChecked() ? store::StatusSpecial : store::StatusIncomplete;
    // The number and the row are taken in one transaction (store::AppFunctions::AddTask), and the new task is one
    // step to undo.
    NewTaskID = taskcommands::addTask(
        m_connection, {0, txtTitle->text(), platform::textBoxText(txtDescription), DTPicker1->date(), status},
        repeatEditor->rule());
    // Reached only after addTask returns; if addTask throws, NewTaskID is never assigned and keeps
    // its 0.
    accept();
}
