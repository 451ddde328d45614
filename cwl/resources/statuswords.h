#pragma once

#include <QString>

namespace resources {

// What a status icon says, in words, for a screen reader: "incomplete", "complete" or "special".
QString statusWord(const QString& status);

// A task entry as a screen reader reads it: its title and its status ("Water the plants, incomplete"), and how it
// repeats when it does ("Water the plants, incomplete, repeats every 3 days").
QString spokenTask(const QString& title, const QString& status, const QString& repeats = {});

} // namespace resources
