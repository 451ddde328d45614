/*
 * Resets the process-wide test hooks after a widget test. Every loaded form is deleted first, and
 * then each hook goes back to its real behaviour.
 */
#include "tests/support/seams.h"

#include "platform/core/clock.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/notifyicon.h"
#include "platform/gui/popupmenu.h"
#include "platform/gui/windowplace.h"

#include <QList>
#include <QPointer>
#include <QWidget>

void restoreSeams()
{
    // Unloading one window may unload others it owns; guarded pointers skip those.
    QList<QPointer<QWidget>> forms;
    for (QWidget* form : platform::FormRegistry::instance().loadedForms())
        forms.append(form);
    for (const QPointer<QWidget>& form : forms)
        delete form.data();

    // Passing an empty handler, factory or places file puts that hook back to the real behaviour
    // the header describes.
    platform::MessageBox::setAutoAnswer(false);
    platform::MessageBox::clearHistory();
    platform::NotifyIcon::setFactory({});
    platform::setPopUpMenuHandler({});
    platform::Clock::reset();
    platform::setWindowPlacesFile({});
}
