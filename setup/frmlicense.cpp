/*
 * Shows the licence agreement as a full-screen page and lets the user go on only after accepting
 * it. The constructor lays out the controls by twips, then Form_Load loads the agreement text.
 * fitToScreen sizes the window to the screen minus its frame, and it runs again from showEvent and
 * moveEvent because the frame's size is known late. Form_Resize then pins the text, check box and
 * buttons to the right and bottom edges on every resize. Ticking the box reveals Continue, which
 * opens the welcome page and closes this one; Cancel only closes it.
 */
#include "setup/frmlicense.h"

#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"
#include "setup/frmfirst.h"
#include "setup/wrappingradiobutton.h"

#include <QCheckBox>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace setup {

using platform::pixelsToTwips;
using platform::twipsPoint;
using platform::twipsSize;
using platform::twipsToPixels;

namespace {

const QString ProductName = QStringLiteral("Chorewell");
const QString Maker = QStringLiteral("Vantrey Software");

// Works on a copy of the base font, so each control gets its own bold size and the page's font is
// left alone.
QFont boldFont(const QFont& base, qreal points)
{
    QFont font = base;
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// Places a control by twips.
void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(QRect(twipsPoint(left, top), twipsSize(width, height)));
}

} // namespace

frmLicense::frmLicense(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLicense"));
    platform::FormRegistry::instance().add(this);
    // Closing by either button deletes the page, so the destructor runs as soon as Continue or
    // Cancel closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("End-User License"));
    resize(twipsSize(10275, 9045));

    lblTop = new QLabel(tr("Please read the License Agreement before continuing..."), this);
    lblTop->setObjectName(QStringLiteral("lblTop"));
    lblTop->setAlignment(Qt::AlignCenter);
    lblTop->setFont(boldFont(font(), 12));
    place(lblTop, 120, 120, 10095, 375);

    txtLicense = new QPlainTextEdit(this);
    txtLicense->setObjectName(QStringLiteral("txtLicense"));
    txtLicense->setReadOnly(true);
    // Read-only, but the keys still move through the text.
    txtLicense->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLicense->setFont(boldFont(font(), 9.75));
    place(txtLicense, 120, 600, 9615, 5895);

    // The coloured band behind the acceptance box reaches a little further left than the box itself.
    QPalette band = palette();
    band.setColor(QPalette::Window, band.color(QPalette::ToolTipBase));
    band.setColor(QPalette::Button, band.color(QPalette::ToolTipBase));
    band.setColor(QPalette::WindowText, band.color(QPalette::ToolTipText));
    band.setColor(QPalette::ButtonText, band.color(QPalette::ToolTipText));
    lblCheckLeft = new QLabel(this);
    lblCheckLeft->setObjectName(QStringLiteral("lblCheckLeft"));
    lblCheckLeft->setAutoFillBackground(true);
    lblCheckLeft->setPalette(band);
    place(lblCheckLeft, 4200, 7800, 375, 495);

    chkAccept = new QCheckBox(tr("I have read and accept all parts of the license agreement."), this);
    chkAccept->setObjectName(QStringLiteral("chkAccept"));
    chkAccept->setAutoFillBackground(true);
    chkAccept->setPalette(band);
    chkAccept->setFont(boldFont(font(), 8.25));
    place(chkAccept, 4560, 7800, 5535, 495);
    widenToFit(chkAccept);

    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(cmdCancel, 7080, 8400, 1335, 375);

    cmdContinue = new QPushButton(tr("Continue >"), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    place(cmdContinue, 8640, 8400, 1335, 375);
    // Stays hidden until the acceptance box is ticked; chkAccept_Click shows it and hides it
    // again.
    cmdContinue->hide();

    // clicked fires for the user's clicks and key toggles but not for setChecked, so changing the
    // box from code neither shows nor hides Continue.
    connect(chkAccept, &QCheckBox::clicked, this, &frmLicense::chkAccept_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmLicense::cmdContinue_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLicense::cmdCancel_Click);

    Form_Load();
}

frmLicense::~frmLicense()
{
    // Unload.
    txtLicense->clear();
}

void frmLicense::Form_Load()
{
    // A failure while loading is logged, and the page still opens with whatever was set up before
    // the failure.
    try {
        setCursor(Qt::WaitCursor);
        // Starts at the top-left corner; fitToScreen repeats the move once the frame is known.
        move(0, 0);
        fitToScreen();
        txtLicense->setPlainText(agreementText());
        unsetCursor();
    } catch (const std::exception& error) {
        qWarning() << "Setup: the licence page did not load fully:" << error.what();
    }
}

void frmLicense::fitToScreen()
{
    // The page, frame and all, covers the screen but a sliver at the bottom. The frame's size is known only
    // once the window is on screen, so this runs again when it shows and when the frame arrives.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Example: with a frame that adds 16 by 39 pixels, a 1920x1080 screen gives an inner size of
    // 1904 by 1041, less the pixels of 20 twips in height.
    const QRect area = screen->geometry();
    const QSize frame = frameGeometry().size() - size();
    const QSize wanted = QSize(area.width(), area.height() - twipsToPixels(20)) - frame;
    // The size is set only when it differs, so repeated calls raise no needless resize events;
    // setFixedSize also stops the user from resizing.
    if (size() != wanted || minimumSize() != wanted)
        setFixedSize(wanted);
    // Checks the frame's corner, not the client area's, so the title bar sits at the screen's top
    // edge.
    if (frameGeometry().topLeft() != QPoint(0, 0))
        move(0, 0);
    // Called directly because setFixedSize is skipped when the size already matches, and then no
    // resize event would lay out the controls.
    Form_Resize();
}

void frmLicense::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitToScreen();
}

