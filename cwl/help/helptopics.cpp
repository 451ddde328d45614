#include "cwl/help/helptopics.h"

namespace help {

namespace {

HelpTopic topic(const QString& title, const QStringList& paragraphs)
{
    return {title, title.toUpper(), paragraphs};
}

QList<HelpTopic> buildTopics()
{
    QList<HelpTopic> topics;

    topics.append(topic(
        QStringLiteral("The Main Screen"),
        {
            QStringLiteral("The Main Screen has several components. Below is a list of the items you will find on "
                           "the main screen, with a short explanation of what each one is for and how to use it."),
            QStringLiteral("The Task List -- The large white area on the left side of the main screen lists all of "
                           "the tasks for one day. Every task is colour-coded by its status: a red icon marks a task "
                           "that has not been completed yet, a green icon marks a completed task, and a yellow icon "
                           "marks a task that has been marked as special and is not completed yet. Click a task to "
                           "see its notes in the Details Frame. Right-click a task for more options, such as marking "
                           "it complete or giving it a new date."),
            QStringLiteral("The Date Dropdown -- This box controls which day's tasks are shown in the Task List. To "
                           "change the day, click the small down arrow at the right end of the box and pick a date "
                           "from the calendar that opens."),
            QStringLiteral("The Navigation Buttons -- These buttons move through the days one day at a time. The "
                           "Previous Day button (the left arrow) goes back one day, the Next Day button (the right "
                           "arrow) goes forward one day, and the Today button (the button labelled 'T') brings you "
                           "back to today's tasks."),
            QStringLiteral("The Add New Button -- Use this button to create a new task."),
            QStringLiteral("The Details Frame -- This section shows the title and the notes of the selected task. To "
                           "change them, edit the title or the notes right there in the frame and then click the "
                           "Update button."),
            QStringLiteral("The Past Due Button -- This button is shown only when one or more tasks are past due and "
                           "have not been marked complete. Click it to see a list of all of the tasks that are past "
                           "their Task Date and not complete."),
        }));

    topics.append(topic(
        QStringLiteral("Create A Task"),
        {
            QStringLiteral("To create a new task, click the 'Add New' button on the main screen. A new window opens "
                           "and asks for the date by which the task should be completed, a title and a description. "
                           "Check the 'Mark As Special' option to give the task a yellow icon instead of a red one, "
                           "so that it stands out from your other tasks. When everything is entered, click the "
                           "'Save' button."),
        }));

    topics.append(topic(
        QStringLiteral("Changing A Status"),
        {
            QStringLiteral("To mark a task as complete, or otherwise change the status, locate the task in the Task "
                           "List and right-click it. The pop-up menu that appears lets you mark the task as "
                           "complete, incomplete or special."),
        }));

    topics.append(topic(
        QStringLiteral("Changing A Date"),
        {
            QStringLiteral("Locate the task in the Task List, and Right-Click it. A pop-up menu appears that offers "
                           "several ways of giving the task a new date."),
            QStringLiteral("Due Today -- Makes the task due today, whatever its date was before."),
            QStringLiteral("Due Tomorrow -- Makes the task due tomorrow, whatever its date was before."),
            QStringLiteral("Procrastinate -- Puts the task off by 1 to 7 days, counted from the task's own date "
                           "rather than from today. For example, if a task was due 3 days ago and you put it off by "
                           "1 day, it is still 2 days past due; putting it off by 3 days makes it due today."),
            QStringLiteral("Choose Due Date -- Opens a new window in which you pick the new date from a drop-down "
                           "calendar."),
        }));

    topics.append(topic(
        QStringLiteral("The Past Due Screen"),
        {
            QStringLiteral("When one or more tasks have past their due date without being completed, the red 'Past "
                           "Due' button is shown on the main screen. Click it to open the Past Due Screen, which "
                           "lists every task that is past due and not complete. Right-click a task in that list for "
                           "more options."),
        }));

    topics.append(topic(
        QStringLiteral("Auto-Start Option"),
        {
            QStringLiteral("To enable or disable Auto-Start, click the 'Extras' menu on the main screen, and select "
                           "'Auto-Start Options'. You will be asked whether Chorewell should start automatically "
                           "when you log on to your desktop. Answer 'Yes' to enable Auto-Start: Chorewell puts a "
                           "start-up entry into your desktop's autostart folder and from then on starts every time "
                           "you log on. Answer 'No' to disable it: the entry is removed and Chorewell no longer "
                           "starts by itself."),
        }));

    topics.append(topic(
        QStringLiteral("Hiding and Closing"),
        {
            QStringLiteral("When Chorewell is started, an icon will be placed in your system tray. On this system "
                           "that is the notification area of your desktop's panel, and the icon stays there until "
                           "Chorewell is shut down. Clicking the close button (X) in the title bar of the main "
                           "screen, or choosing 'Hide' from the 'File' menu, closes the main screen, but Chorewell "
                           "keeps running in the notification area. Double-click the tray icon to show the main "
                           "screen again (on desktops whose notification area passes on single clicks only, one "
                           "click is enough); on a desktop without a notification area, start Chorewell again to "
                           "bring the main screen back. To shut the program down completely, choose 'Quit' from the "
                           "'File' menu of the main screen, or right-click the tray icon and choose 'Quit'."),
        }));

    return topics;
}

} // namespace

const QList<HelpTopic>& HelpTopics()
{
    static const QList<HelpTopic> topics = buildTopics();
    return topics;
}

QString HelpTopicText(const HelpTopic& topic)
{
    return topic.paragraphs.join(QStringLiteral("\r\n\r\n"));
}

QString HelpTextFor(const QString& choice)
{
    const QString key = choice.toUpper();
    for (const HelpTopic& topic : HelpTopics()) {
        if (topic.key == key)
            return HelpTopicText(topic);
    }
    return {};
}

} // namespace help
