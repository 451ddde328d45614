#include "cwl/help/frmhelp.h"

#include "cwl/help/helptopics.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace help {

namespace {

// Designed places, in twips.
constexpr int helpTop = 720;
constexpr int widthAllowance = 150;  // the window's outer width less this is the text area's width
constexpr int heightAllowance = 575; // below the text area, within the window's outer height

} // namespace

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    //: Title of the help window.
    setWindowTitle(tr("Help"));
    // The desktop's font, so the help reads as well as the rest of the desktop does.
    resize(platform::twipsSize(7140, 5475));

    Label1 = new QLabel(tr("Help Topic:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    // The designed places, grown where a larger font needs more room.
    Label1->setGeometry(
        {platform::twipsPoint(360, 240), platform::twipsSize(1095, 255).expandedTo(Label1->sizeHint())});

    txtTopic = new QComboBox(this);
    txtTopic->setObjectName(QStringLiteral("txtTopic"));
    txtTopic->setEditable(true);
    // The text part is only a place to type: nothing typed is added to the list, completed, or taken as a choice.
    txtTopic->setInsertPolicy(QComboBox::NoInsert);
    txtTopic->setCompleter(nullptr);
    txtTopic->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    txtTopic->lineEdit()->installEventFilter(this);
    const int topicLeft = std::max(twipsToPixels(1560), Label1->geometry().right() + 8);
    txtTopic->setGeometry(
        {QPoint(topicLeft, twipsToPixels(240)), platform::twipsSize(3495, 315).expandedTo(txtTopic->sizeHint())});

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int top = std::max(twipsToPixels(helpTop), txtTopic->geometry().bottom() + 9);
    txtHelp->setGeometry({QPoint(twipsToPixels(120), top), platform::twipsSize(6975, 4695)});
    resize(size().expandedTo(QSize(txtTopic->geometry().right() + twipsToPixels(360), top + twipsToPixels(1500))));

    // Escape closes the window, as it does a dialog.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(Qt::Key_Escape);
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);

    setTabOrder(txtTopic, txtHelp);

    // A selection from the list, with the mouse or the arrow keys, is the combo box's click.
    connect(txtTopic, &QComboBox::activated, this, &frmHelp::txtTopic_Click);

    platform::FormRegistry::instance().add(this);
    Form_Load();
    // Wide enough for its longest topic.
    txtTopic->resize(txtTopic->size().expandedTo(txtTopic->sizeHint()));
    resize(size().expandedTo(QSize(txtTopic->geometry().right() + twipsToPixels(360), height())));
}

void frmHelp::Form_Load()
{
    txtHelp->move(0, txtHelp->y());
    for (const HelpTopic& topic : HelpTopics())
        txtTopic->addItem(HelpTopicTitle(topic));
    // Selecting an entry in code is a click as well, so the window opens on the first topic.
    txtTopic->setCurrentIndex(0);
    txtTopic_Click();
}

void frmHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmHelp::Form_Resize()
{
    // The rule works on the outer size, frame and title bar included. A size that would come out negative (a
    // window made very small) cannot be applied, so the text area keeps its last one.
    const QRect outer = frameGeometry();
    const int width = pixelsToTwips(outer.width()) - widthAllowance;
    if (width >= 0)
        txtHelp->resize(twipsToPixels(width), txtHelp->height());
    const int height = pixelsToTwips(outer.height()) - pixelsToTwips(txtHelp->y()) - heightAllowance;
    if (height >= 0)
        txtHelp->resize(txtHelp->width(), twipsToPixels(height));
}

void frmHelp::txtTopic_Click()
{
    // The topic text separates paragraphs with CR/LF pairs; the text area takes the platform's line break.
    QString text = HelpTextFor(txtTopic->currentText());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtHelp->setPlainText(text);
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    // Return in the combo box's text part would pick a list entry matching the typed text; typing never chooses.
    if (watched == txtTopic->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace help
