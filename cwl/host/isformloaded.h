#pragma once

#include <QString>

// True when a loaded window of the program has this name, whatever the letter case.
bool IsFormLoaded(const QString& name);
