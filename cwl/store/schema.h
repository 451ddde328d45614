#pragma once

#include <QString>

class QSqlDatabase;

namespace store {

// The task database's file name, in the folder of the CWL executable.
inline const QString DatabaseFileName = QStringLiteral("Chorewell.mdb");

// Writes an empty task database (both tables, their indexes, no rows) to a new file at path.
// Refuses to touch a file that already exists. Throws StoreError on failure.
void createEmptyDatabase(const QString& path);

// The schema version (PRAGMA user_version) a writable task file is brought up to when it is opened: 1 adds the
// repeat rules' table, 2 the index that finds open tasks whose day is not a date, 3 the start of a series that
// came from elsewhere.
inline constexpr int SchemaVersion = 3;

// Brings a writable task file up to SchemaVersion in one write transaction; a file at that version or later is
// left alone. Gives the database's description on failure, the empty text on success.
QString upgradeSchema(QSqlDatabase& db);

} // namespace store
