#pragma once

#include <QString>
#include <QStringList>

namespace uninstall {

// Reads the command lines that other programs wrote for this installation, to tell whether a file starts a
// program of it: the Exec key of a Desktop Entry and of a D-Bus service file.
namespace CommandLine {

// The value of key in the [groupName] group of a Desktop-Entry-style file; empty when the file, group or key
// is missing. Desktop Entry string escapes (\s, \n, \\ ...) are undone when unescape is set; a D-Bus
// service file has none.
QString readKey(const QString& filePath, const QString& groupName, const QString& key, bool unescape = true);

// Splits an Exec value (escapes already undone) into words by the Desktop Entry quoting rules: double
// quotes with \", \`, \$, \\ inside, and "%%" for "%". Also reads single quotes and bare backslashes, as
// D-Bus service files may use them. Empty when the quoting is broken.
QStringList splitExec(const QString& exec);

// The program an Exec line starts, looking through "env" (which Setup puts before paths with a "%").
QString programOf(const QString& exec);

} // namespace CommandLine
} // namespace uninstall
