/*
 * Gives a wizard page its shared setup: its name and entry in the loaded-forms registry, deletion
 * on close, the translated caption, a fixed size given in twips, and a bold 8.25-point font.
 */
#include "setup/wizardpage.h"

#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"

#include <QCoreApplication>
#include <QWidget>

namespace setup {

void setUpWizardPage(QWidget* page, const QString& name)
{
    page->setObjectName(name);
    platform::FormRegistry::instance().add(page);
    page->setAttribute(Qt::WA_DeleteOnClose);
    //: Vantrey is the maker's name.
    page->setWindowTitle(QCoreApplication::translate("SetupWizard", "Vantrey Installer"));
    page->setFixedSize(platform::twipsSize(5685, 4575));
    // Copies the page's present font so that only its weight and size change.
    QFont bold = page->font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    page->setFont(bold);
}

} // namespace setup
