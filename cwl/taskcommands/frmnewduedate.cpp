/*
 * A dialog that shows one task's due day in a date picker and, on Save, writes the picked day to
 * that task. setTaskID must come first: it fills m_taskId, which starts at 0, and moves the picker
 * to the task's day. Save then passes both to taskcommands::setDate and closes the dialog.
 */
#include "cwl/taskcommands/frmnewduedate.h"

#include "cwl/resources/icons.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/language.h"
#include "platform/gui/command.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/twips.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNewDueDate::frmNewDueDate(store::TaskConnection& connection, QWidget* owner)
    : QDialog(owner), m_connection(connection)
{
    setObjectName(QStringLiteral("frmNewDueDate"));
    setWindowTitle(tr("New Due Date"));
    setWindowIcon(resources::dayPlannerIcon());

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("New Due Date"), this));
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setDisplayFormat(platform::language::pickerFormat());
    DTPicker1->setCalendarPopup(true);
    row->addWidget(DTPicker1, 1);
    layout->addLayout(row);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    cmdSave = new QPushButton(tr("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true); // Return saves, Escape cancels
    saveRow->addWidget(cmdSave);
    layout->addLayout(saveRow);
    // The size is given in twips and converted; expandedTo keeps each side no smaller than the
    // layout's own size hint.
    resize(platform::twipsSize(4680, 1350).expandedTo(sizeHint()));

    connect(cmdSave, &QPushButton::clicked, this,
            [this]() { platform::runCommand(this, [this]() { cmdSave_Click(); }); });
    platform::FormRegistry::instance().add(this);
}

void frmNewDueDate::setTaskID(int taskId)
{
    m_taskId = taskId;
    DTPicker1->setDate(store::AppFunctions::GetTaskDate(m_connection, taskId).date());
}

void frmNewDueDate::cmdSave_Click()
{
    // An invalid date leaves the dialog open after the message, so nothing is written and the user
    // can pick again.
    if (!DTPicker1->date().isValid()) {
        platform::MessageBox::show(this, tr("Invalid Date"));
        return;
    }
    // accept is reached only after setDate returns, so a throw from setDate leaves the dialog
    // open.
    taskcommands::setDate(m_connection, m_taskId, DTPicker1->date(), tr("New Due Date"));
    accept();
}
