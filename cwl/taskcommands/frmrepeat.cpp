/*
 * A dialog holding a RepeatEditor that starts with the task's stored repeat rule, read once when
 * the dialog is built. OK writes the editor's rule back for that task through setRepeat and
 * closes; Cancel only rejects. The task id is fixed at construction.
 */
#include "cwl/taskcommands/frmrepeat.h"

#include "cwl/store/repeatrules.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/repeateditor.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/gui/command.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace taskcommands {

frmRepeat::frmRepeat(store::TaskConnection& connection, int taskId, QWidget* owner)
    : QDialog(owner), m_connection(connection), m_taskId(taskId)
{
    setObjectName(QStringLiteral("frmRepeat"));
    //: Title of the dialog that sets how a task repeats.
    setWindowTitle(tr("Repeat"));
    auto* layout = new QVBoxLayout(this);
    editor = new RepeatEditor(this);
    layout->addWidget(editor);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    // A task without a rule gives the editor an empty optional, which setRule shows as Never.
    editor->setRule(store::RepeatRules::Get(connection, taskId));
    connect(cmdOK, &QPushButton::clicked, this, [this]() { platform::runCommand(this, [this]() { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    editor->cboRepeat->setFocus();
}

void frmRepeat::cmdOK_Click()
{
    // An empty rule from the editor (the Never choice) is passed on as it is.
    setRepeat(m_connection, m_taskId, editor->rule());
    accept();
}

} // namespace taskcommands
