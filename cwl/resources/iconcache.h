#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace resources {

// Pictures drawn in code, kept in one file once drawn so that the next start reads them instead. Drawing the
// program's icons costs a start several milliseconds before its first window is painted (the day number needs
// the font database); reading them back costs a tenth of that. The file holds the pixels exactly as drawn.
class IconCache {
public:
    using Draw = std::function<QImage(int size)>;

    // file: where the pictures are kept. key: what they were drawn by (a file written under another key, for
    // other sizes or other pictures, is drawn again and replaced).
    IconCache(QString file, QByteArray key);

    // Each picture at each size (result[picture][size index]): read from the file when it holds them under
    // this key, else drawn, and the file written for the next time. A file that cannot be read or written only
    // means drawing.
    QList<QList<QImage>> pictures(const QList<int>& sizes, const QList<Draw>& draws) const;

    // The file in the user's cache folder, under a key naming this build of the program, so that an upgrade
    // or a rebuild draws the pictures again.
    static IconCache forThisProgram();

private:
    QList<QList<QImage>> read(const QList<int>& sizes, qsizetype pictureCount) const;
    void write(const QList<QList<QImage>>& pictures) const;

    QString m_file;
    QByteArray m_key;
};

} // namespace resources
