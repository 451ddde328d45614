/*
 * Tests the autostart entry and shortcuts by pointing XDG_CONFIG_HOME at a temporary home and
 * reading back the files that get written. init empties that home before every test and every data
 * row, and sets message boxes to answer themselves. keyValue takes single keys from an entry, and
 * execWords splits the Exec value the way a desktop does, so the test can check that any program
 * folder comes back whole. desktop-file-validate checks each written entry. The last test drives
 * the main screen's menu command with answers queued in order and compares the messages it showed.
 */
#include "cwl/autostart/autostart.h"
#include "cwl/mainscreen/frmmain.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using platform::MessageBox;

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    // A file that is missing or can't be read gives an empty string, which the callers treat as no
    // entry.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString keyValue(const QString& entry, const QString& key)
{
    for (const QString& line : entry.split('\n')) {
        // The match includes '=', so "Icon" does not match "IconX=". The first matching line wins,
        // and a key with no matching line gives an empty string.
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return {};
}

// Reads an Exec value back the way a desktop does: string unescaping, then the quoting rules.
QStringList execWords(const QString& value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        // A backslash at the very end has no next character, so it falls through and is kept as a
        // literal.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            // A backslash followed by s becomes a space, and so on for n, t and r; any other
            // escaped character, including a second backslash, stands for itself.
            unescaped += c == 's'   ? QChar(' ')
                         : c == 'n' ? QChar('\n')
                         : c == 't' ? QChar('\t')
                         : c == 'r' ? QChar('\r')
                                    : c;
        } else {
            unescaped += value[i];
        }
    }
    QStringList words;
    QString word;
    bool quoted = false, inWord = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            // Inside quotes, a backslash escapes only ", `, $ and \; before anything else the
            // backslash is kept as a literal character.
            if (c == '\\' && i + 1 < unescaped.size() && QString("\"`$\\").contains(unescaped[i + 1]))
                word += unescaped[++i];
            else if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            // An opening quote starts a word as well, so a pair of empty quotes gives an empty
            // word rather than none.
            quoted = inWord = true;
        } else if (c == ' ') {
            // Only a word that was started is appended, so runs of spaces and a leading space give
            // no empty words.
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    for (QString& w : words)
        w.replace("%%", "%");
    return words;
}

} // namespace

// The autostart entry: where it goes, what it says, and that any program folder survives its quoting.
class TestAutoStart : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // The entry file sits below the config folder that init makes XDG_CONFIG_HOME.
    QString entryPath() const { return m_home.path() + "/config/autostart/Chorewell.desktop"; }

