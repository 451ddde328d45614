#include "cwl/pastdue/pastduerefresh.h"

#include "cwl/live/viewfollower.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/taskconnection.h"

#include <QScrollBar>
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
    const QList<QTreeWidgetItem*> selected = rows->selectedItems();
    const int selectedId = selected.isEmpty() ? 0 : selected.first()->data(0, Qt::UserRole).toInt();
    const int scrolled = rows->verticalScrollBar()->value();
    list.ShowPastDue();
    for (int i = 0; selectedId != 0 && i < rows->topLevelItemCount(); ++i) {
        if (rows->topLevelItem(i)->data(0, Qt::UserRole).toInt() == selectedId) {
            rows->setCurrentItem(rows->topLevelItem(i));
            break;
        }
    }
    rows->verticalScrollBar()->setValue(scrolled);
}
