#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

// What one command line asks for, checked against the grammar but not yet against the task file.
struct Command {
    enum Verb {
        Help,
        Version,
        Add,
        List,
        Show,
        Done,
        Undone,
        Special,
        Delete,
        Move,
        Procrastinate,
        Export,
        Import,
        Sync,
        Repeat,
        Skip
    };
    enum Scope { OneDay, PastDue, All };

    Verb verb = Help;
    int id = 0;
    QString title;
    QString description;
    QDate day; // add (due day), list (the day), move (the new day)
    bool special = false;
    Scope scope = OneDay;
    bool json = false;
    int days = 0;                 // procrastinate
    QString file;                 // export and import: a path, or "-" for standard output or input
    bool setup = false;           // sync --setup URL USER
    bool allowMassDelete = false; // sync --allow-mass-delete
    QString url;                  // sync --setup: the server's address, checked to be an http or https URL
    QString user;                 // sync --setup
    QString rrule;                // add --repeat, repeat: the RRULE value; empty for none ("never")
    bool repeatFromDone = false;  // add --repeat-from done
};

// A command line that breaks the grammar; the message says how.
struct UsageError {
    QString message;
};

// Parses the arguments after the program's name. Days are counted from today. Throws UsageError.
Command parseCommandLine(const QStringList& arguments, const QDate& today);

// YYYY-MM-DD, today, tomorrow, yesterday, +N or -N (days from today); nothing for any other text or a day
// outside the years 1 to 9999.
std::optional<QDate> parseDay(const QString& text, const QDate& today);

// The --help text.
QString helpText();

} // namespace cli
