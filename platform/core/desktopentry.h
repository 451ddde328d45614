#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A freedesktop Desktop Entry file of type Application: this platform's shortcut. Values are escaped and the
// command line quoted by the Desktop Entry rules, so any path (spaces, quotes, "$", backticks, "%",
// backslashes, non-ASCII letters) reaches the program as one argument, and no shell ever reads it.
//
// The module both writes and reads the format: a D-Bus service file is a file of the same kind (the same
// groups, keys and string escapes), whose Exec the bus daemon splits by its own shell-like rules; both
// dialects of Exec are here, each with its reader beside its writer.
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

    // The one rule for a shortcut's file name: ".desktop" is appended unless the path already ends in
    // ".desktop", ".lnk" or ".url", in any letter case.
    static QString shortcutPath(const QString& path);

    // One value of type string escaped for a line of the file (\s for a leading space, \n, \t, \r, \\), and
    // back; an escape the format does not know is kept as written.
    static QString escapeValue(const QString& value);
    static QString unescapeValue(const QString& value);

    // The value of key in the [group] group of a file, escapes undone; empty when the file, group or key is
    // missing.
    static QString readKey(const QString& filePath, const QString& group, const QString& key);

    // Desktop Entry Exec. One argument quoted, before escapeValue: left as it is when it holds no reserved
    // character, else in double quotes with ", `, $ and \ backslash-escaped; a "%" is always doubled.
    static QString quoteArgument(const QString& argument);

    // The Exec value for a program and its arguments, fully escaped for the file.
    static QString execValue(const QString& program, const QStringList& arguments);

    // Splits an Exec value (escapes already undone) into its words: double quotes with \", \`, \$, \\ inside,
    // and "%%" for "%". Empty when the quoting is broken.
    static QStringList splitExec(const QString& exec);

    // The program an Exec line starts, looking through "env" (which execValue puts before paths with a "%").
    static QString programOf(const QString& exec);

    // D-Bus service file Exec, as dbus-daemon reads it: the file's string escapes first, then words split like
    // a shell does without running one (single quotes keep everything, a ' inside is written '\''; double
    // quotes with \", \\, \`, \$; a backslash outside quotes keeps the next character). The value for one
    // program path, fully escaped for the file, and the words of a value whose escapes are undone (empty when
    // the quoting is broken).
    static QString busExecValue(const QString& program);
    static QStringList splitBusExec(const QString& exec);
};

} // namespace platform
