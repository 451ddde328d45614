#include "setup/wizardpage.h"

#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"

#include <QWidget>

namespace setup {

void setUpWizardPage(QWidget* page, const QString& name)
{
    page->setObjectName(name);
    platform::FormRegistry::instance().add(page);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->setWindowTitle(QStringLiteral("Vantrey Installer"));
    page->setFixedSize(platform::twipsSize(5685, 4575));
    QFont bold = page->font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    page->setFont(bold);
}

} // namespace setup
