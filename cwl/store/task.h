#pragma once

#include <QDate>
#include <QString>

namespace store {

// The three states a task can be in, as stored in TASK_STATUS.
inline const QString StatusIncomplete = QStringLiteral("INCOMPLETE");
inline const QString StatusComplete = QStringLiteral("COMPLETE");
inline const QString StatusSpecial = QStringLiteral("SPECIAL");

// One row of TASKS.
struct Task {
    int id = 0;
    QString title;
    QString description;
    QDate date;
    QString status;
};

} // namespace store
