#include "controls/pictures/AppPictures.h"

#include "controls/pictures/PictureFamilies.h"
#include "controls/pictures/PreparedPictures.h"
#include "engine/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <QHash>
#include <QPainter>
#include <QtDebug>
#include <algorithm>
#include <memory>

namespace AppPictures {

namespace {

// ---------------------------------------------------------------------------
// The one table of every picture name, gathered from the families.

const Kit::Table& table()
{
    static const Kit::Table entries = [] {
        Kit::Table t;
#define ZELVO_ADD_PICTURE_FAMILY(add) add(t);
        ZELVO_PICTURE_FAMILIES(ZELVO_ADD_PICTURE_FAMILY)
#undef ZELVO_ADD_PICTURE_FAMILY
        return t;
    }();
    return entries;
}

QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}

// The file of pictures drawn ahead of time in use, if any.
std::unique_ptr<PreparedPictures::Bundle>& prepared()
{
    static std::unique_ptr<PreparedPictures::Bundle> bundle;
    return bundle;
}

const Kit::Entry* find(const QString& name)
{
    for (const Kit::Entry& e : table())
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace

QImage get(const QString& name)
{
    auto it = cache().constFind(name);
    if (it != cache().constEnd())
        return *it;
    if (const Kit::Entry* e = find(name)) {
        QImage img;
        if (prepared())
            img = prepared()->picture(name);
        if (img.isNull())
            img = e->draw();
        cache().insert(name, img);
        return img;
    }
    qWarning("AppPictures: unknown picture name \"%s\"", qPrintable(name));
    return QImage();
}

bool usePrepared(const QString& file)
{
    auto bundle = std::make_unique<PreparedPictures::Bundle>();
    if (!file.isEmpty() && !bundle->open(file, PreparedPictures::programKey()))
        return false;
    prepared() = file.isEmpty() ? nullptr : std::move(bundle);
    cache().clear();
    return prepared() != nullptr;
}

bool writePrepared(const QString& file)
{
    std::vector<std::pair<QString, QImage>> pictures;
    for (const Kit::Entry& e : table())
        pictures.emplace_back(e.name, get(e.name));
    QDir().mkpath(QFileInfo(file).absolutePath());
    return AtomicFile::write(file, PreparedPictures::encode(pictures, PreparedPictures::programKey()));
}

bool has(const QString& name)
{
    return find(name) != nullptr;
}

QStringList names()
{
    QStringList out;
    for (const Kit::Entry& e : table())
        out << e.name;
    return out;
}

QImage NewMask(int w, int h)
{
    QImage m(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    m.fill(Qt::white);
    return m;
}

QImage WithMask(const QImage& picture, const QImage& mask)
{
    if (picture.isNull())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const bool hasMask = !mask.isNull();
    const QImage m = hasMask ? mask.convertToFormat(QImage::Format_RGB32) : QImage();
    const int w = out.width();
    const int h = out.height();
    const int maskW = hasMask ? std::min(m.width(), w) : 0;
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const QRgb* mrow = (hasMask && y < m.height()) ? reinterpret_cast<const QRgb*>(m.constScanLine(y)) : nullptr;
        int x = 0;
        if (mrow)
            for (; x < maskW; ++x)
                row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 255 - qGray(mrow[x]));
        // Where the mask has no pixel, nothing shows.
        for (; x < w; ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 0);
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage MaskOf(const QImage& picture)
{
    QImage m = NewMask(picture.width(), picture.height());
    if (picture.isNull())
        return m;
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* mrow = reinterpret_cast<QRgb*>(m.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int g = 255 - qAlpha(row[x]);
            mrow[x] = qRgb(g, g, g);
        }
    }
    return m;
}

QImage Tinted(const QImage& maskPicture, const QColor& colour, int w, int h)
{
    QImage out = Kit::blank(std::max(1, w), std::max(1, h));
    if (maskPicture.isNull() || w <= 0 || h <= 0)
        return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(0, 0, w, h), maskPicture);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), colour);
    return out;
}

} // namespace AppPictures
