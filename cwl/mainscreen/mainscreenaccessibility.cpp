#include "cwl/mainscreen/mainscreenaccessibility.h"

#include "cwl/mainscreen/frmmain.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

void labelWith(frmMain& form, const QString& labelText, QWidget* control)
{
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text() == labelText)
            label->setBuddy(control);
    }
}

} // namespace

void nameControls(frmMain& form)
{
    form.DTPicker1->setAccessibleName(QStringLiteral("Date"));
    labelWith(form, QStringLiteral("Date"), form.DTPicker1);
    // The buttons' tool tips already say what they do.
    form.cmdPrev->setAccessibleName(QStringLiteral("Previous Day"));
    form.cmdToday->setAccessibleName(QStringLiteral("Today"));
    form.cmdNext->setAccessibleName(QStringLiteral("Next Day"));
    form.tvwTasks->setAccessibleName(QStringLiteral("Tasks"));
    form.tvwTasks->setAccessibleDescription(QStringLiteral("The tasks due on the day shown"));
    form.txtTitle->setAccessibleName(QStringLiteral("Title"));
    labelWith(form, QStringLiteral("Title:"), form.txtTitle);
    form.txtDescription->setAccessibleName(QStringLiteral("Description"));
    labelWith(form, QStringLiteral("Description"), form.txtDescription);
    form.cmdUpdate->setAccessibleDescription(QStringLiteral("Saves the title and description"));
}
