#pragma once

#include <QString>

namespace store {

// The task database's file name, in the folder of the CWL executable.
inline const QString DatabaseFileName = QStringLiteral("Chorewell.mdb");

// Writes an empty task database (both tables, their indexes, no rows) to a new file at path.
// Refuses to touch a file that already exists. Throws StoreError on failure.
void createEmptyDatabase(const QString& path);

} // namespace store
