#pragma once

#include <QString>

namespace adotest {

// What "ADO25Test" does: proves that the data-access components the task database needs (Qt's SQLite
// driver) load and work, and tells Setup so by retitling Setup's check window through the session-bus
// object Setup offers for it.
namespace DataAccessCheck {

// Loads the SQLite driver and runs a table through create, insert with a bound value, read back and drop on
// a database in a temporary folder, which is removed afterwards. False with the reason when any step fails.
bool databaseWorks(QString* reason);

// Asks Setup to change its window captioned "ADO Test" to a caption containing SUCCESS. False with the
// reason when Setup is not there or refused.
bool reportSuccess(QString* reason);

} // namespace DataAccessCheck
} // namespace adotest
