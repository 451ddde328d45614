#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

namespace platform {
class PropertyBag;
}

namespace webreader {

class PageFetcher;
class RichTextBox;

// The embeddable page reader CWL and Setup each carry: it fetches a page by address, shows it as rich text in
// its box (Content) on the way and hands back the page's text without markup. Hosts use Clear and
// PageToPlainText; the HTMLText and PlainText properties and Wait are the control's own workings, public here
// so they can be driven directly. The box sits 2040 twips from the control's left edge and takes the
// control's width and height, as the control was designed.
class WebReader : public QWidget {
    Q_OBJECT

public:
    // Which program carries this copy: it names the control's type, and decides whether a saved value that
    // cannot be loaded is skipped (CWL) or reported to the host (Setup).
    enum class Program { CWL, Setup };

    explicit WebReader(Program program = Program::CWL, QWidget* parent = nullptr);
    ~WebReader() override;

    QString typeName() const;

    // Empties the box and forgets the stored HTML.
    void Clear();

    // Fetches the page at m_URL ("www." addresses get "http://" in front), shows it, and returns its text
    // without markup. Never fails: a page that cannot be fetched gives the empty text, a page the converter
    // rejects leaves the box and the returned text as they were. The application's pointer shows the
    // hourglass meanwhile and is the default pointer afterwards.
    QString PageToPlainText(const QVariant& m_URL);

    QString HTMLText() const { return m_html; }
    // Stores html, converts it and loads it into the box, then emits propertyChanged("HTMLText"). When the
    // conversion fails the stored HTML is the new text, the box keeps what it showed, and ConversionError
    // is thrown.
    void setHTMLText(const QString& html);

    QString PlainText() const;

    // Sleeps in the event loop for ms milliseconds, dispatching events meanwhile (platform::Wait).
    void Wait(int ms);

    // Persistence through the host's property bag. Written: BackColor, SelStart, SelLength, HTMLText; read:
    // BackColor, SelLength, SelStart, HTMLText, each with its default (white, 0, 0, empty). Reading does not
    // render the stored HTML. A value that cannot be taken back is skipped in CWL's copy and thrown as
    // PropertyError in Setup's.
    void ReadProperties(platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    RichTextBox* Content() const { return m_content; }
    PageFetcher* Inet1() const { return m_inet; }

signals:
    // A saved property changed, so the host knows it has something new to save.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();

    Program m_program;
    RichTextBox* m_content;
    PageFetcher* m_inet;
    QString m_html;
};

} // namespace webreader
