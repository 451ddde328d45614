#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace store {
class TaskConnection;
}

namespace find {

// Every task of the file in memory, ready to be searched as the user types: the titles and descriptions are
// case-folded once into one UTF-8 buffer, so a search is one pass over it with no query to the file.
class TaskIndex {
public:
    struct Entry {
        int id = 0;
        QDate date;
        QString status;
        QString title;
        QString description;
        // Where the folded "title\ndescription" of this task lies in the buffer, in bytes.
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    // Reads every task again; the latest day first, a day's tasks in the order they were made. Gives false,
    // leaving the index as it was, when the reading thread is asked to stop midway.
    bool load(store::TaskConnection& db);

    // The entries (indices) whose title or description holds every word of text, whatever the letter case, in
    // the index's order. A text without words matches nothing. With among (entries in the index's order), only
    // those are looked at: the answer for an earlier text that this one narrows.
    std::vector<int> search(const QString& text, const std::vector<int>* among = nullptr) const;

    // Whether every task that later matches also matches earlier: each word of earlier lies within a word of
    // later (one more letter typed, one more word). Never for an earlier text without words.
    static bool narrows(const QString& earlier, const QString& later);

    // The words a search looks for: folded, split at white space, each once.
    static QStringList words(const QString& text);

    const Entry& entry(int index) const { return m_entries[size_t(index)]; }
    int size() const { return int(m_entries.size()); }

private:
    std::vector<Entry> m_entries;
    std::string m_folded;
};

} // namespace find
