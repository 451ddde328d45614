#pragma once

#include "cwl/find/taskindex.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <memory>
#include <vector>

namespace find {

// The tasks a search found, one row each: the title with its status icon, the day, the days late (for a task
// past due and not complete) and the description. Rows are made only as the view asks for them, so ten thousand
// matches cost no more to show than one screenful.
class FindResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Title, DueDate, DaysLate, Description, ColumnCount };

    explicit FindResultsModel(QObject* parent = nullptr);

    // Shows the matches (indices into index, which the model keeps); today counts the days late.
    void setResults(std::shared_ptr<const TaskIndex> index, std::vector<int> matches, const QDate& today);

    int taskId(int row) const;
    QDate taskDate(int row) const;
    // The row of the task, or -1.
    int rowOf(int taskId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TaskIndex::Entry& entryAt(int row) const { return m_index->entry(m_matches[size_t(row)]); }
    QString daysLate(const TaskIndex::Entry& entry) const;

    std::shared_ptr<const TaskIndex> m_index;
    std::vector<int> m_matches;
    QDate m_today;
    QIcon m_icons[3];
};

} // namespace find
