#pragma once

#include <QPoint>
#include <QSize>

namespace platform {

// Window measures are given in twips; at 96 dpi fifteen of them make a pixel.
constexpr int twipsToPixels(int twips)
{
    return twips / 15;
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * 15;
}

inline QSize twipsSize(int width, int height)
{
    return {twipsToPixels(width), twipsToPixels(height)};
}

inline QPoint twipsPoint(int x, int y)
{
    return {twipsToPixels(x), twipsToPixels(y)};
}

} // namespace platform
