// Any bytes as a page: the converter must not crash or hang, must agree with the plain reference version
// (same output, or both failing), and its output must read back through the RTF reader.
#include "tests/webreader/referenceconverter.h"
#include "webreader/core/conversionerror.h"
#include "webreader/core/htmltortf.h"
#include "webreader/core/rtfreader.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<QString> rtf;
    try {
        rtf = webreader::HTMLToRTF(html);
    } catch (const webreader::ConversionError&) {
    }
    if (rtf != reference::HTMLToRTF(html)) {
        std::fprintf(stderr, "converter and reference differ\n");
        std::abort();
    }
    if (!rtf)
        return 0;
    const QString plain = webreader::RtfReader::read(*rtf).plainText();
    // Text with nothing the converter or RTF treats specially reads back exactly as it went in.
    const bool onlyText =
        !html.contains(u'<') && !html.contains(u'&') && !html.contains(u'\r') && !html.contains(u'\n');
    if (onlyText && plain != html) {
        std::fprintf(stderr, "plain text does not read back\n");
        std::abort();
    }
    return 0;
}
