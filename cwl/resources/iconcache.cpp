/*
 * Keeps pictures drawn in code in one cache file and reads them back on later starts. pictures()
 * tries read() first, and read() accepts the file only when its header and total length match
 * exactly. Otherwise it draws each picture at each size and hands the result to write(), which
 * stores the header and then the raw pixels through a temporary file renamed into place.
 * forThisProgram builds the key from the version and the program file's name, size and
 * modification time.
 */
#include "cwl/resources/iconcache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>
#include <cstring>
#include <utility>

namespace resources {

namespace {

constexpr QImage::Format PixelFormat = QImage::Format_ARGB32_Premultiplied;

// Names the contents exactly: a file for other pictures, sizes, key or byte order never matches it.
QByteArray header(const QByteArray& key, const QList<int>& sizes, qsizetype pictureCount)
{
    // Any difference in key, byte order, sizes or count changes this text, so read's startsWith
    // check fails: sizes {16, 32} with 2 pictures end in "sizes 16 32\npictures 2\n".
    QByteArray text = "Chorewell icon cache 1\n" + key + '\n';
    text += QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "little-endian" : "big-endian";
    text += "\nsizes";
    for (const int size : sizes)
        text += ' ' + QByteArray::number(size);
    text += "\npictures " + QByteArray::number(pictureCount) + '\n';
    return text;
}

// Four bytes per pixel: sizes {16, 32} and 2 pictures give (1024 + 4096) × 2 = 10240 bytes.
qsizetype pixelBytes(const QList<int>& sizes, qsizetype pictureCount)
{
    qsizetype bytes = 0;
    for (const int size : sizes)
        bytes += qsizetype(size) * size * 4;
    return bytes * pictureCount;
}

} // namespace

IconCache::IconCache(QString file, QByteArray key) : m_file(std::move(file)), m_key(std::move(key)) {}

QList<QList<QImage>> IconCache::pictures(const QList<int>& sizes, const QList<Draw>& draws) const
{
    // An empty result means no usable file: it is missing, from another key or layout, or of the
    // wrong length.
    QList<QList<QImage>> pictures = read(sizes, draws.size());
    if (!pictures.isEmpty())
        return pictures;
    for (const Draw& draw : draws) {
        QList<QImage> images;
        for (const int size : sizes) {
            // Converted and scaled so that every row is exactly size × 4 bytes, the layout write
            // stores and read expects.
            QImage image = draw(size).convertToFormat(PixelFormat);
            if (image.size() != QSize(size, size))
                image = image.scaled(size, size);
            images.append(image);
        }
        pictures.append(images);
    }
    write(pictures);
    return pictures;
}

QList<QList<QImage>> IconCache::read(const QList<int>& sizes, qsizetype pictureCount) const
{
    if (m_file.isEmpty())
        return {};
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray expected = header(m_key, sizes, pictureCount);
    // The length is checked before readAll, so a mismatched file is never read in full.
    const qsizetype length = expected.size() + pixelBytes(sizes, pictureCount);
    if (file.size() != length)
        return {};
    const QByteArray data = file.readAll();
    if (data.size() != length || !data.startsWith(expected))
        return {};

    // The pixels follow the header in write's order: picture by picture, size by size, rows from
    // the top.
    const char* at = data.constData() + expected.size();
    QList<QList<QImage>> pictures;
    for (qsizetype picture = 0; picture < pictureCount; ++picture) {
        QList<QImage> images;
        for (const int size : sizes) {
            QImage image(size, size, PixelFormat);
            for (int row = 0; row < size; ++row) {
                std::memcpy(image.scanLine(row), at, size_t(size) * 4);
                at += qsizetype(size) * 4;
            }
            images.append(image);
        }
        pictures.append(images);
    }
    return pictures;
}

void IconCache::write(const QList<QList<QImage>>& pictures) const
{
    if (m_file.isEmpty() || pictures.isEmpty())
        return;
    QList<int> sizes;
    // The sizes come from the first picture's widths; pictures() draws every picture at the same
    // sizes in the same order, so this matches the header read() builds.
    for (const QImage& image : pictures.first())
        sizes.append(image.width());
    QByteArray data = header(m_key, sizes, pictures.size());
    data.reserve(data.size() + pixelBytes(sizes, pictures.size()));
    for (const QList<QImage>& images : pictures) {
        for (const QImage& image : images) {
            for (int row = 0; row < image.height(); ++row)
                data.append(reinterpret_cast<const char*>(image.constScanLine(row)), qsizetype(image.width()) * 4);
        }
    }
    // Written beside it and renamed into place: a start never reads a half-written file (and one cut short by a
    // crash has the wrong length, so it is drawn again). Not synced to the disk: it is only a cache, and the
    // first start should not wait for the disk.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    // The process id in the name keeps two programs starting at once from writing into the same
    // temporary file.
    const QString part = m_file + QStringLiteral(".part%1").arg(QCoreApplication::applicationPid());
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool written = file.write(data) == data.size() && file.flush();
    file.close();
    // If writing or renaming fails, the part file is removed and any earlier cache file stays as
    // it was.
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(m_file).constData()) != 0)
        QFile::remove(part);
}

IconCache IconCache::forThisProgram()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Without a cache folder or an application object, the file name is empty; read and write then
    // do nothing, and pictures always draws.
    if (folder.isEmpty() || !QCoreApplication::instance())
        return IconCache(QString(), QByteArray());
    // The program file's size and time change with every build and every upgrade, and so does the drawing code.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QByteArray key = "Chorewell " CHOREWELL_VERSION ", " + QFile::encodeName(program.fileName()) + ' ' +
                           QByteArray::number(program.size()) + ' ' +
                           QByteArray::number(program.lastModified().toMSecsSinceEpoch());
    return IconCache(folder + QStringLiteral("/Chorewell/icons.cache"), key);
}

} // namespace resources
