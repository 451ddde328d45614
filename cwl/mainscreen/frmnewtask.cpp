#include "cwl/mainscreen/frmnewtask.h"

#include "cwl/resources/icons.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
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

int NewTaskID = 0;

frmNewTask::frmNewTask(store::TaskConnection& connection, const QDate& day, QWidget* owner)
    : QDialog(owner), m_connection(connection)
{
    setObjectName(QStringLiteral("frmNewTask"));
    setWindowTitle(QStringLiteral("New Task"));
    setWindowIcon(resources::statusIcon(store::StatusIncomplete));

    auto* layout = new QVBoxLayout(this);
    auto* dueRow = new QHBoxLayout;
    dueRow->addWidget(new QLabel(QStringLiteral("Due:"), this));
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    dueRow->addWidget(DTPicker1);
    dueRow->addStretch();
    layout->addLayout(dueRow);

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Title:"), this));
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    platform::allowAnyLength(txtTitle);
    titleRow->addWidget(txtTitle);
    layout->addLayout(titleRow);

    layout->addWidget(new QLabel(QStringLiteral("Description"), this));
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescription->setTabChangesFocus(true);
    layout->addWidget(txtDescription);

    chkSpecial = new QCheckBox(QStringLiteral("Mark As Special"), this);
    chkSpecial->setObjectName(QStringLiteral("chkSpecial"));
    layout->addWidget(chkSpecial);

    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch();
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    saveRow->addWidget(cmdSave);
    layout->addLayout(saveRow);

    setTabOrder(txtTitle, txtDescription);
    setTabOrder(txtDescription, chkSpecial);
    setTabOrder(chkSpecial, cmdSave);
    setTabOrder(cmdSave, DTPicker1);

    resize(platform::twipsSize(4725, 4155).expandedTo(sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(cmdSave, &QPushButton::clicked, this,
            [this]() { platform::runCommand(this, [this]() { cmdSave_Click(); }); });

    platform::FormRegistry::instance().add(this);
    DTPicker1->setDate(day);
    NewTaskID = 0;
    txtTitle->setFocus();
}

void frmNewTask::cmdSave_Click()
{
    using platform::MessageBox;
    if (!DTPicker1->date().isValid()) {
        MessageBox::show(this, QStringLiteral("Invalid Date"));
        return;
    }
    if (txtTitle->text().isEmpty()) {
        MessageBox::show(this, QStringLiteral("Please Enter A Title"));
        return;
    }
    const QString status = chkSpecial->isChecked() ? store::StatusSpecial : store::StatusIncomplete;
    // Taking the number and saving the task are one transaction: another process adding a task meanwhile gets
    // the next number, and a save that fails leaves neither the task nor a used number behind.
    store::Transaction transaction(m_connection);
    const int id = store::AppFunctions::GetNextID(m_connection, store::AppFunctions::TaskCounter);
    store::AppFunctions::SaveTask(
        m_connection, {id, txtTitle->text(), platform::textBoxText(txtDescription), DTPicker1->date(), status});
    transaction.commit();
    NewTaskID = id;
    accept();
}
