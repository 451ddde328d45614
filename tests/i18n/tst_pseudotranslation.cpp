#include "cli/commands.h"
#include "cwl/find/frmfind.h"
#include "cwl/help/frmabout.h"
#include "cwl/help/frmhelp.h"
#include "cwl/mainscreen/findmenu.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/reminders/duetasks.h"
#include "cwl/sync/frmsyncsettings.h"
#include "cwl/taskcommands/frmnewduedate.h"
#include "cwl/taskcommands/frmrepeat.h"
#include "cwl/tray/frmsystray.h"
#include "platform/core/language.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/installerstate.h"
#include "setup/frmbrowsefolders.h"
#include "setup/frmfirst.h"
#include "setup/frmlicense.h"
#include "setup/frmmessage.h"
#include "setup/frmpromptado.h"
#include "setup/frmsecond.h"
#include "setup/frmtestado.h"
#include "setup/frmthird.h"
#include "tests/setup/setupfixture.h"
#include "tests/support/clipping.h"
#include "tests/support/mainscreenfixture.h"
#include "uninstaller/uninstaller.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace store;

namespace {

// Puts the catalogues of the language LANG names in place of the ones installed before.
void speak(const QString& lang, const QString& language = {})
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANG"), lang);
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    platform::language::install(environment);
}

// One text the program shows, and where.
struct Shown {
    QString where;
    QString text;
};

void addMenu(QList<Shown>& texts, QMenu* menu, const QString& where)
{
    emit menu->aboutToShow(); // items that are set as the menu opens
    texts.append({where, menu->title()});
    for (QAction* action : menu->actions()) {
        const QString item = where + QStringLiteral(" > ") + action->text();
        texts.append({item, action->text()});
        if (action->toolTip() != QString(action->text()).remove(u'&')) // the text, unless a tip of its own is set
            texts.append({item + QStringLiteral(" (tip)"), action->toolTip()});
        texts.append({item + QStringLiteral(" (status tip)"), action->statusTip()});
        if (action->menu())
            addMenu(texts, action->menu(), item);
    }
}

