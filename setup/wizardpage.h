#pragma once

#include <QString>

class QWidget;

namespace setup {

// What the welcome and options pages share: their name in the loaded-forms registry, unloading when closed,
// the installer's caption, the fixed page size and the page's bold font.
void setUpWizardPage(QWidget* page, const QString& name);

} // namespace setup
