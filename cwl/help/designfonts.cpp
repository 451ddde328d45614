/*
 * Builds the help windows' fonts from ordered lists of families, so the first installed family in
 * a list is used, with the style hint guiding the choice when none is. Each list is built once, on
 * the first call, and shared by every later call.
 */
#include "cwl/help/designfonts.h"

#include <QStringList>

namespace help::DesignFonts {

namespace {

QFont makeFont(const QStringList& families, QFont::StyleHint hint, qreal pointSize, bool bold, bool underline)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    // The size is set as a fractional point size, so a size such as 8.25 keeps its quarter point.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

QFont msSansSerif(qreal pointSize, bool bold)
{
    static const QStringList families{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                      QStringLiteral("Nimbus Sans"),   QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Arial"),         QStringLiteral("DejaVu Sans")};
    return makeFont(families, QFont::SansSerif, pointSize, bold, false);
}

QFont palatinoLinotype(qreal pointSize, bool bold, bool underline)
{
    static const QStringList families{
        QStringLiteral("Palatino Linotype"), QStringLiteral("Palatino"),         QStringLiteral("P052"),
        QStringLiteral("URW Palladio L"),    QStringLiteral("TeX Gyre Pagella"), QStringLiteral("DejaVu Serif")};
    return makeFont(families, QFont::Serif, pointSize, bold, underline);
}

} // namespace help::DesignFonts
