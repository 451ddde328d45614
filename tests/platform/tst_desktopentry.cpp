// The Desktop Entry module, both ways: what it writes reads back to the same words, for Desktop Entry Exec
// and for a D-Bus service file's Exec, and the readers follow each format's own quoting.
#include "platform/core/desktopentry.h"

#include <QTemporaryDir>
#include <QTest>

using platform::DesktopEntry;

// The slots are declared here and defined below; each _data slot supplies the rows for the test of
// the same name.
class tst_DesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void splitExec_data();
    void splitExec();
    void splitBusExec_data();
    void splitBusExec();
    void shortcutPath_data();
    void shortcutPath();
};

void tst_DesktopEntry::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "/opt/Chorewell/CWL";
    QTest::newRow("spaces") << "/home/a b/My Programs/Chore well";
    QTest::newRow("double quote") << "/say \"hi\"/x";
    QTest::newRow("single quote") << "/it's/x";
    QTest::newRow("quote after backslash") << "/a\\'b/x";
    QTest::newRow("dollar and backtick") << "/$HOME $(id) `id`/x";
    // Percent signs are field codes in Exec, so a program path holding one is written after
    // /usr/bin/env, as roundTrip checks.
    QTest::newRow("percent") << "/100% %f %u/x";
    QTest::newRow("backslashes") << "/back\\slash\\\\ \\s \\n/x";
    QTest::newRow("tab") << "/a\tb/x";
    QTest::newRow("leading space") << " lead/x";
    QTest::newRow("hash") << "/#not a comment/x";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/Prögramme Ωμέγα 日本/x");
    QTest::newRow("everything") << QString::fromUtf8("/a \"b\" 'c' $d `e` 50% f\\g é ;|&<>*?~()/x");
}

// Every value and every Exec line reads back, through the file, to exactly what was written.
void tst_DesktopEntry::roundTrip()
{
    QFETCH(QString, text);
    // For a plain value, escaping and then unescaping gives back the same text.
    QCOMPARE(DesktopEntry::unescapeValue(DesktopEntry::escapeValue(text)), text);

    // The empty argument checks that an empty word survives as a word of its own.
    const QStringList arguments{text, QStringLiteral("--plain"), QString()};
    const QString exec = DesktopEntry::unescapeValue(DesktopEntry::execValue(text, arguments));
    QStringList words = DesktopEntry::splitExec(exec);
    // A program path containing % is started through /usr/bin/env, which the split shows as an
    // extra first word.
    if (text.contains(QLatin1Char('%')))
        QCOMPARE(words.takeFirst(), QStringLiteral("/usr/bin/env"));
    QCOMPARE(words, QStringList{text} + arguments);
    // programOf still gives the program's path, not /usr/bin/env.
    QCOMPARE(DesktopEntry::programOf(exec), text);

    // The bus Exec is written for the program alone, with no arguments.
    QCOMPARE(DesktopEntry::splitBusExec(DesktopEntry::unescapeValue(DesktopEntry::busExecValue(text))),
             QStringList{text});

    // Through a file, as the readers see it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DesktopEntry entry;
    entry.name = text;
    entry.program = text;
    entry.arguments = arguments;
    entry.icon = text;
    entry.workingFolder = text;
    const QString path = dir.filePath(QStringLiteral("a.desktop"));
    QVERIFY(entry.save(path));
    // These keys are read back from the saved file, so the file's own escaping is covered too.
    for (const char* key : {"Name", "Icon", "Path"})
        QCOMPARE(DesktopEntry::readKey(path, QStringLiteral("Desktop Entry"), QLatin1String(key)), text);
    QCOMPARE(DesktopEntry::programOf(DesktopEntry::readKey(path, QStringLiteral("Desktop Entry"), "Exec")), text);
}

void tst_DesktopEntry::splitExec_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("plain") << "/opt/a/CWL" << QStringList{"/opt/a/CWL"};
    // Inside double quotes, backslash escapes the double quote, dollar, backtick and backslash;
    // here the doubled backslash before z becomes a single one.
    QTest::newRow("quoted") << R"("/a b/\"q\" \$x \`y\` \\z/CWL" arg)"
                            << QStringList{R"(/a b/"q" $x `y` \z/CWL)", "arg"};
    // A doubled percent sign in Exec stands for one percent sign.
    QTest::newRow("percent") << "/usr/bin/env \"/a/50%% b/CWL\"" << QStringList{"/usr/bin/env", "/a/50% b/CWL"};
    QTest::newRow("empty argument") << "/a \"\"" << QStringList{"/a", ""};
    // An unclosed quote gives no words at all rather than a partial split.
    QTest::newRow("broken quote") << "\"/a b/CWL" << QStringList{};
}

void tst_DesktopEntry::splitExec()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, words);
    QCOMPARE(DesktopEntry::splitExec(exec), words);
}

void tst_DesktopEntry::splitBusExec_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("plain") << "/opt/a/CWL" << QStringList{"/opt/a/CWL"};
    QTest::newRow("single quotes") << "'/a b/CWL'" << QStringList{"/a b/CWL"};
    // Closing the quote, adding an escaped quote and reopening yields the word it's.
    QTest::newRow("quote inside single quotes") << R"('/it'\''s/CWL')" << QStringList{"/it's/CWL"};
    QTest::newRow("backslash kept in single quotes") << R"('/a\b/CWL')" << QStringList{R"(/a\b/CWL)"};
    // In double quotes, a backslash before d is kept, unlike the backslashes before a double quote
    // or a dollar.
    QTest::newRow("double quotes") << R"("/a \"b\" \$c \d/CWL" x)" << QStringList{R"(/a "b" $c \d/CWL)", "x"};
    QTest::newRow("backslash outside quotes") << R"(/a\ b/CWL)" << QStringList{"/a b/CWL"};
    // A # that starts a word begins a comment that runs to the end of the line.
    QTest::newRow("comment") << "/a/CWL #x y" << QStringList{"/a/CWL"};
    QTest::newRow("hash inside a word") << "/a#b/CWL" << QStringList{"/a#b/CWL"};
    // The bus format has no field codes, so the doubled percent stays as written.
    QTest::newRow("percent kept") << "/a/50%%/CWL" << QStringList{"/a/50%%/CWL"};
    QTest::newRow("broken quote") << "'/a b/CWL" << QStringList{};
}

void tst_DesktopEntry::splitBusExec()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, words);
    QCOMPARE(DesktopEntry::splitBusExec(exec), words);
}

void tst_DesktopEntry::shortcutPath_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("written");
    QTest::newRow("desktop") << "/m/a.desktop"
                             << "/m/a.desktop";
    QTest::newRow("upper DESKTOP") << "/m/a.DESKTOP"
                                   << "/m/a.DESKTOP";
    QTest::newRow("upper LNK") << "/m/a.LNK"
                               << "/m/a.LNK";
    QTest::newRow("url") << "/m/a.Url"
                         << "/m/a.Url";
    // A name with no extension gets .desktop appended.
    QTest::newRow("none") << "/m/Uninstall Chorewell"
                          << "/m/Uninstall Chorewell.desktop";
    // The extensions .desktop, .lnk and .url are kept in any letter case; any other, such as .txt,
    // gets .desktop added after it.
    QTest::newRow("other") << "/m/a.txt"
                           << "/m/a.txt.desktop";
}

void tst_DesktopEntry::shortcutPath()
{
    QFETCH(QString, given);
    QFETCH(QString, written);
    QCOMPARE(DesktopEntry::shortcutPath(given), written);
}

QTEST_MAIN(tst_DesktopEntry)
#include "tst_desktopentry.moc"
