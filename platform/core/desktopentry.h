#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A freedesktop Desktop Entry file of type Application: this platform's shortcut. Values are escaped and the
// command line quoted by the Desktop Entry rules, so any path (spaces, quotes, "$", backticks, "%",
// backslashes, non-ASCII letters) reaches the program as one argument, and no shell ever reads it.
class DesktopEntry {
public:
    QString name;
    QString comment;
    QString program;       // absolute path of the program to start
    QStringList arguments; // passed one by one after the program
    QString icon;          // icon file path (or theme icon name)
    QString workingFolder; // the Path key

    // The file's text.
    QString text() const;

    // Writes the file in one step (a half-written entry never shows in a menu). False when it cannot.
    bool save(const QString& path) const;

    // One value of type string escaped for a Desktop Entry line (\s for a leading space, \n, \t, \r, \\).
    static QString escapeValue(const QString& value);

    // One argument quoted for the Exec key, before escapeValue: left as it is when it holds no reserved
    // character, else in double quotes with ", `, $ and \ backslash-escaped; a "%" is always doubled.
    static QString quoteArgument(const QString& argument);

    // The Exec value for a program and its arguments, fully escaped for the file.
    static QString execValue(const QString& program, const QStringList& arguments);
};

} // namespace platform
