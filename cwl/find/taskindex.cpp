#include "cwl/find/taskindex.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"

#include <QRegularExpression>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <string_view>
#include <utility>

namespace find {

namespace {

// Ends each task's text in the buffer; a search word never holds it, so no match runs from one task into the next.
constexpr char Boundary = '\0';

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
    // UTF-8 rather than the tasks' own UTF-16: half the bytes to scan for the mostly Latin texts of a to-do list,
    // and a word's bytes can only match where its letters begin.
    std::string folded;
    for (Entry& entry : entries) {
        entry.begin = qsizetype(folded.size());
        folded += searchForm(entry.title).toStdString();
        folded += '\n';
        folded += searchForm(entry.description).toStdString();
        entry.end = qsizetype(folded.size());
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

bool TaskIndex::narrows(const QString& earlier, const QString& later)
{
    const QStringList before = words(earlier);
    const QStringList after = words(later);
    return !before.isEmpty() && std::all_of(before.cbegin(), before.cend(), [&after](const QString& word) {
        return std::any_of(after.cbegin(), after.cend(),
                           [&word](const QString& longer) { return longer.contains(word); });
    });
}

std::vector<int> TaskIndex::search(const QString& text, const std::vector<int>* among) const
{
    std::vector<int> found;
    QStringList wanted = words(text);
    if (wanted.isEmpty() || m_entries.empty())
        return found;
    // The longest word drives the scan (it matches least often); the others are checked in each task it finds.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    std::vector<std::string> bytes;
    for (const QString& word : std::as_const(wanted))
        bytes.push_back(word.toStdString());
    const std::string_view buffer(m_folded);
    const auto holdsAll = [&buffer, &bytes](const Entry& entry, std::size_t skip) {
        const std::string_view taskText = buffer.substr(std::size_t(entry.begin), std::size_t(entry.end - entry.begin));
        return std::all_of(bytes.cbegin() + qsizetype(skip), bytes.cend(), [taskText](const std::string& word) {
            return taskText.find(word) != std::string_view::npos;
        });
    };

    if (among) {
        for (int index : *among) {
            if (holdsAll(m_entries[std::size_t(index)], 0))
                found.push_back(index);
        }
        return found;
    }

    std::size_t from = 0;
    auto next = m_entries.begin();
    while (true) {
        const std::size_t at = buffer.find(bytes.front(), from);
        if (at == std::string_view::npos)
            break;
        // The task holding the hit: entries lie in the buffer in order, and hits only move forward.
        next = std::partition_point(next, m_entries.end(), [at](const Entry& e) { return std::size_t(e.end) <= at; });
        if (next == m_entries.end())
            break;
        if (holdsAll(*next, 1))
            found.push_back(int(next - m_entries.begin()));
        from = std::size_t(next->end) + 1;
        ++next;
    }
    return found;
}

} // namespace find
