#pragma once

#include "cwl/store/task.h"

#include <QTemporaryDir>

namespace store {
class TaskConnection;
}

// A fresh empty task database in its own temporary folder, removed with the object.
class TestDatabase {
public:
    TestDatabase();

    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    // Adds a task straight into the file (not through the program) and advances the counter past it.
    static void addTask(store::TaskConnection& db, int id, const QString& title, const QDate& date,
                        const QString& status = store::StatusIncomplete, const QString& description = {});

private:
    QTemporaryDir m_dir;
    QString m_path;
};
