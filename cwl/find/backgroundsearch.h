#pragma once

#include "cwl/find/taskindex.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace find {

// Reads the task file and searches it on a thread of its own, with a connection of its own, so neither the
// reading (a quarter of a second on a large file) nor the search holds up the window. Requests never queue
// up: the thread always takes the newest text, and an answer for a text the user has since changed is dropped.
// Answers arrive on the owner's thread, through its event loop.
class BackgroundSearch : public QObject {
    Q_OBJECT

public:
    struct Answer {
        // The tasks the matches point into; it stays as it is for as long as anyone holds it.
        std::shared_ptr<const TaskIndex> index;
        std::vector<int> matches;
        QString text;
    };

    using Found = std::function<void(Answer)>;
    // The file could not be read; the text is the full message.
    using Failed = std::function<void(const QString&)>;

    // Starts reading the file at once. The handlers run on the owner's thread.
    BackgroundSearch(const QString& databasePath, Found found, Failed failed, QObject* parent = nullptr);
    // Stops the thread, cutting a read short.
    ~BackgroundSearch() override;

    // Searches for text, in place of any search not yet answered.
    void search(const QString& text);
    // Reads the file again, then searches the latest text again.
    void reload();
    // A search asked for has not been answered yet.
    bool busy() const { return m_answered != m_asked; }

private:
    void run(const QString& databasePath);
    void post(quint64 serial, Answer answer);
    void postFailure(const QString& message);

    Found m_found;
    Failed m_failed;
    QThread* m_thread = nullptr;

    // The owner's side: the serial of the latest request and of the latest answer taken.
    quint64 m_asked = 0;
    quint64 m_answered = 0;

    // Shared with the thread, under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QString m_text;
    quint64 m_serial = 0;
    quint64 m_taken = 0;
    bool m_reload = false;
    bool m_stop = false;
};

} // namespace find
