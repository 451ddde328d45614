#include "cwl/resources/statuswords.h"

#include <QCoreApplication>

namespace resources {

QString statusWord(const QString& status)
{
    const QString word = status.toUpper();
    //: A task's state as a screen reader says it after the task's title.
    if (word == QLatin1String("COMPLETE"))
        return QCoreApplication::translate("StatusWords", "complete");
    //: A task's state as a screen reader says it after the task's title: an open task marked to stand out.
    if (word == QLatin1String("SPECIAL"))
        return QCoreApplication::translate("StatusWords", "special");
    //: A task's state as a screen reader says it after the task's title: still open.
    if (word == QLatin1String("INCOMPLETE"))
        return QCoreApplication::translate("StatusWords", "incomplete");
    return {};
}

QString spokenTask(const QString& title, const QString& status, const QString& repeats)
{
    const QString word = statusWord(status);
    //: A task as a screen reader reads it: %1 is its title, %2 its state ("complete", "special", "incomplete").
    QString spoken = word.isEmpty() ? title : QCoreApplication::translate("StatusWords", "%1, %2").arg(title, word);
    //: Added after a repeating task as a screen reader reads it: %1 is the task, %2 how it repeats.
    if (!repeats.isEmpty())
        spoken = QCoreApplication::translate("StatusWords", "%1, repeats %2").arg(spoken, repeats);
    return spoken;
}

} // namespace resources
