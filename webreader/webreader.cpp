#include "webreader/webreader.h"

#include "platform/core/propertybag.h"
#include "platform/core/wait.h"
#include "platform/gui/eventpump.h"
#include "platform/gui/twips.h"
#include "webreader/core/htmltortf.h"
#include "webreader/pagefetcher.h"
#include "webreader/propertyerror.h"
#include "webreader/richtextbox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

#include <functional>
#include <limits>

namespace webreader {

namespace {

const QColor kControlBackground(0x80, 0xFF, 0x80); // &H0080FF80&
const QColor kDefaultBackColor(Qt::white);

// The application has one mouse pointer setting: the hourglass replaces whatever is shown, and the default
// pointer clears every override, whoever set it.
void showHourglass()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void showDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// A 32-bit colour is either a QColor or the &H00BBGGRR& number; anything else cannot be a colour.
QColor toColour(const QVariant& value)
{
    if (value.typeId() == QMetaType::QColor) {
        const QColor colour = value.value<QColor>();
        if (colour.isValid())
            return colour;
    } else {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok && number >= 0 && number <= 0xFFFFFF)
            return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
    }
    throw PropertyError(QCoreApplication::translate("webreader::WebReader", "Invalid property value"));
}

int toCount(const QVariant& value)
{
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok)
        //: A property read back for the control holds the wrong kind of value.
        throw PropertyError(QCoreApplication::translate("webreader::WebReader", "Type mismatch"));
    if (number < 0 || number > std::numeric_limits<int>::max())
        throw PropertyError(QCoreApplication::translate("webreader::WebReader", "Invalid property value"));
    return int(number);
}

} // namespace

WebReader::WebReader(Program program, QWidget* parent)
    : QWidget(parent), m_program(program), m_content(new RichTextBox(this)), m_inet(new PageFetcher(this))
{
    setObjectName(QStringLiteral("WebReader"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kControlBackground);
    setPalette(p);
    setAutoFillBackground(true);

    m_content->setObjectName(QStringLiteral("Content"));
    m_content->setReadOnly(true);
    QFont font(QStringLiteral("MS Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSize(6);
    m_content->setFont(font);
    m_content->document()->setDefaultFont(font);
    m_content->setGeometry(QRect(platform::twipsPoint(2040, 0), platform::twipsSize(1455, 735)));
    m_inet->setObjectName(QStringLiteral("Inet1"));

    // Initialize: the designed size, then the same layout as every resize.
    resize(platform::twipsSize(465, 375));
    layoutContent();
}

// Terminate: there is no timer handle to close; a fetch in progress ends when Inet1 (a child) is destroyed
// with the control, and PageToPlainText notices that the control has gone.
WebReader::~WebReader() = default;

QString WebReader::typeName() const
{
    return m_program == Program::CWL ? QStringLiteral("CWL.WebReader") : QStringLiteral("Setup.WebReader");
}

void WebReader::Clear()
{
    m_content->setTextRTF(QString());
    m_html.clear();
}

QString WebReader::PageToPlainText(const QVariant& m_URL)
{
    // Each step that fails is skipped; events run during the fetch and the waits, and one of them may even
    // delete this control, so every step after one checks that it is still there.
    const QPointer<WebReader> self(this);
    QString result;
    auto step = [](const std::function<void()>& body) {
        try {
            body();
        } catch (...) {
        }
    };

    step(showHourglass);
    QString address;
    step([&] {
        address = m_URL.toString();
        if (address.startsWith(u"www."))
            address.prepend(u"http://");
    });
    QString page;
    step([&] { page = m_inet->openUrl(address); });
    if (self)
        step([] { platform::pumpEvents(3); });
    while (self && m_inet->stillExecuting())
        step([this] { Wait(100); });
    if (self)
        step([&] { setHTMLText(page); });
    if (self)
        step([&] { result = PlainText(); });
    step(showDefaultPointer);
    return result;
}

void WebReader::setHTMLText(const QString& html)
{
    m_html = html;
    const QString rtf = HTMLToRTF(html);
    m_content->setTextRTF(rtf);
    emit propertyChanged(QStringLiteral("HTMLText"));
}

QString WebReader::PlainText() const
{
    return m_content->text();
}

void WebReader::Wait(int ms)
{
    platform::Wait(ms);
}

void WebReader::ReadProperties(platform::PropertyBag& bag)
{
    const std::function<void()> assignments[] = {
        [&] { m_content->setBackColor(toColour(bag.readProperty(QStringLiteral("BackColor"), kDefaultBackColor))); },
        [&] { m_content->setSelLength(toCount(bag.readProperty(QStringLiteral("SelLength"), 0))); },
        [&] { m_content->setSelStart(toCount(bag.readProperty(QStringLiteral("SelStart"), 0))); },
        [&] {
            const QVariant html = bag.readProperty(QStringLiteral("HTMLText"), QString());
            if (!html.canConvert<QString>())
                //: A property read back for the control holds the wrong kind of value.
                throw PropertyError(tr("Type mismatch"));
            m_html = html.toString();
        },
    };
    for (const auto& assign : assignments) {
        if (m_program == Program::Setup) {
            assign();
            continue;
        }
        try {
            assign();
        } catch (const PropertyError&) {
            // CWL's copy skips what it cannot take back and goes on with the next value.
        }
    }
}

void WebReader::WriteProperties(platform::PropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("BackColor"), m_content->backColor(), kDefaultBackColor);
    bag.writeProperty(QStringLiteral("SelStart"), m_content->selStart(), 0);
    bag.writeProperty(QStringLiteral("SelLength"), m_content->selLength(), 0);
    bag.writeProperty(QStringLiteral("HTMLText"), m_html, QString());
}

void WebReader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

// The box takes the control's width and height but keeps its place, so its right part lies outside.
void WebReader::layoutContent()
{
    m_content->resize(size());
}

} // namespace webreader
