#include "platform/gui/textboxtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <vector>

namespace platform {

namespace {

// A line is shown in pieces of about this many characters. Qt lays out a piece as one paragraph, in time that
// grows faster than its length when it holds no space; pieces this short take well under a millisecond.
constexpr int PieceLength = 2000;
// Within this many characters of a piece's end, the piece ends after a space, so prose breaks between words.
constexpr int SpaceWindow = 200;

const QString StateName = QStringLiteral("platform::LoadedText");

// What a box was loaded with, kept on the box itself.
class LoadedText : public QObject {
public:
    using QObject::QObject;

    QString text; // as loaded
    // The document's raw text right after loading: every block break is one U+2029.
    QString raw;
    // For each block break in raw: its position, and where the loaded text goes on after it (a piece break
    // stands for no character of it; a line end for one or two).
    std::vector<int> breakAt;
    std::vector<int> textAfter;
    // How a line the user adds ends.
    QString lineEnd = QStringLiteral("\n");
    // False when the document did not take the text as expected; only an untouched text is then given back whole.
    bool mapped = false;

    // The position in the loaded text that raw position r stands for.
    int textAt(int r) const
    {
        const auto k = std::lower_bound(breakAt.begin(), breakAt.end(), r) - breakAt.begin();
        if (k == 0)
            return r;
        return textAfter[k - 1] + (r - breakAt[k - 1] - 1);
    }
};

LoadedText* loadedText(const QPlainTextEdit* box)
{
    return box->findChild<LoadedText*>(StateName, Qt::FindDirectChildrenOnly);
}

// The characters with which a document starts a new block when given plain text.
bool startsBlock(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// A piece may end before position i unless that splits a character: a surrogate pair, a combining mark from its
// base, a joined emoji sequence.
bool canEndPieceBefore(const QString& text, int i)
{
    const QChar c = text.at(i);
    constexpr QChar Joiner(0x200D);
    return !c.isLowSurrogate() && !c.isMark() && c != Joiner && text.at(i - 1) != Joiner &&
           !(c.unicode() >= 0xFE00 && c.unicode() <= 0xFE0F);
}

// Text the user typed, from the document's raw characters: a block break is a line end, everything else is kept.
QString typedText(QStringView raw, const QString& lineEnd)
{
    QString text; // as loaded
    text.reserve(raw.size());
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator)
            text += lineEnd;
        else
            text += c;
    }
    return text;
}

} // namespace

void setTextBoxText(QPlainTextEdit* box, const QString& text)
{
    LoadedText* state = loadedText(box);
    if (!state) {
        state = new LoadedText(box);
        state->setObjectName(StateName);
    }
    state->text = text;
    state->breakAt.clear();
    state->textAfter.clear();
    state->lineEnd = QStringLiteral("\n");
    bool lineEndSeen = false;

    QString shown;
    shown.reserve(text.size() + text.size() / (PieceLength - SpaceWindow) + 1);
    qsizetype lineStart = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (startsBlock(c)) {
            const int length = c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n' ? 2 : 1;
            if (!lineEndSeen && (c == u'\r' || c == u'\n'))
                state->lineEnd = text.mid(i, length);
            lineEndSeen = true;
            state->breakAt.push_back(int(shown.size()));
            shown += u'\n';
            i += length - 1;
            state->textAfter.push_back(int(i + 1));
            lineStart = shown.size();
            continue;
        }
        const qsizetype lineLength = shown.size() - lineStart;
        // A run of marks or joiners that long ends a piece anyway, only never inside a surrogate pair.
        const bool canEnd = canEndPieceBefore(text, i) || (lineLength >= 2 * PieceLength && !c.isLowSurrogate());
        if (lineLength >= PieceLength - SpaceWindow && canEnd &&
            (lineLength >= PieceLength || text.at(i - 1).isSpace())) {
            state->breakAt.push_back(int(shown.size()));
            shown += u'\n';
            state->textAfter.push_back(int(i));
            lineStart = shown.size();
        }
        shown += c;
    }

    box->setPlainText(shown);
    state->raw = shown.replace(u'\n', QChar::ParagraphSeparator);
    const QString held = box->document()->toRawText();
    state->mapped = held == state->raw;
    if (!state->mapped)
        state->raw = held;
}

QString textBoxText(const QPlainTextEdit* box)
{
    const QString now = box->document()->toRawText();
    const LoadedText* state = loadedText(box);
    if (!state)
        return typedText(now, QStringLiteral("\n"));
    if (now == state->raw)
        return state->text;
    if (!state->mapped)
        return typedText(now, state->lineEnd);

    // What the user changed lies between the longest common start and end of the loaded and the present text;
    // outside it, the loaded text stands as it was.
    const QString& before = state->raw;
    const qsizetype common = std::min(before.size(), now.size());
    qsizetype head = 0;
    while (head < common && before.at(head) == now.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < common - head && before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
        ++tail;
    // Never split a surrogate pair between kept and typed text.
    if (head > 0 && now.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && now.at(now.size() - tail).isLowSurrogate())
        --tail;

    const QString& text = state->text;
    return text.left(state->textAt(int(head))) +
           typedText(QStringView(now).mid(head, now.size() - head - tail), state->lineEnd) +
           text.mid(state->textAt(int(before.size() - tail)));
}

void allowAnyLength(QLineEdit* box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace platform