void frmLicense::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // m_frame starts as an invalid QSize, so the first move while visible always re-fits. Later
    // moves re-fit only when the frame's size has changed, which also stops fitToScreen's own move
    // from looping back here.
    if (isVisible() && frameGeometry().size() - size() != m_frame) {
        m_frame = frameGeometry().size() - size();
        fitToScreen();
    }
}

void frmLicense::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmLicense::Form_Resize()
{
    // The rules work on the window's outer size in twips; controls keep their designed left edges otherwise.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const int W = pixelsToTwips(outer.width());
    const int H = pixelsToTwips(outer.height());
    const auto twips = [](int pixels) { return pixelsToTwips(pixels); };
    const auto px = [](int tw) { return twipsToPixels(tw); };

    // Example, before pixel rounding, with W 10275 and H 9045: the text box becomes 9775 by 6545
    // and, starting at top 600, ends at 7145. The check box moves to top 7245 and, if 5535 wide,
    // to left 4240.
    lblTop->resize(px(W - 100), lblTop->height());
    txtLicense->resize(px(W - 500), px(H - 2500));
    const int textBottom = twips(txtLicense->y()) + twips(txtLicense->height());
    const int checkWidth = twips(chkAccept->width());
    chkAccept->move(px(W - checkWidth - 500), px(textBottom + 100));
    const int checkBottom = twips(chkAccept->y()) + twips(chkAccept->height());
    // Continuing the example: a check box bottom of 7740 puts Continue at top 7790 and left 10275
    // − 500 − 1335 = 8440. Cancel then sits at left 8440 − 1335 − 200 = 6905 on the same top.
    cmdContinue->move(px(W - 500 - twips(cmdContinue->width())), px(checkBottom + 50));
    cmdCancel->move(px(twips(cmdContinue->x()) - twips(cmdCancel->width()) - 200), cmdContinue->y());
    // The band is moved to touch the check box's left edge and take its height, so the two read as
    // one strip wherever the box goes.
    lblCheckLeft->setGeometry(chkAccept->x() - lblCheckLeft->width(), chkAccept->y(), lblCheckLeft->width(),
                              chkAccept->height());
}

void frmLicense::chkAccept_Click()
{
    try {
        // isChecked already holds the new state when clicked arrives. Unticking hides Continue
        // again, so Continue can be pressed only while the box is ticked.
        if (chkAccept->isChecked()) {
            cmdContinue->show();
            platform::pumpEvents(1);
            // Focus is given only after the button is shown and events have been pumped once.
            cmdContinue->setFocus();
        } else {
            cmdContinue->hide();
        }
    } catch (...) {
    }
}

