#include "cwl/find/findresultsmodel.h"

#include "cwl/resources/icons.h"
#include "cwl/resources/statuswords.h"
#include "cwl/store/task.h"

#include <QLocale>

namespace find {

namespace {

int iconSlot(const QString& status)
{
    if (status == store::StatusComplete)
        return 1;
    if (status == store::StatusSpecial)
        return 2;
    return 0;
}

} // namespace

FindResultsModel::FindResultsModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Drawn once: the view asks for an icon on every paint of every row.
    m_icons[0] = resources::statusIcon(store::StatusIncomplete);
    m_icons[1] = resources::statusIcon(store::StatusComplete);
    m_icons[2] = resources::statusIcon(store::StatusSpecial);
}

void FindResultsModel::setResults(std::shared_ptr<const TaskIndex> index, std::vector<int> matches, const QDate& today)
{
    beginResetModel();
    m_index = std::move(index);
    m_matches = std::move(matches);
    m_today = today;
    endResetModel();
}

int FindResultsModel::taskId(int row) const
{
    return row >= 0 && row < rowCount() ? entryAt(row).id : 0;
}

QDate FindResultsModel::taskDate(int row) const
{
    return row >= 0 && row < rowCount() ? entryAt(row).date : QDate();
}

int FindResultsModel::rowOf(int taskId) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (entryAt(row).id == taskId)
            return row;
    return -1;
}

int FindResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_index ? 0 : int(m_matches.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FindResultsModel::daysLate(const TaskIndex::Entry& entry) const
{
    if (!entry.date.isValid() || entry.date >= m_today || entry.status == store::StatusComplete)
        return {};
    return QString::number(entry.date.daysTo(m_today));
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TaskIndex::Entry& entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Title:
            return entry.title;
        case DueDate:
            return QLocale().toString(entry.date, QLocale::ShortFormat);
        case DaysLate:
            return daysLate(entry);
        case Description:
            // One line in the list, however many the description has.
            return QString(entry.description).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == Title)
            return m_icons[iconSlot(entry.status)];
        break;
    case Qt::AccessibleTextRole:
        if (index.column() == Title)
            return resources::spokenTask(entry.title, entry.status);
        if (index.column() == DaysLate) {
            const QString late = daysLate(entry);
            //: What a screen reader says in the days-late column for a task that is not overdue.
            return late.isEmpty() ? tr("not late") : late;
        }
        break;
    case Qt::ToolTipRole:
        if (index.column() == Description)
            return entry.description;
        break;
    default:
        break;
    }
    return {};
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Title:
        //: Column heading of the found tasks.
        return tr("Title");
    case DueDate:
        //: Column heading of the found tasks.
        return tr("Due Date");
    case DaysLate:
        //: Column heading of the found tasks: how many days each task is overdue.
        return tr("Days Late");
    case Description:
        //: Column heading of the found tasks.
        return tr("Description");
    }
    return {};
}

} // namespace find
