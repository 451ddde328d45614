#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>

class QProcessEnvironment;

// The language Chorewell speaks: its own catalogue for the first of the user's languages it has one for, Qt's
// catalogue for the standard dialogs and buttons, and that language's date formats. English is the source language:
// an English user (or one whose languages Chorewell does not speak) sees every text and date format exactly as the
// program writes them, with only the English plural forms loaded.
namespace platform::language {

// The user's languages in gettext's order: LANGUAGE (a colon-separated list; ignored, as gettext does, when the
// locale is "C" or "POSIX"), then the first set of LC_ALL, LC_MESSAGES and LANG. Each entry loses its encoding and
// modifier ("de_DE.UTF-8@euro" -> "de_DE").
QStringList preferredLanguages(const QProcessEnvironment& environment);

// The catalogue name ("de", "pt_BR", ...) Chorewell has for these languages: for each in turn the full name and then
// the language alone; "en" when none matches.
QString catalogueFor(const QStringList& languages);

// Installs the catalogues for the environment's languages into the running application and, in a language other
// than English, makes that language's locale the default (dates, numbers, the first day of the week). Call once,
// right after the application object is made and before any window or text is.
void install(const QProcessEnvironment& environment);
void install();

// True once a catalogue other than English is installed: dates then use the locale's own formats instead of the
// program's English ones.
bool localeDates();

// A day in full, as the main screen's title shows it: "Monday January 5, 2004" in English (weekday and month names
// from the user's locale), the locale's long format otherwise.
QString longDate(const QDate& day);

// A date picker's display format: the locale's short format, with a four-digit year in a language other than English.
QString pickerFormat();

} // namespace platform::language
