/*
 * Chooses the program's translation from the environment's locale variables. preferredLanguages
 * orders the user's languages, catalogueFor picks the first one with a bundled catalogue, and
 * install loads it together with Qt's own translation and sets the default QLocale. install
 * records in s_localeDates whether a non-English catalogue was chosen, and longDate and
 * pickerFormat read that flag, so they give the English formats until install has run.
 */
#include "platform/core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QTranslator>

#include <algorithm>

namespace platform::language {

namespace {

// Where the build puts the catalogues (translations/CMakeLists.txt).
const QString CataloguePrefix = QStringLiteral(":/i18n/chorewell_");
const QString English = QStringLiteral("en");

bool s_localeDates = false;

// Cuts at the first "." or "@": "de_DE.UTF-8@euro" becomes "de_DE" and "sr@latin" becomes "sr".
QString withoutEncoding(QString name)
{
    // Plain code, not a regular expression: this runs first thing in every program, and the expression library
    // would be loaded for it alone.
    const auto end = std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
    name.truncate(end - name.cbegin());
    return name;
}

bool isPlainLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

bool hasCatalogue(const QString& name)
{
    return !name.isEmpty() && QFile::exists(CataloguePrefix + name + QStringLiteral(".qm"));
}

void installTranslator(const QString& file, const QString& folder = {})
{
    // Parented to the application, so it needs the application object and lives as long as it
    // does; a catalogue that fails to load is deleted and never installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QStringList preferredLanguages(const QProcessEnvironment& environment)
{
    QString locale;
    // The first non-empty value wins: LC_ALL before LC_MESSAGES before LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(variable));
        if (!locale.isEmpty())
            break;
    }
    QStringList languages;
    const auto add = [&languages](const QString& entry) {
        const QString name = withoutEncoding(entry);
        if (!isPlainLocale(name) && !languages.contains(name))
            languages.append(name);
    };
    // When all three are unset the locale is empty, which counts as plain, so LANGUAGE is ignored
    // too. For example, LANGUAGE="pt_BR:de" with LANG=fr_FR.UTF-8 gives [pt_BR, de, fr_FR].
    if (!isPlainLocale(withoutEncoding(locale))) {
        for (const QString& entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts))
            add(entry);
    }
    add(locale);
    return languages;
}

QString catalogueFor(const QStringList& languages)
{
    for (const QString& language : languages) {
        if (hasCatalogue(language))
            return language;
        // The part before "_": "de_AT" tries "de_AT" and then "de", before moving on to the next
        // language.
        const QString alone = language.section(u'_', 0, 0);
        if (hasCatalogue(alone))
            return alone;
    }
    return English;
}

void install(const QProcessEnvironment& environment)
{
    const QStringList languages = preferredLanguages(environment);
    const QString catalogue = catalogueFor(languages);
    installTranslator(CataloguePrefix + catalogue + QStringLiteral(".qm"));
    s_localeDates = catalogue != English;
    if (!s_localeDates)
        return;
    // The locale of the language spoken, as precise as the user named it (de_AT keeps Austria's formats).
    QString localeName = catalogue;
    for (const QString& language : languages) {
        // Matches on the language part only: with languages [de_AT] and catalogue "de", the locale
        // becomes de_AT.
        if (language.section(u'_', 0, 0) == catalogue.section(u'_', 0, 0)) {
            localeName = language;
            break;
        }
    }
    QLocale::setDefault(QLocale(localeName));
    // Qt's catalogue named qtbase_ plus the chosen name, from Qt's translations folder; if it does
    // not load, only the program's own catalogue is in effect.
    installTranslator(QStringLiteral("qtbase_") + catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void install()
{
    install(QProcessEnvironment::systemEnvironment());
}

bool localeDates()
{
    return s_localeDates;
}

QString longDate(const QDate& day)
{
    const QLocale locale;
    return s_localeDates ? locale.toString(day, QLocale::LongFormat)
                         : locale.toString(day, QStringLiteral("dddd MMMM d, yyyy"));
}

QString pickerFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Widens a two-digit year only when no "yyyy" is present: "dd.MM.yy" becomes "dd.MM.yyyy"; in
    // English the locale's short format is kept as it is.
    if (s_localeDates && !format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace platform::language
