/*
 * Turns stored repeat rules into words, by task id for a whole list or for one task, and adds the
 * repeat mark to the titles the lists show.
 */
#include "cwl/taskcommands/repeatmarks.h"

#include "cwl/repeat/simplerule.h"
#include "cwl/store/repeatrules.h"

namespace taskcommands {

QHash<int, QString> repeatWords(store::TaskConnection& db, const QList<store::Task>& tasks)
{
    QHash<int, QString> words;
    // One look-up serves the whole list; a task with no rule has no entry here, so it gets no
    // words.
    const QHash<int, store::RepeatRule> rules = store::RepeatRules::ForTasks(db, tasks);
    for (auto rule = rules.cbegin(); rule != rules.cend(); ++rule)
        words.insert(rule.key(), repeat::describe(rule->rrule, rule->fromDone));
    return words;
}

QString repeatWords(store::TaskConnection& db, int id)
{
    const std::optional<store::RepeatRule> rule = store::RepeatRules::Get(db, id);
    // A task with no rule gives the empty text.
    return rule ? repeat::describe(rule->rrule, rule->fromDone) : QString();
}

QString listedTitle(const QString& title, bool repeats)
{
    // U+21BB CLOCKWISE OPEN CIRCLE ARROW: the common sign for "repeats".
    return repeats ? title + QStringLiteral("  \u21BB") : title;
}

} // namespace taskcommands