private slots:
    void init()
    {
        // Emptying the home before every test and every data row means no entry or blocker file
        // from an earlier case is left over.
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        // Set before every test, so the code under test looks for its autostart folder inside the
        // temporary home.
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        MessageBox::clearHistory();
        // Message boxes shown by the code under test answer by themselves instead of waiting, and
        // the history starts empty for each test.
        MessageBox::setAutoAnswer(true);
    }

    void cleanup() { restoreSeams(); }

    void specialFolders()
    {
        QCOMPARE(autostart::GetSpecialFolder(autostart::Startup), m_home.path() + "/config/autostart");
        // Only Startup gives a folder here; CommonDesktop and an unknown number such as 12345 give
        // an empty string.
        QCOMPARE(autostart::GetSpecialFolder(autostart::CommonDesktop), QString());
        QCOMPARE(autostart::GetSpecialFolder(12345), QString());
    }

    void enableWritesAValidEntry_data()
    {
        // The rows cover what Exec quoting has to survive: spaces, quotes, shell characters,
        // percent field codes, backslashes, non-ASCII text and a leading space.
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "chorewell";
        QTest::newRow("spaces") << "My Programs/Chore well";
        QTest::newRow("quotes") << "it's \"quoted\"";
        QTest::newRow("dollar and backtick") << "$HOME `id` $(id)";
        QTest::newRow("percent") << "100% done %f";
        QTest::newRow("backslash") << "back\\slash\\n";
        QTest::newRow("non-ASCII") << "Aufgaben – größer 日本";
        QTest::newRow("leading space") << " lead";
    }

    void enableWritesAValidEntry()
    {
        QFETCH(QString, folderName);
        const QString programFolder = m_home.path() + "/" + folderName;
        autostart::EnableAutoStart(programFolder); // creates the missing autostart folder
        const QString entry = readText(entryPath());
        QVERIFY2(!entry.isEmpty(), "no autostart entry");
        QCOMPARE(keyValue(entry, "Name"), QString("Chorewell"));
        QCOMPARE(keyValue(entry, "Type"), QString("Application"));
        QCOMPARE(keyValue(entry, "Icon"), QString("com.vantrey.Chorewell"));

        const QStringList words = execWords(keyValue(entry, "Exec"));
        // Whatever characters the folder had, the last word must be the full program path.
        QCOMPARE(words.last(), programFolder + "/Chorewell");
        // The path is either the whole command or run through /usr/bin/env; any other first word
        // fails.
        QVERIFY(words.size() == 1 || words.first() == "/usr/bin/env");

        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        // If the validator is not installed the test fails; it is not skipped.
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is not installed");
        QProcess validate;
        validate.start(validator, {entryPath()});
        QVERIFY(validate.waitForFinished());
        const QString output = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        // Warnings pass. A non-zero exit code, or the word "error" anywhere in the combined
        // output, fails the test and shows that output.
        QVERIFY2(validate.exitCode() == 0 && !output.contains("error"), qPrintable(output));
    }

    // Where the entry points: the launcher beside CWL, or the system-wide one in <prefix>/bin when CWL lives in
    // <prefix>/lib/chorewell with no launcher beside it.
    void entryStartsTheInstalledLauncher_data()
    {
        QTest::addColumn<QString>("programFolder"); // below the temporary home
        QTest::addColumn<QStringList>("launchers"); // launchers that exist, below the temporary home
        QTest::addColumn<QString>("expected");
        // Paths are relative to the temporary home. Here a program folder of usr/lib/chorewell
        // with no launcher beside it expects the entry to run usr/bin's launcher.
        QTest::newRow("system-wide") << "usr/lib/chorewell" << QStringList{"usr/bin/Chorewell"} << "usr/bin/Chorewell";
        QTest::newRow("launcher beside wins")
            << "usr/lib/chorewell" << QStringList{"usr/bin/Chorewell", "usr/lib/chorewell/Chorewell"}
            << "usr/lib/chorewell/Chorewell";
        QTest::newRow("per-user folder") << "apps/Chorewell" << QStringList{"apps/Chorewell/Chorewell"}
                                         << "apps/Chorewell/Chorewell";
        QTest::newRow("no launcher in bin") << "usr/lib/chorewell" << QStringList{} << "usr/lib/chorewell/Chorewell";
        // The bin fallback applies only to a folder named chorewell. A folder named tasks keeps
        // its own launcher path even though usr/bin has one.
        QTest::newRow("other folder name")
            << "usr/lib/tasks" << QStringList{"usr/bin/Chorewell"} << "usr/lib/tasks/Chorewell";
    }

    void entryStartsTheInstalledLauncher()
    {
        QFETCH(QString, programFolder);
        QFETCH(QStringList, launchers);
        QFETCH(QString, expected);
        const QString root = m_home.path() + "/";
        QVERIFY(QDir().mkpath(root + programFolder));
        for (const QString& launcher : launchers) {
            // Creates each launcher's parent folders first, because a launcher can be nested
            // deeper than the program folder.
            QVERIFY(QDir().mkpath(QFileInfo(root + launcher).path()));
            QFile file(root + launcher);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            // The launchers are empty files; only the owner's execute bit is set on them.
            QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser));
        }
        autostart::EnableAutoStart(root + programFolder);
        QCOMPARE(execWords(keyValue(readText(entryPath()), "Exec")).last(), root + expected);
    }

    void enableLeavesAnExistingEntryAlone()
    {
        QDir().mkpath(QFileInfo(entryPath()).path());
        QFile f(entryPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=Other\nExec=/elsewhere/Chorewell\n");
        f.close();
        const QString before = readText(entryPath());
        // An entry that already exists, even one for another program path, must stay byte for byte
        // as it was.
        autostart::EnableAutoStart("/opt/Chorewell");
        QCOMPARE(readText(entryPath()), before);
    }

    void disableTwiceAndOnAgain()
    {
        autostart::EnableAutoStart("/opt/one");
        autostart::DisableAutoStart();
        QVERIFY(!QFile::exists(entryPath()));
        autostart::DisableAutoStart(); // already off: nothing happens
        // After the entry is removed, enabling again writes a fresh entry that uses the new
        // folder.
        autostart::EnableAutoStart("/opt/two");
        QCOMPARE(execWords(keyValue(readText(entryPath()), "Exec")).last(), QString("/opt/two/Chorewell"));
    }

    void unwritableAutostartFolderIsNoCrash()
    {
        // A plain file where the autostart folder belongs means the folder can't be made. The test
        // passes if neither call crashes and the file is still there afterwards.
        QFile blocker(m_home.path() + "/config/autostart"); // a file where the folder should be
        QDir().mkpath(m_home.path() + "/config");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        autostart::EnableAutoStart("/opt/Chorewell");
        autostart::DisableAutoStart();
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    void shortcutSuffixes_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        // .desktop, .lnk and .url in any letter case are kept as given; any other name gets
        // .desktop added, so a.txt becomes a.txt.desktop.
        QTest::newRow("desktop") << "a.desktop"
                                 << "a.desktop";
        QTest::newRow("upper LNK") << "a.LNK"
                                   << "a.LNK";
        QTest::newRow("url") << "a.Url"
                             << "a.Url";
        QTest::newRow("none") << "a"
                              << "a.desktop";
        QTest::newRow("other") << "a.txt"
                               << "a.txt.desktop";
    }

    void shortcutSuffixes()
    {
        QFETCH(QString, given);
        QFETCH(QString, written);
        QVERIFY(autostart::MakeShortcut(m_home.path() + "/" + given, "Chorewell", "/opt/x/Chorewell"));
        QVERIFY(QFile::exists(m_home.path() + "/" + written));
        const QString entry = readText(m_home.path() + "/" + written);
        // The working folder is the target's folder, and the icon is the target program itself.
        QCOMPARE(keyValue(entry, "Path"), QString("/opt/x"));
        QCOMPARE(keyValue(entry, "Icon"), QString("/opt/x/Chorewell"));
    }

    void mainScreenCommandReportsEitherWay()
    {
        TestDatabase file;
        frmMain form(file.path());
        // Answers are used in the order queued: Yes to the question, then Ok to the report that
        // follows.
        MessageBox::setNextAnswer(MessageBox::Yes);
        MessageBox::setNextAnswer(MessageBox::Ok);
        form.mnuAutoStart->trigger();
        QVERIFY(QFile::exists(entryPath()));
        MessageBox::setNextAnswer(MessageBox::No);
        MessageBox::setNextAnswer(MessageBox::Ok);
        form.mnuAutoStart->trigger();
        // Answering No while autostart is already off still reports "Auto-Start Disabled" and
        // leaves no entry.
        MessageBox::setNextAnswer(MessageBox::No);
        MessageBox::setNextAnswer(MessageBox::Ok);
        form.mnuAutoStart->trigger();
        QVERIFY(!QFile::exists(entryPath()));
        QStringList texts;
        for (const auto& shown : MessageBox::history())
            texts.append(shown.text);
        // The question is compared word for word, exactly as the program shows it.
        const QString question = "Would you like Chorewell to start automatically when Windows starts?";
        QCOMPARE(texts, (QStringList{question, "Auto-Start Enabled", question, "Auto-Start Disabled", question,
                                     "Auto-Start Disabled"}));
    }
};

QTEST_MAIN(TestAutoStart)
#include "tst_autostart.moc"
