// Any bytes as RTF: the reader must not crash or hang and must hand back a document whose runs cover its text
// and whose paragraphs end in order at or before the end of the text.
#include "webreader/core/rtfreader.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString rtf = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const webreader::RtfDocument doc = webreader::RtfReader::read(rtf);
    qsizetype covered = 0;
    for (const auto& run : doc.runs)
        covered += run.length;
    qsizetype previous = 0;
    bool ordered = !doc.paragraphs.isEmpty() && doc.paragraphs.last().end == doc.text.size();
    for (const auto& paragraph : doc.paragraphs) {
        ordered = ordered && paragraph.end >= previous;
        previous = paragraph.end;
    }
    if (covered != doc.text.size() || !ordered) {
        std::fprintf(stderr, "inconsistent document\n");
        std::abort();
    }
    (void)doc.plainText();
    return 0;
}
