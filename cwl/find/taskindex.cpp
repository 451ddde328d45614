#include "cwl/find/taskindex.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"

#include <QRegularExpression>
#include <QStringMatcher>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace find {

namespace {

// Ends each task's text in the buffer; a search word never holds it, so no match runs from one task into the next.
constexpr QChar Boundary = QChar(0);

// The form a text is searched in: case folded, and accents taken off (the letter and its marks split apart, the
// marks dropped), so "cafe" finds "Café" and "CAFÉ".
QString searchForm(const QString& text)
{
    QString folded = text.toCaseFolded();
    if (std::all_of(folded.cbegin(), folded.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return folded;
    folded = folded.normalized(QString::NormalizationForm_KD);
    folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return folded;
}

} // namespace

bool TaskIndex::load(store::TaskConnection& db)
{
    std::vector<Entry> entries;
    int row = 0;
    const bool read = store::AppFunctions::ForEachTask(db, [&](const store::Task& task) {
        // A window closed while a large file is read need not wait for the rest of it.
        if (++row % 4096 == 0 && QThread::currentThread()->isInterruptionRequested())
            return false;
        Entry entry;
        entry.id = task.id;
        entry.date = task.date;
        entry.status = task.status.toUpper();
        entry.title = task.title;
        entry.description = task.description;
        entries.push_back(std::move(entry));
        return true;
    });
    if (!read)
        return false;

    // The latest day first, a day's tasks in the order they were made.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.date != b.date ? a.date > b.date : a.id < b.id; });
    QString folded;
    for (Entry& entry : entries) {
        entry.begin = folded.size();
        folded += searchForm(entry.title);
        folded += QLatin1Char('\n');
        folded += searchForm(entry.description);
        entry.end = folded.size();
        folded += Boundary;
    }
    m_entries = std::move(entries);
    m_folded = std::move(folded);
    return true;
}

QStringList TaskIndex::words(const QString& text)
{
    QStringList words = searchForm(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

std::vector<int> TaskIndex::search(const QString& text) const
{
    std::vector<int> found;
    QStringList wanted = words(text);
    if (wanted.isEmpty() || m_entries.empty())
        return found;
    // The longest word drives the scan (it matches least often); the others are checked in each task it finds.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QStringMatcher scanner(wanted.first(), Qt::CaseSensitive);
    const QStringView buffer(m_folded);

    qsizetype from = 0;
    auto next = m_entries.begin();
    while (true) {
        const qsizetype at = scanner.indexIn(buffer, from);
        if (at < 0)
            break;
        // The task holding the hit: entries lie in the buffer in order, and hits only move forward.
        next = std::partition_point(next, m_entries.end(), [at](const Entry& e) { return e.end <= at; });
        if (next == m_entries.end())
            break;
        const QStringView taskText = buffer.sliced(next->begin, next->end - next->begin);
        const bool all = std::all_of(wanted.cbegin() + 1, wanted.cend(),
                                     [taskText](const QString& word) { return taskText.contains(word); });
        if (all)
            found.push_back(int(next - m_entries.begin()));
        from = next->end + 1;
        ++next;
    }
    return found;
}

} // namespace find
