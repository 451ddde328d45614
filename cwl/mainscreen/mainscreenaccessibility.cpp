#include "cwl/mainscreen/mainscreenaccessibility.h"

#include "cwl/mainscreen/frmmain.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The label is found by its object name: its text is in the user's language.
void labelWith(frmMain& form, const QString& labelName, QWidget* control)
{
    if (auto* label = form.findChild<QLabel*>(labelName))
        label->setBuddy(control);
}

} // namespace

void nameControls(frmMain& form)
{
    //: Screen readers' name of the box that picks the day shown.
    form.DTPicker1->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Date"));
    labelWith(form, QStringLiteral("lblDate"), form.DTPicker1);
    // The buttons' tool tips already say what they do.
    //: Screen readers' name of the "<" button.
    form.cmdPrev->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Previous Day"));
    //: Screen readers' name of the "T" button, which goes to today.
    form.cmdToday->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Today"));
    //: Screen readers' name of the ">" button.
    form.cmdNext->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Next Day"));
    //: Screen readers' name of the list of the day's tasks.
    form.tvwTasks->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Tasks"));
    form.tvwTasks->setAccessibleDescription(
        QCoreApplication::translate("MainScreenAccessibility", "The tasks due on the day shown"));
    //: Screen readers' name of the selected task's title box.
    form.txtTitle->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Title"));
    labelWith(form, QStringLiteral("lblTitle"), form.txtTitle);
    //: Screen readers' name of the selected task's description box.
    form.txtDescription->setAccessibleName(QCoreApplication::translate("MainScreenAccessibility", "Description"));
    labelWith(form, QStringLiteral("lblDescription"), form.txtDescription);
    form.cmdUpdate->setAccessibleDescription(
        QCoreApplication::translate("MainScreenAccessibility", "Saves the title and description"));
}
