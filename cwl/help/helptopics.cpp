/*
 * Builds the built-in help pages once, from English source strings marked for translation, and
 * turns a page into the text the help window shows. buildTopics collects each page's title and
 * paragraphs through topic(), and HelpTopics keeps the result in a function-local static, so the
 * list is built on first use and shared afterwards. HelpTopicTitle and HelpTopicText translate in
 * the "HelpTopics" context on every call, so the texts follow whatever translation is installed
 * when they are asked for. HelpTextFor finds a page by its upper-cased translated title; the help
 * window fills its list through HelpTopicTitle too, so a title picked there is found again in the
 * same language.
 */
#include "cwl/help/helptopics.h"

#include <QCoreApplication>

#include <initializer_list>

namespace help {

namespace {

// Topics keep their English source texts; they are translated where they are shown.
HelpTopic topic(const char* title, std::initializer_list<const char*> paragraphs)
{
    // The key is the English title upper-cased with QString::toUpper, so "Create A Task" gets the
    // key "CREATE A TASK". The literals are read as UTF-8, and the paragraph list starts empty and
    // is filled below.
    HelpTopic made{QString::fromUtf8(title), QString::fromUtf8(title).toUpper(), {}};
    // Paragraphs keep the order of the initializer list. An empty list gives a topic with no
    // paragraphs, whose shown text is then empty.
    for (const char* paragraph : paragraphs)
        made.paragraphs.append(QString::fromUtf8(paragraph));
    // Each call builds a new HelpTopic value, and buildTopics appends it to its list.
    return made;
}

// Looks the English source up in the "HelpTopics" context, the same context the QT_TRANSLATE_NOOP
// markers in buildTopics give every string. With no translation installed, or none for this
// string, QCoreApplication::translate hands back the source text, so the English shows.
QString translated(const QString& source)
{
    // translate takes the source as a byte string, so the QString goes back to UTF-8 here; it is
    // the same text that topic() read from the literal.
    return QCoreApplication::translate("HelpTopics", source.toUtf8().constData());
}

// The order of the appends is the order of the help window's list, and index 0, "The Main Screen",
// is the topic the window opens on. QT_TRANSLATE_NOOP only marks a literal for the translation
// tools and leaves it as it is; the literals split over several lines join into one string per
// paragraph, so each paragraph is one entry for the translators.
QList<HelpTopic> buildTopics()
{
    // Seventeen topics are appended below: seven older pages, then ten for newer features.
    QList<HelpTopic> topics;

    //: A help topic's title. Names in quotes in the help texts (menus, buttons) are the program's own texts:
    //: translate them as they are translated there.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "The Main Screen"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "The Main Screen has several components. Below is a list of the items you will find on "
                              "the main screen, with a short explanation of what each one is for and how to use it."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "The Task List -- The large white area on the left side of the main screen lists all of "
                "the tasks for one day. Every task is colour-coded by its status: a red icon marks a task "
                "that has not been completed yet, a green icon marks a completed task, and a yellow icon "
                "marks a task that has been marked as special and is not completed yet. Click a task to "
                "see its notes in the Details Frame. Right-click a task for more options, such as marking "
                "it complete or giving it a new date."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "The Date Dropdown -- This box controls which day's tasks are shown in the Task List. To "
                              "change the day, click the small down arrow at the right end of the box and pick a date "
                              "from the calendar that opens."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "The Navigation Buttons -- These buttons move through the days one day at a time. The "
                              "Previous Day button (the left arrow) goes back one day, the Next Day button (the right "
                              "arrow) goes forward one day, and the Today button (the button labelled 'T') brings you "
                              "back to today's tasks."),
            QT_TRANSLATE_NOOP("HelpTopics", "The Add New Button -- Use this button to create a new task."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "The Details Frame -- This section shows the title and the notes of the selected task. To "
                "change them, edit the title or the notes right there in the frame and then click the "
                "Update button."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "The Past Due Button -- This button is shown only when one or more tasks are past due and "
                "have not been marked complete. Click it to see a list of all of the tasks that are past "
                "their Task Date and not complete."),
        }));

    // A one-paragraph topic: HelpTopicText gives that paragraph alone, with no blank line before
    // or after it. HelpTextFor takes the first title that matches, so no two titles may be equal
    // once translated and upper-cased, or the later one's text could never be shown.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Create A Task"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "To create a new task, click the 'Add New' button on the main screen. A new window opens "
                              "and asks for the date by which the task should be completed, a title and a description. "
                              "Check the 'Mark As Special' option to give the task a yellow icon instead of a red one, "
                              "so that it stands out from your other tasks. When everything is entered, click the "
                              "'Save' button."),
        }));

    // Like every title, this one is matched without regard to letter case, so "changing a status"
    // would pick it as well.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Changing A Status"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "To mark a task as complete, or otherwise change the status, locate the task in the Task "
                              "List and right-click it. The pop-up menu that appears lets you mark the task as "
                              "complete, incomplete or special."),
        }));

    // Five paragraphs, so HelpTopicText puts four blank-line separators between them. For example,
    // "Due Today" and "Due Tomorrow" come out as separate blocks with one empty line between.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Changing A Date"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers "
                              "several ways of giving the task a new date."),
            QT_TRANSLATE_NOOP("HelpTopics", "Due Today -- Makes the task due today, whatever its date was before."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Due Tomorrow -- Makes the task due tomorrow, whatever its date was before."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Procrastinate -- Puts the task off by 1 to 7 days, counted from the task's own date "
                              "rather than from today. For example, if a task was due 3 days ago and you put it off by "
                              "1 day, it is still 2 days past due; putting it off by 3 days makes it due today."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Choose Due Date -- Opens a new window in which you pick the new date from a drop-down "
                              "calendar."),
        }));

    // Title and text are separate strings, so a translator may change the title without touching
    // the paragraph; the lookup works on the translated title.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "The Past Due Screen"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "When one or more tasks have past their due date without being completed, the red 'Past "
                              "Due' button is shown on the main screen. Click it to open the Past Due Screen, which "
                              "lists every task that is past due and not complete. Right-click a task in that list for "
                              "more options."),
        }));

    // One long paragraph: the help window wraps lines at its own width, so no paragraph carries
    // line breaks of its own.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Auto-Start Option"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "To enable or disable Auto-Start, click the 'Extras' menu on the main screen, and select "
                              "'Auto-Start Options'. You will be asked whether Chorewell should start automatically "
                              "when you log on to your desktop. Answer 'Yes' to enable Auto-Start: Chorewell puts a "
                              "start-up entry into your desktop's autostart folder and from then on starts every time "
                              "you log on. Answer 'No' to disable it: the entry is removed and Chorewell no longer "
                              "starts by itself."),
        }));

    // Seventh and last of the older pages; the topics after it describe newer features.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Hiding and Closing"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "When Chorewell is started, an icon will be placed in your system tray. On this system "
                              "that is the notification area of your desktop's panel, and the icon stays there until "
                              "Chorewell is shut down. Clicking the close button (X) in the title bar of the main "
                              "screen, or choosing 'Hide' from the 'File' menu, closes the main screen, but Chorewell "
                              "keeps running in the notification area. Double-click the tray icon to show the main "
                              "screen again (on desktops whose notification area passes on single clicks only, one "
                              "click is enough); on a desktop without a notification area, start Chorewell again to "
                              "bring the main screen back. To shut the program down completely, choose 'Quit' from the "
                              "'File' menu of the main screen, or right-click the tray icon and choose 'Quit'."),
        }));

    // Topics for what Chorewell does beyond the seven pages above.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Saving Your Changes"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Whatever you type into the Details Frame is kept. Press Enter in the Title box or click "
                              "Update to save it at once. When you leave the task without doing so (another task, "
                              "another day, Hide, Quit, or a command on another task), Chorewell saves it for you."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "Every task needs a title: an empty title is not saved, Chorewell says so and the text you "
                "typed stays in the box. When no task is selected, the Details Frame is greyed out."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "A change saved this way can be taken back like any other with Undo (Ctrl+Z)."),
        }));
    // Three paragraphs, so the shown text has two separators. Each paragraph is translated on its
    // own in HelpTopicText.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Working With Many Tasks"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "In the Task List and in the Past Due Screen you can select several tasks at once: hold "
                              "Shift and click (or press the arrow keys) to select a range, hold Ctrl and click to add "
                              "or remove one task, or press Ctrl+A to select them all."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "The commands of the right-click menu then act on every selected task: mark them, delete "
                              "them (Chorewell asks once for all of them), or give them a new date. Such a command is "
                              "one step for Undo."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "After a command the next task in the list is selected, so pressing Space again and again "
                "marks one task after the other."),
        }));
    // Four paragraphs; the apostrophes inside the double-quoted literals need no escaping, and
    // they are part of the text the translators see.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Repeating Tasks"),
        {
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "A chore that comes back, such as putting the bins out every Wednesday, needs to be entered "
                "only once. Right-click the task and choose 'Repeat...' (or choose under 'Repeat' when you "
                "create it): every so many days, weeks, months or years, on chosen weekdays, on a day of "
                "the month or, say, on its last Friday, or every weekday; ending never, after a number of "
                "times, or on a day. A repeating task shows a circling arrow after its title, and the "
                "Details Frame says how it repeats."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "Counted from the due day, the task keeps a fixed schedule. Counted from when it is done, "
                "the next time is that many days (or weeks, months, years) after the day you complete it: "
                "'water the plants 3 days after I last did'."),
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "When you mark a repeating task complete, it stays complete on its own day and comes back, "
                "open, on its next day. Times that passed while it was not done are not piled up: it comes "
                "back on the first day of its schedule after today. 'Skip This Time' moves it on to that "
                "day without completing it. Each of these is one step for Undo."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Repeating tasks keep their schedule in exported files and on your sync server, and "
                              "schedules made in other programs come with their tasks. When a schedule has more to it "
                              "than the 'Repeat' window can show, the window shows it in words and leaves it as it is "
                              "until you choose another."),
        }));
    // Paragraphs are translated one by one, so an untranslated paragraph shows in English between
    // translated ones.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Undo and Redo"),
        {
            QT_TRANSLATE_NOOP(
                "HelpTopics",
                "Every change to your tasks can be taken back: choose 'Undo' from the 'Edit' menu or press "
                "Ctrl+Z. 'Redo' (Ctrl+Shift+Z or Ctrl+Y) makes the change again. The menu item names the "
                "change it will undo, for example 'Undo Mark Complete'."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "The main screen, the Past Due Screen and the Find window share one history. When a task "
                              "has been changed elsewhere since (by another program, or by a sync), that step is not "
                              "undone over the newer change; Chorewell tells you so instead."),
        }));
    // The accented letter in this literal is kept because topic() reads the source as UTF-8.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Finding Tasks"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Choose 'Find Tasks...' from the 'Extras' menu or press Ctrl+F to search the tasks of "
                              "every day. The list shows every task whose title or description contains the words you "
                              "type, as you type; letter case and accents do not matter, so 'cafe' also finds 'Café'."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Double-click a task in the list, or select it and press Enter, to show it on the main "
                              "screen on its own day."),
        }));
    // Two paragraphs, one blank line between them in the shown text.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "Using the Keyboard"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Everything in Chorewell can be done without a mouse. On the main screen: Ctrl+N adds a "
                              "task, Space marks the selected task complete (or incomplete again), Delete deletes it, "
                              "the Menu key or Shift+F10 opens its menu, Alt+Left and Alt+Right go to the previous and "
                              "the next day, Alt+Home goes to today."),
            QT_TRANSLATE_NOOP("HelpTopics",
                              "Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes, Ctrl+F finds tasks, F1 shows this help, "
                              "F10 opens the menus, Escape hides the main screen and Ctrl+Q quits. Escape also closes "
                              "this help window and the dialogs."),
        }));
    // A single-paragraph topic built with the same topic() helper; only the line layout differs
    // from the appends above.
    topics.append(
        topic(QT_TRANSLATE_NOOP("HelpTopics", "Export and Import"),
              {
                  QT_TRANSLATE_NOOP(
                      "HelpTopics",
                      "'Export Tasks...' in the 'Extras' menu writes all of your tasks into an iCalendar file "
                      "(.ics), which calendar and to-do programs can read. 'Import Tasks...' reads such a file: "
                      "tasks that came from Chorewell are updated, the others are added. An import is one step "
                      "for Undo."),
              }));
    // Two paragraphs; the escaped or quoted names inside them are plain text for the translators.
    topics.append(
        topic(QT_TRANSLATE_NOOP("HelpTopics", "Sync"),
              {
                  QT_TRANSLATE_NOOP(
                      "HelpTopics",
                      "Chorewell can keep your tasks in step with a CalDAV server (Nextcloud, Radicale, Fastmail, "
                      "iCloud and others). Choose 'Sync Settings...' from the 'Extras' menu and enter the "
                      "server's address, your user name and your password; Chorewell finds your task lists "
                      "there. The password is kept in your desktop's password store, never in a file."),
                  QT_TRANSLATE_NOOP(
                      "HelpTopics",
                      "Chorewell then syncs shortly after it starts, every 15 minutes (or as you set it), a few "
                      "seconds after each change, and whenever you choose 'Sync Now'."),
              }));
    // Another single-paragraph topic; its text is that paragraph alone.
    topics.append(
        topic(QT_TRANSLATE_NOOP("HelpTopics", "Reminders"),
              {
                  QT_TRANSLATE_NOOP(
                      "HelpTopics",
                      "With 'Remind Me Of Due Tasks' ticked in the 'Extras' menu, Chorewell tells you once a day, "
                      "through your desktop's notifications, which tasks are due and past due. The "
                      "notification's 'Show Tasks' button opens the main screen."),
              }));
    // The escaped double quotes show as plain double quotes in the help text.
    topics.append(topic(
        QT_TRANSLATE_NOOP("HelpTopics", "The Command Line"),
        {
            QT_TRANSLATE_NOOP("HelpTopics",
                              "From a terminal, the command Chorewell works on the same tasks: for example "
                              "'Chorewell add \"Water the plants\" --due tomorrow', 'Chorewell list', 'Chorewell done "
                              "12', 'Chorewell export tasks.ics' and 'Chorewell sync'. 'Chorewell --help' lists every "
                              "command, and 'man Chorewell' explains them."),
        }));

    // The list is handed to the static in HelpTopics and never rebuilt.
    return topics;
}

} // namespace

