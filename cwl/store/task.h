#pragma once

#include <QDate>
#include <QString>

namespace store {

// The three states a task can be in, as stored in TASK_STATUS.
inline const QString StatusIncomplete = QStringLiteral("INCOMPLETE");
inline const QString StatusComplete = QStringLiteral("COMPLETE");
inline const QString StatusSpecial = QStringLiteral("SPECIAL");

// How a task repeats: an RFC 5545 RRULE value, and whether the next time counts from the day the task is done
// instead of its due day.
struct RepeatRule {
    QString rrule;
    bool fromDone = false;
    bool operator==(const RepeatRule&) const = default;
};

// One row of TASKS.
struct Task {
    int id = 0;
    QString title;
    QString description;
    QDate date;
    QString status;
};

} // namespace store
