/*
 * Tests where the state file lives and how values named as state are moved from the configuration
 * file into it. Every test works below one temporary folder, emptied and recreated before each
 * row, with both file paths built from it and passed in directly. The move is checked by writing
 * INI files, calling the move twice and reading both files back.
 */
#include "platform/core/settingsfiles.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using platform::SettingsFiles;

// State moves out of the configuration file where an earlier version kept it, once, without losing a value
// either file holds, and never at the cost of the only copy.
class TestSettingsFiles : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every row; init clears it rather than making a new one.
    QTemporaryDir m_home;

    QString config() const { return m_home.filePath("config/Chorewell/CWL.conf"); }
    QString state() const { return m_home.filePath("state/Chorewell/CWL.state"); }

private slots:
    void init()
    {
        // Removing and recreating the folder gives each row empty configuration and state paths at
        // the same places.
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    void stateFolder_data()
    {
        QTest::addColumn<QByteArray>("xdgStateHome");
        QTest::addColumn<QString>("expected"); // below HOME
        // An absolute XDG_STATE_HOME is used as given; unset or relative, the file goes under
        // HOME/.local/state. "HOME" in the expected text is replaced by the folder's path at the
        // comparison.
        QTest::newRow("set") << QByteArray("/var/tmp/st") << "/var/tmp/st/Chorewell/CWL.state";
        QTest::newRow("unset") << QByteArray() << "HOME/.local/state/Chorewell/CWL.state";
        QTest::newRow("relative is ignored") << QByteArray("st") << "HOME/.local/state/Chorewell/CWL.state";
    }

    void stateFolder()
    {
        QFETCH(QByteArray, xdgStateHome);
        QFETCH(QString, expected);
        // Both variables are restored before the comparison, because a failing QCOMPARE returns at
        // once and would leave them changed for later tests.
        const QByteArray home = qgetenv("HOME"), saved = qgetenv("XDG_STATE_HOME");
        qputenv("HOME", m_home.path().toUtf8());
        if (xdgStateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", xdgStateHome);
        const QString file = SettingsFiles::stateFile();
        qputenv("HOME", home);
        qputenv("XDG_STATE_HOME", saved);
        QCOMPARE(file, expected.replace("HOME", m_home.path()));
    }

    void move_data()
    {
        QTest::addColumn<QVariantMap>("configBefore");
        QTest::addColumn<QVariantMap>("stateBefore");
        QTest::addColumn<QVariantMap>("configAfter");
        QTest::addColumn<QVariantMap>("stateAfter");
        const QVariantMap none;
        // Only the keys passed in move (A/Last, B/Result), so A/On stays behind. A key found in
        // both files keeps the state file's value and is still dropped from the configuration
        // file.
        QTest::newRow("state in the config file moves")
            << QVariantMap{{"A/Last", "2004-01-05"}, {"A/On", "false"}} << none << QVariantMap{{"A/On", "false"}}
            << QVariantMap{{"A/Last", "2004-01-05"}};
        QTest::newRow("the state file's own value wins")
            << QVariantMap{{"A/Last", "2004-01-05"}} << QVariantMap{{"A/Last", "2004-02-01"}} << none
            << QVariantMap{{"A/Last", "2004-02-01"}};
        QTest::newRow("nothing to move writes nothing")
            << QVariantMap{{"A/On", "true"}} << none << QVariantMap{{"A/On", "true"}} << none;
        QTest::newRow("several keys") << QVariantMap{{"A/Last", "x"}, {"B/Result", "3 sent"}} << none << none
                                      << QVariantMap{{"A/Last", "x"}, {"B/Result", "3 sent"}};
    }

    void move()
    {
        QFETCH(QVariantMap, configBefore);
        QFETCH(QVariantMap, stateBefore);
        QFETCH(QVariantMap, configAfter);
        QFETCH(QVariantMap, stateAfter);
        // Each QSettings is destroyed when its lambda returns, which writes the values to disk
        // before the move reads them.
        const auto write = [](const QString& file, const QVariantMap& values) {
            QSettings settings(file, QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it)
                settings.setValue(it.key(), it.value());
        };
        const auto read = [](const QString& file) {
            QVariantMap values;
            QSettings settings(file, QSettings::IniFormat);
            for (const QString& key : settings.allKeys())
                values.insert(key, settings.value(key));
            return values;
        };
        write(config(), configBefore);
        // An empty state map writes no state file, so the rows with nothing to move can check that
        // the move creates none either.
        if (!stateBefore.isEmpty())
            write(state(), stateBefore);

        const QStringList keys{"A/Last", "B/Result"};
        SettingsFiles::moveStateOutOfConfig(config(), state(), keys);
        QCOMPARE(read(config()), configAfter);
        QCOMPARE(read(state()), stateAfter);
        // A state file exists afterwards only when the move had something to put in it.
        QCOMPARE(QFileInfo::exists(state()), !stateAfter.isEmpty());

        // Once moved, a second call finds nothing to do.
        SettingsFiles::moveStateOutOfConfig(config(), state(), keys);
        QCOMPARE(read(config()), configAfter);
        QCOMPARE(read(state()), stateAfter);
    }

    // Where the state file cannot be written, the value stays in the configuration file, not lost.
    void unwritableStateKeepsTheValue()
    {
        QSettings(config(), QSettings::IniFormat).setValue("A/Last", "2004-01-05");
        // A plain file named state makes the state/Chorewell folder impossible to create, so
        // writing the state file fails.
        QFile blocker(m_home.filePath("state"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the state folder should be
        blocker.close();
        SettingsFiles::moveStateOutOfConfig(config(), state(), {"A/Last"});
        // A failed write must leave the value where it was.
        QCOMPARE(QSettings(config(), QSettings::IniFormat).value("A/Last").toString(), QString("2004-01-05"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