// Every text of a window and of everything in it: titles, labels, buttons, group boxes, menus (with their
// submenus), combo box items, list headers and rows, placeholders, spin box prefixes and suffixes, tool tips and
// accessible names and descriptions.
QList<Shown> textsOf(QWidget& window)
{
    QList<Shown> texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        const auto add = [&](const QString& what, const QString& text) { texts.append({name + what, text}); };
        if (widget->isWindow())
            add(QStringLiteral(" (title)"), widget->windowTitle());
        add(QStringLiteral(" (tip)"), widget->toolTip());
        add(QStringLiteral(" (accessible name)"), widget->accessibleName());
        add(QStringLiteral(" (accessible description)"), widget->accessibleDescription());
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            addMenu(texts, menu, name);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            add({}, Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                       : label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add({}, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            add({}, group->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(QStringLiteral(" item"), combo->itemText(i));
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            add(QStringLiteral(" (placeholder)"), line->placeholderText());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            add(QStringLiteral(" (placeholder)"), plain->placeholderText());
            add({}, plain->toPlainText());
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            add(QStringLiteral(" (placeholder)"), rich->placeholderText());
            add({}, rich->toPlainText());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            add(QStringLiteral(" (prefix)"), spin->prefix());
            add(QStringLiteral(" (suffix)"), spin->suffix());
            add(QStringLiteral(" (special value)"), spin->specialValueText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(QStringLiteral(" tab"), tabs->tabText(i));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column) {
                add(QStringLiteral(" header"), tree->headerItem()->text(column));
                for (int row = 0; row < tree->topLevelItemCount(); ++row)
                    add(QStringLiteral(" row"), tree->topLevelItem(row)->text(column));
            }
        } else if (auto* view = qobject_cast<QTreeView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                add(QStringLiteral(" header"), view->model()->headerData(column, Qt::Horizontal).toString());
        }
        if (!qobject_cast<QMenu*>(widget)) {
            for (QAction* action : widget->actions()) {
                texts.append({name + QStringLiteral(" action"), action->text()});
                if (action->menu())
                    addMenu(texts, action->menu(), name + QStringLiteral(" > ") + action->text());
            }
        }
    }
    return texts;
}

// The text with every bracketed part taken out (an argument filled into a translated text may bring brackets of
// its own).
QString outsideBrackets(const QString& text)
{
    QString out;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[') {
            ++depth;
        } else if (c == u']' && depth > 0) {
            --depth;
            out += u' ';
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

// Whether a text shows a Latin letter that is neither translated nor one of the allowed words (data and names).
bool escaped(const QString& text, const QStringList& allowed)
{
    static const QRegularExpression Latin(QStringLiteral("[A-Za-z]"));
    // A file or folder, a web or mail address.
    static const QRegularExpression Address(QStringLiteral("^(/|[a-z]+://|[\\w.]+@)\\S*$"));
    if (Address.match(text).hasMatch())
        return false;
    QString rest = outsideBrackets(text);
    for (const QString& word : allowed)
        rest.replace(word, QStringLiteral(" "));
    return rest.contains(Latin);
}

// The allowed words, the longest first so that none eats part of a longer one.
QStringList sortedWords(QStringList words)
{
    words.removeAll(QString());
    std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return words;
}

// Names that no language changes, and the locale's names of days and months.
QStringList namesAndDates(const QList<QDate>& days)
{
    QStringList words{QStringLiteral("Chorewell"), QStringLiteral("CWL"), QStringLiteral("Vantrey Software")};
    const QLocale locale;
    for (int i = 1; i <= 12; ++i)
        words << locale.monthName(i) << locale.monthName(i, QLocale::ShortFormat) << locale.standaloneMonthName(i)
              << locale.standaloneMonthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i)
        words << locale.dayName(i) << locale.dayName(i, QLocale::ShortFormat) << locale.standaloneDayName(i)
              << locale.standaloneDayName(i, QLocale::NarrowFormat);
    for (const QDate& day : days)
        words << platform::language::longDate(day) << locale.toString(day, QLocale::ShortFormat)
              << locale.toString(day, platform::language::pickerFormat());
    words << locale.amText() << locale.pmText();
    return words;
}

} // namespace

// Chorewell under the pseudo-translation (every text bracketed, accented and a third longer): every window of CWL
// and Setup, their menus and messages, and the command line. A text with a Latin letter outside the brackets
// escaped translation; a control with less room than its text asks for does not fit a longer language. In Arabic
// the windows mirror and still fit. With CHOREWELL_SCREENSHOTS set to a folder, every window is saved there as a
// picture under the pseudo-translation, and the main screen and the past-due list in Arabic, German and Japanese.
class TestPseudoTranslation : public QObject, MainScreenFixture, setuptest::WizardTest {
    Q_OBJECT

private:
    QStringList m_allowed;
    QStringList m_found;

    // Records every text of the window that escaped translation and, when it is on show, every control that is cut.
    void check(QWidget& window, const QString& name)
    {
        QSet<QString> told; // each text once, where it shows first
        for (const Shown& shown : textsOf(window)) {
            if (escaped(shown.text, m_allowed) && !told.contains(shown.text)) {
                told.insert(shown.text);
                m_found << QStringLiteral("%1: %2: \"%3\"").arg(name, shown.where, shown.text);
            }
        }
        if (window.isVisible()) {
            for (const QString& cut : clipped(window))
                m_found << QStringLiteral("%1: clipped %2").arg(name, cut);
        }
    }

    // The message boxes shown so far; their caption is the program's name.
    void checkMessages(const QString& name)
    {
        for (const platform::MessageBox::Shown& box : platform::MessageBox::history()) {
            if (escaped(box.text, m_allowed) || box.title != platform::MessageBox::applicationTitle())
                m_found << QStringLiteral("%1: message \"%2\" (\"%3\")").arg(name, box.text, box.title);
        }
        platform::MessageBox::clearHistory();
    }

    // Says what was found, each on a line of its own (a failure's message would cut a long list short).
    bool nothingFound() const
    {
        for (const QString& found : m_found)
            qInfo().noquote() << found;
        return m_found.isEmpty();
    }

    // Shows a window made by open, checks it and unloads it.
    void showAndCheck(const QString& name, const std::function<QWidget*()>& open)
    {
        QWidget* window = open();
        QVERIFY2(window, qPrintable(name));
        QPointer<QWidget> guard(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        screenshot(*window, QStringLiteral("pseudo-") + name);
        check(*window, name);
        if (guard)
            delete guard.data();
    }

    static void screenshot(QWidget& window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("CHOREWELL_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        window.grab().save(QStringLiteral("%1/%2.png").arg(folder, name));
    }

    void addTasks()
    {
        add(1, QStringLiteral("Water the plants on the balcony"), m_today, StatusIncomplete,
            QStringLiteral("and in the kitchen"));
        add(2, QStringLiteral("Call the bank"), m_today, StatusSpecial);
        add(3, QStringLiteral("Pay the rent"), m_today.addDays(-40), StatusIncomplete);
        add(4, QStringLiteral("Bins"), m_today.addDays(-1), StatusSpecial);
    }

private slots:
    void initTestCase() { speak(QStringLiteral("en_US.UTF-8"), QStringLiteral("en_XA")); }

    void init()
    {
        setUpMainScreen();
        QVERIFY(setUpWizard());
        m_found.clear();
        m_allowed = sortedWords(namesAndDates({m_today, m_today.addDays(-40), m_today.addDays(-1)}) +
                                QStringList{QStringLiteral("Water the plants on the balcony"),
                                            QStringLiteral("and in the kitchen"), QStringLiteral("Call the bank"),
                                            QStringLiteral("Pay the rent"), QStringLiteral("Bins"), m_file->path(),
                                            m_file->folder(), m_dir->path()});
    }

    void cleanup()
    {
        tearDownWizard();
        tearDownMainScreen();
    }

    void cwlWindows()
    {
        platform::MessageBox::setApplicationTitle(QStringLiteral("CWL"));
        addTasks();
        frmMain& main = open();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        screenshot(main, QStringLiteral("pseudo-frmMain"));
        check(main, QStringLiteral("frmMain"));
        const struct {
            QString name;
            std::function<QWidget*()> open;
        } windows[] = {
            {QStringLiteral("frmPastDue"), [&]() -> QWidget* { return new frmPastDue(main.TaskConnection()); }},
            {QStringLiteral("frmNewTask"),
             [&]() -> QWidget* { return new frmNewTask(main.TaskConnection(), m_today, &main); }},
            {QStringLiteral("frmNewDueDate"),
             [&]() -> QWidget* { return new frmNewDueDate(main.TaskConnection(), &main); }},
            {QStringLiteral("frmRepeat"),
             [&]() -> QWidget* { return new taskcommands::frmRepeat(main.TaskConnection(), 1, &main); }},
            {QStringLiteral("frmFind"), [&]() -> QWidget* { return find::openFind(main); }},
            {QStringLiteral("frmSyncSettings"), [&]() -> QWidget* { return syncsettings::openSyncSettings(&main); }},
            {QStringLiteral("frmAbout"), [&]() -> QWidget* { return new help::frmAbout(&main); }},
        };
        for (const auto& window : windows)
            showAndCheck(window.name, window.open);

        // The notification area's window is never shown: its menu is what the user sees.
        frmSysTray tray;
        check(tray, QStringLiteral("frmSysTray"));

        // Help: every topic.
        auto* helpWindow = new help::frmHelp(&main);
        helpWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(helpWindow));
        auto* topics = helpWindow->findChild<QComboBox*>();
        QVERIFY(topics && topics->count() > 1);
        for (int topic = 0; topic < topics->count(); ++topic) {
            topics->setCurrentIndex(topic);
            emit topics->activated(topic);
            const QList<Shown> texts = textsOf(*helpWindow);
            for (const Shown& shown : texts) {
                if (escaped(shown.text, m_allowed))
                    m_found << QStringLiteral("frmHelp topic %1: %2: \"%3\"").arg(topic).arg(shown.where, shown.text);
            }
        }
        delete helpWindow;

        // Messages: a delete question, an empty title refused, the reminder of what is due.
        main.ShowTasks(1);
        main.mnuDeleteTask->trigger();
        main.ShowTasks(2);
        main.txtTitle->clear();
        main.cmdUpdate->click();
        QVERIFY(platform::MessageBox::history().size() >= 2);
        checkMessages(QStringLiteral("frmMain"));
        const QString reminder = reminders::reminderText({2, 3});
        if (escaped(reminder, m_allowed))
            m_found << QStringLiteral("reminder: \"%1\"").arg(reminder);

        QVERIFY(nothingFound());
    }

    void setupWindows()
    {
        setup::InstallerState& state = setup::InstallerState::instance();
        state.ProgramFilesFolder = m_dir->path();
        state.DesktopFolder = m_dir->path();
        state.ProgramsFolder = m_dir->path();
        QDir().mkpath(path(QStringLiteral("package/Support")));
        const struct {
            QString name;
            std::function<QWidget*()> open;
        } windows[] = {
            {QStringLiteral("frmLicense"), []() -> QWidget* { return new setup::frmLicense; }},
            {QStringLiteral("frmFirst"), []() -> QWidget* { return new setup::frmFirst; }},
            {QStringLiteral("frmSecond"), []() -> QWidget* { return new setup::frmSecond; }},
            {QStringLiteral("frmThird"), []() -> QWidget* { return new setup::frmThird; }},
            {QStringLiteral("frmMessage"), []() -> QWidget* { return new setup::frmMessage; }},
            {QStringLiteral("frmPromptADO"), []() -> QWidget* { return new setup::frmPromptADO; }},
            {QStringLiteral("frmTestADO"),
             []() -> QWidget* {
                 auto* test = new setup::frmTestADO;
                 test->Activated = true; // shown, but the check itself is not run
                 return test;
             }},
        };
        for (const auto& window : windows)
            showAndCheck(window.name, window.open);
        auto* owner = new setup::frmSecond;
        showAndCheck(QStringLiteral("frmBrowseFolders"),
                     [owner]() -> QWidget* { return new setup::frmBrowseFolders(owner); });
        delete owner;

        // The uninstaller's messages: no install log, and the closing one of a removal.
        uninstall::Uninstaller missing(m_dir->path(), path(QStringLiteral("data")), path(QStringLiteral("config")));
        const auto result = missing.run();
        if (escaped(result.message, m_allowed))
            m_found << QStringLiteral("uninstaller: \"%1\"").arg(result.message);
        checkMessages(QStringLiteral("uninstaller"));
        QVERIFY(nothingFound());
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
        QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")};
        QTest::newRow("bad day") << QStringList{QStringLiteral("add"), QStringLiteral("Bins"), QStringLiteral("--due"),
                                                QStringLiteral("someday")};
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QBuffer in, out, err;
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        cli::run(arguments, m_file->path(), in, out, err);
        const QString said = QString::fromUtf8(out.data() + err.data());
        QVERIFY(!said.isEmpty());
        // Command and option names, day words and what the user typed stay English.
        static const QRegularExpression Words(
            QStringLiteral("--?[a-z][a-z-]*|\\b(?:Chorewell|frobnicate|someday|Bins|[A-Z]+|add|list|show|done|"
                           "undone|special|delete|move|edit|skip|export|import|sync|help|today|tomorrow|yesterday|"
                           "monday|tuesday|wednesday|thursday|friday|saturday|sunday|mon|tue|wed|thu|fri|sat|sun|"
                           "next|last|every|day|days|week|weeks|month|months|year|years|weekday|on|in|json|ics|"
                           "yyyy|mm|dd|e\\.g\\.|N)\\b"));
        QString rest = said;
        rest.replace(Words, QStringLiteral(" "));
        if (escaped(rest, m_allowed))
            m_found << said;
        QVERIFY(nothingFound());
    }

    // Arabic: the windows mirror, and nothing overlaps or is cut; German and Japanese for the screenshots.
    void otherLanguages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("ar") << QStringLiteral("ar_EG.UTF-8");
        QTest::newRow("de") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("ja") << QStringLiteral("ja_JP.UTF-8");
    }

    void otherLanguages()
    {
        QFETCH(QString, lang);
        speak(lang);
        const bool arabic = lang.startsWith(QLatin1String("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        addTasks();
        frmMain& main = open();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.layoutDirection(), QGuiApplication::layoutDirection());
        frmPastDue list(main.TaskConnection());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QString language = lang.left(2);
        screenshot(main, QStringLiteral("mainscreen-") + language);
        screenshot(list, QStringLiteral("pastdue-") + language);
        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&list)}) {
            QStringList found = clipped(*window);
            // Controls side by side in one layout never overlap.
            const QList<QWidget*> controls = window->findChildren<QWidget*>();
            for (QWidget* a : controls) {
                for (QWidget* b : controls) {
                    if (a < b && a->parentWidget() == b->parentWidget() && a->isVisibleTo(window) &&
                        b->isVisibleTo(window) && !a->isWindow() && !b->isWindow() &&
                        a->geometry().intersects(b->geometry()))
                        found << QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName());
                }
            }
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
        }
        speak(QStringLiteral("en_US.UTF-8"), QStringLiteral("en_XA"));
    }
};

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
