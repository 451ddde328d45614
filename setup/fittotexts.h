#pragma once

class QWidget;

namespace setup {

// Setup's windows are placed as designed, control by control. A text that needs more room than its designed
// place (a longer language, a larger font) gets it: a label or a wrapping option button wraps and grows
// downwards, a button or check box widens; what lies below or to the right moves along, and the frame and the
// window around it grow by as much (as they do for a text that reaches past their edge). In English, the language
// the windows were designed in, and wherever the texts fit, the window is left exactly as designed. Call it once
// the window's texts are set.
void fitToTexts(QWidget* window);

} // namespace setup
