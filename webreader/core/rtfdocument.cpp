/*
 * Rebuilds the text with "\r\n" between paragraphs, each paragraph being the slice from the
 * previous paragraph's end up to its own.
 */
#include "webreader/core/rtfdocument.h"

namespace webreader {

QString RtfDocument::plainText() const
{
    QString result;
    result.reserve(text.size() + 2 * (paragraphs.size() - 1));
    qsizetype from = 0;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            result += QLatin1String("\r\n");
        result += QStringView(text).sliced(from, paragraphs[i].end - from);
        from = paragraphs[i].end;
    }
    return result;
}

} // namespace webreader
