/*
 * Keeps each window's geometry in an INI file under the key "<object name>/geometry", read by
 * restoreWindowPlace and written by saveWindowPlace; the file is the one given to
 * setWindowPlacesFile, or windows.conf in the state folder while that is empty.
 */
#include "platform/gui/windowplace.h"

#include "platform/core/settingsfiles.h"

#include <QSettings>
#include <QWidget>

namespace platform {

namespace {

QString& chosenFile()
{
    static QString file;
    return file;
}

QString placesFile()
{
    if (!chosenFile().isEmpty())
        return chosenFile();
    return SettingsFiles::stateFolder() + QStringLiteral("/windows.conf");
}

QString key(const QWidget& window)
{
    return window.objectName() + QStringLiteral("/geometry");
}

} // namespace

void restoreWindowPlace(QWidget& window)
{
    const QByteArray saved = QSettings(placesFile(), QSettings::IniFormat).value(key(window)).toByteArray();
    if (saved.isEmpty() || !window.restoreGeometry(saved))
        return;
    // A saved 400x300 with a size hint of 450x280 becomes 450x300.
    window.resize(window.size().expandedTo(window.minimumSizeHint()));
}

void setWindowPlacesFile(const QString& file)
{
    chosenFile() = file;
}

void saveWindowPlace(const QWidget& window)
{
    // A minimised or maximised window keeps the place it had before.
    QSettings(placesFile(), QSettings::IniFormat).setValue(key(window), window.saveGeometry());
}

} // namespace platform
