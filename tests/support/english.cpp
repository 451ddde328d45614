// Linked into every test: the test speaks English as the programs do for an English user, with the English
// catalogue's plural forms ("1 task found", "2 tasks found"). A test of another language installs that one on top.
#include "platform/core/language.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace {

void speakEnglish()
{
    platform::language::install(QProcessEnvironment());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(speakEnglish)