// The function-local static is initialised on the first call (the language makes that
// initialisation thread-safe), and every later call returns the same list. The reference stays
// valid until the program ends.
const QList<HelpTopic>& HelpTopics()
{
    // buildTopics only runs here, once.
    static const QList<HelpTopic> topics = buildTopics();
    return topics;
}

// Not cached: each call translates again, so the result follows the translation installed at the
// time of the call.
QString HelpTopicTitle(const HelpTopic& topic)
{
    // With no translation, this is the English title as written in buildTopics.
    return translated(topic.title);
}

// Each paragraph is translated separately and then joined with two CR/LF pairs. Paragraphs A, B
// and C give "A\r\n\r\nB\r\n\r\nC"; one paragraph gives just itself; none gives the empty text.
// frmHelp turns each CR/LF pair into "\n" before showing.
QString HelpTopicText(const HelpTopic& topic)
{
    QStringList shown;
    for (const QString& paragraph : topic.paragraphs)
        shown.append(translated(paragraph));
    // Two CR/LF pairs make one empty line between paragraphs, with nothing before the first or
    // after the last.
    return shown.join(QStringLiteral("\r\n\r\n"));
}

// Compares against translated titles, so the choice must be in the language of the list.
// Upper-casing both sides ignores letter case: the choice "create a task" becomes "CREATE A TASK"
// and matches the second topic.
QString HelpTextFor(const QString& choice)
{
    // The choice is one of the titles the list shows, in the user's language.
    const QString key = choice.toUpper();
    // A straight search in list order that translates each title again on every call. It stops at
    // the first match, so an earlier title wins over a later one that upper-cases to the same
    // text.
    for (const HelpTopic& topic : HelpTopics()) {
        // The stored key is not used here; the comparison is on the title as shown, so it works in
        // any language.
        if (HelpTopicTitle(topic).toUpper() == key)
            return HelpTopicText(topic);
    }
    // No match gives the empty text, which the help window shows as an empty text area.
    return {};
}

} // namespace help
