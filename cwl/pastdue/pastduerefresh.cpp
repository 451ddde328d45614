/*
 * Rebuilds an open past-due list in place: the follower's two callbacks both call refreshPastDue,
 * which saves the selected ids, the current id and the scroll offset, calls ShowPastDue, then
 * restores them on the tasks still listed.
 */
#include "cwl/pastdue/pastduerefresh.h"

#include "cwl/live/viewfollower.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/taskconnection.h"

#include <QItemSelection>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

void followChanges(frmPastDue& list, store::TaskConnection& connection)
{
    new live::ViewFollower(
        &list, connection,
        {[&list]() { refreshPastDue(list); }, [&list](const QDate&, const QDate&) { refreshPastDue(list); }});
}

void refreshPastDue(frmPastDue& list)
{
    QTreeWidget* rows = list.lstTasks;
    // Every selected task that is still listed stays selected, the current one current.
    QSet<int> selected;
    for (const QTreeWidgetItem* row : rows->selectedItems())
        selected.insert(row->data(0, Qt::UserRole).toInt());
    // With no current row this is 0, which then matches only a row whose stored id is 0.
    const int currentId = rows->currentItem() ? rows->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    // Read before the rebuild; if the new list is shorter, setValue clamps the offset to the bar's
    // new maximum.
    const int scrolled = rows->verticalScrollBar()->value();
    list.ShowPastDue();
    if (!selected.isEmpty()) {
        QItemSelection kept;
        for (int i = 0; i < rows->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = rows->topLevelItem(i);
            const int id = row->data(0, Qt::UserRole).toInt();
            if (id == currentId)
                rows->selectionModel()->setCurrentIndex(rows->indexFromItem(row), QItemSelectionModel::NoUpdate);
            if (selected.contains(id)) {
                const QModelIndex index = rows->indexFromItem(row);
                kept.select(index, index);
            }
        }
        // ClearAndSelect drops whatever selection the rebuild left; NoUpdate above moved the
        // current row without selecting it.
        rows->selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    rows->verticalScrollBar()->setValue(scrolled);
}