void frmLicense::cmdContinue_Click()
{
    // Hides this page, then shows the welcome page before closing, so a visible top-level window
    // still exists when this one closes and is deleted.
    hide();
    platform::pumpEvents(1);
    auto* welcome = new frmFirst;
    welcome->show();
    close();
}

void frmLicense::cmdCancel_Click()
{
    close();
}

QString frmLicense::agreementText()
{
    // Lines end in CR LF, and each numbered section is followed by a blank line.
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text += tr("LICENSE ACCEPTANCE.") + crlf + crlf;
    text += tr("BY CONTINUING THIS INSTALLATION, OR BY INSTALLING, COPYING OR OTHERWISE USING THE "
               "SOFTWARE, YOU AGREE TO BE BOUND BY ALL OF THE TERMS OF THIS LICENSE. IF YOU DO NOT "
               "AGREE TO THEM, CANCEL THE INSTALLATION NOW AND DO NOT USE THE SOFTWARE.") +
            crlf + crlf;
    text += tr("You may install and use one copy of the software on one computer. The following "
               "restrictions apply to every copy:") +
            crlf;
    text += tr("YOU MAY NOT REVERSE ENGINEER, DECOMPILE OR DISASSEMBLE THE SOFTWARE, EXCEPT WHERE THE "
               "LAW THAT APPLIES EXPRESSLY PERMITS IT.") +
            crlf;
    text += tr("YOU MAY NOT MODIFY, RENT, LEASE OR LEND THE SOFTWARE, NOR CREATE WORKS DERIVED FROM "
               "IT.") +
            crlf;
    text += crlf;
    text += tr("LICENSE TERMS") + crlf + crlf;
    //: %1 is the program's name.
    text += tr("These License Terms govern your Use of %1").arg(ProductName) + crlf + crlf;

    // Translated as they are shown; %1 in a body is the maker's name.
    static const struct {
        const char* heading;
        const char* body;
    } sections[] = {
        {QT_TR_NOOP("2. License Grant."),
         QT_TR_NOOP("%1 grants you a non-exclusive, non-transferable license to use one copy of the software on "
                    "one computer. \"Use\" means storing, loading, installing and running the software.")},
        {QT_TR_NOOP("3. Ownership."),
         QT_TR_NOOP("The software is owned and copyrighted by %1. Your license confers no title or ownership in "
                    "the software and is not a sale of any rights in it.")},
        {QT_TR_NOOP("4. Copies and Adaptations."),
         QT_TR_NOOP("You may make one copy of the software for archival purposes only. Every copy must carry "
                    "the copyright notices of %1. You may not otherwise copy or adapt the software.")},
        {QT_TR_NOOP("5. No Disassembly."),
         QT_TR_NOOP("You may not disassemble or decompile the software without the prior written consent of "
                    "%1.")},
        {QT_TR_NOOP("6. Transfer."),
         QT_TR_NOOP("Your license ends when you transfer the software. You may transfer it only together with "
                    "these terms, after which you keep no copy, and only with the written consent of %1.")},
        {QT_TR_NOOP("7. Termination."),
         QT_TR_NOOP("%1 may end this license when you fail to keep any of its terms. When it ends, you must "
                    "destroy the software together with every copy of it.")},
        {QT_TR_NOOP("8. Export Requirements."),
         QT_TR_NOOP("You may not export or re-export the software or any copy of it in breach of the export "
                    "laws and rules that apply to it.")},
    };
    for (const auto& section : sections) {
        // Bodies and headings are translated at run time from the strings marked above.
        QString body = tr(section.body);
        // Only bodies holding %1 get the maker's name, because QString::arg on a string without a
        // placeholder warns and leaves the string unchanged, as the export section would.
        if (body.contains(QLatin1String("%1")))
            body = body.arg(Maker);
        // Each section reads as five spaces and the heading, a line break, the body, then a blank
        // line.
        text += QStringLiteral("     ") + tr(section.heading) + crlf + body + crlf + crlf;
    }
    return text;
}

} // namespace setup
