/*
 * Checks how the language code turns locale variables into a list of preferred languages, picks a
 * translation catalogue from that list, and installs it. The first two test pairs are table-driven
 * calls fed a built environment, so the real process environment plays no part. The last two call
 * install, which changes process-wide state, and Qt runs the slots in declaration order: English
 * first, then German, so the English checks see no earlier install.
 */
#include "platform/core/language.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTest>

using namespace platform;

namespace {

// Builds an environment holding only the given pairs; a name given twice keeps its last value,
// since insert replaces it.
QProcessEnvironment environment(const QList<QPair<QString, QString>>& variables)
{
    QProcessEnvironment result;
    for (const auto& [name, value] : variables)
        result.insert(name, value);
    return result;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void preferredLanguages_data()
    {
        QTest::addColumn<QProcessEnvironment>("env");
        QTest::addColumn<QStringList>("expected");
        // The rows expect LC_ALL over LC_MESSAGES over LANG, with the codeset after the dot and
        // any @modifier dropped, so "de_DE.UTF-8@euro" gives "de_DE".
        QTest::newRow("nothing set") << environment({}) << QStringList();
        QTest::newRow("LANG") << environment({{"LANG", "de_DE.UTF-8"}}) << QStringList{"de_DE"};
        QTest::newRow("modifier") << environment({{"LANG", "de_DE.UTF-8@euro"}}) << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES before LANG")
            << environment({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}) << QStringList{"fr_FR"};
        QTest::newRow("LC_ALL before both")
            << environment({{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.UTF-8"}})
            << QStringList{"ja_JP"};
        // LANGUAGE is a colon list put before the locale's own language; the empty entry between
        // "pt_BR" and "nl" is skipped, giving four entries.
        QTest::newRow("LANGUAGE list first") << environment({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:pt_BR::nl"}})
                                             << QStringList{"sv", "pt_BR", "nl", "de_DE"};
        // In the C or POSIX locale the list is empty and LANGUAGE is not read at all.
        QTest::newRow("LANGUAGE ignored in the C locale")
            << environment({{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}) << QStringList();
        QTest::newRow("POSIX") << environment({{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}) << QStringList();
    }
    void preferredLanguages()
    {
        QFETCH(QProcessEnvironment, env);
        QFETCH(QStringList, expected);
        QCOMPARE(language::preferredLanguages(env), expected);
    }

    void catalogueFor_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        // The first listed language with a catalogue wins, its country form tried before the bare
        // language (de_AT gives de, pt_BR keeps its own); with no match, or no list, the answer is
        // "en".
        QTest::newRow("none") << QStringList() << "en";
        QTest::newRow("English") << QStringList{"en_GB", "de"} << "en";
        QTest::newRow("country falls back to the language") << QStringList{"de_AT"} << "de";
        QTest::newRow("country of its own") << QStringList{"pt_BR"} << "pt_BR";
        QTest::newRow("no catalogue for Portugal's Portuguese") << QStringList{"pt_PT"} << "en";
        // sv and fi find no catalogue, so ja_JP, falling back to ja, wins before de is reached.
        QTest::newRow("first spoken one wins") << QStringList{"sv", "fi", "ja_JP", "de"} << "ja";
        QTest::newRow("Chinese") << QStringList{"zh_CN"} << "zh_CN";
        QTest::newRow("Arabic of Egypt") << QStringList{"ar_EG"} << "ar";
    }
    void catalogueFor()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        QCOMPARE(language::catalogueFor(languages), expected);
    }

    // English first: installing a language changes the process's default locale for good.
    void englishKeepsTheProgramsFormats()
    {
        // Fixing the default locale first makes QLocale() below a known value to compare
        // pickerFormat against.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        language::install(environment({{"LANG", "en_US.UTF-8"}}));
        // For English the program keeps its own date wording rather than the locale's, hence the
        // fixed "Monday January 5, 2004".
        QVERIFY(!language::localeDates());
        QCOMPARE(language::longDate(QDate(2004, 1, 5)), QStringLiteral("Monday January 5, 2004"));
        QCOMPARE(language::pickerFormat(), QLocale().dateFormat(QLocale::ShortFormat));
        // The English catalogue gives the plural forms.
        QCOMPARE(QCoreApplication::translate("find::frmFind", "%n task(s) found", nullptr, 1),
                 QStringLiteral("1 task found"));
        QCOMPARE(QCoreApplication::translate("find::frmFind", "%n task(s) found", nullptr, 2),
                 QStringLiteral("2 tasks found"));
        QCOMPARE(QCoreApplication::translate("frmMain", "Add New"), QStringLiteral("Add New"));
    }

    void anotherLanguageUsesItsLocale()
    {
        // Installing German switches the default locale as well as the translators, so QLocale()
        // afterwards reports German and a Monday week start.
        language::install(environment({{"LANG", "de_DE.UTF-8"}}));
        QVERIFY(language::localeDates());
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(language::longDate(QDate(2026, 12, 15)), QStringLiteral("Dienstag, 15. Dezember 2026"));
        QCOMPARE(language::pickerFormat(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(QLocale().firstDayOfWeek(), Qt::Monday);
        QCOMPARE(QCoreApplication::translate("frmMain", "Add New"), QStringLiteral("Neu hinzufügen"));
        QCOMPARE(QCoreApplication::translate("find::frmFind", "%n task(s) found", nullptr, 2),
                 QStringLiteral("2 Aufgaben gefunden"));
        // Qt's own catalogue for the standard buttons comes along.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
