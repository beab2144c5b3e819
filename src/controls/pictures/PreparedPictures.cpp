#include "controls/pictures/PreparedPictures.h"

#include "data/BinaryReader.h"

#include <QFile>
#include <bit>
#include <cstring>
#include <link.h>
#include <memory>

namespace PreparedPictures {

namespace {

const QByteArray kMagic = QByteArrayLiteral("ZVPICS02");
constexpr int kMaxSide = 16384;
// A line of the index: name length, at least one byte of name, format, width,
// height, bytes a line, offset and the two halves of the pixels' checksum.
constexpr int kMinLine = 4 + 1 + 5 * 4 + 8;
constexpr int kSumSize = 8;

void writeSum(BinaryWriter& w, quint64 sum)
{
    w.writeInt32(int32_t(uint32_t(sum)));
    w.writeInt32(int32_t(uint32_t(sum >> 32)));
}

quint64 readSum(BinaryReader& r)
{
    const auto low = uint32_t(r.readInt32());
    return quint64(uint32_t(r.readInt32())) << 32 | low;
}

// The formats a prepared picture may have (none with a colour table), with
// their bytes a pixel; 0 for any other number.
int bytesPerPixel(int32_t format)
{
    switch (format) {
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
        return 4;
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8:
        return 1;
    default:
        return 0;
    }
}

// The GNU build id among the notes of the main program.
int findBuildId(dl_phdr_info* info, size_t, void* out)
{
    auto* id = static_cast<QByteArray*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE)
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
        const unsigned char* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, p, sizeof note);
            const unsigned char* name = p + sizeof note;
            const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
            const unsigned char* next = desc + ((note.n_descsz + 3) & ~3u);
            if (next > end)
                break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                *id = QByteArray(reinterpret_cast<const char*>(desc), note.n_descsz);
                return 1;
            }
            p = next;
        }
    }
    return 1; // the main program comes first: look no further
}

} // namespace

// Eight bytes at a time; every step is invertible, so a change confined to
// one eight-byte word always changes the sum.
quint64 checksum(const char* bytes, qsizetype n)
{
    constexpr quint64 kMul = 0x9E3779B97F4A7C15ull;
    quint64 h = quint64(n) * kMul;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, bytes + i, 8);
        h = std::rotl((h ^ w) * kMul, 29);
    }
    quint64 tail = 0;
    if (i < n)
        std::memcpy(&tail, bytes + i, size_t(n - i));
    h = std::rotl((h ^ tail) * kMul, 29);
    h ^= h >> 32;
    h *= kMul;
    return h ^ (h >> 29);
}

QByteArray programKey()
{
    static const QByteArray key = [] {
        QByteArray id;
        dl_iterate_phdr(findBuildId, &id);
        return id;
    }();
    return key;
}

QByteArray encode(const std::vector<std::pair<QString, QImage>>& pictures, const QByteArray& key)
{
    struct Item {
        QByteArray name;
        QImage image;
        qsizetype offset = 0;
    };
    std::vector<Item> items;
    for (const auto& [name, image] : pictures)
        if (!image.isNull() && bytesPerPixel(image.format()) > 0 && image.width() <= kMaxSide
            && image.height() <= kMaxSide)
            items.push_back({name.toUtf8(), image});

    // The head: the mark, the index's length (head and checksum included),
    // the key and the number of pictures; then a line of the index for each
    // picture; last the checksum of all that.
    qsizetype indexSize = kMagic.size() + 4 + 4 + key.size() + 4 + kSumSize;
    for (const Item& it : items)
        indexSize += 4 + it.name.size() + 5 * 4 + kSumSize;
    BinaryWriter head;
    head.writeBytes(kMagic);
    head.writeInt32(int32_t(indexSize));
    head.writeInt32(int32_t(key.size()));
    head.writeBytes(key);
    head.writeInt32(int32_t(items.size()));

    // Pixels follow the index; a picture that is the very same as an earlier
    // one shares its pixels, and their checksum.
    QHash<qint64, qsizetype> placed;
    qsizetype end = indexSize;
    for (Item& it : items) {
        auto seen = placed.constFind(it.image.cacheKey());
        if (seen != placed.constEnd()) {
            it.offset = *seen;
            continue;
        }
        it.offset = end;
        placed.insert(it.image.cacheKey(), end);
        end += it.image.sizeInBytes();
    }
    for (const Item& it : items) {
        head.writeInt32(int32_t(it.name.size()));
        head.writeBytes(it.name);
        head.writeInt32(int32_t(it.image.format()));
        head.writeInt32(it.image.width());
        head.writeInt32(it.image.height());
        head.writeInt32(int32_t(it.image.bytesPerLine()));
        head.writeInt32(int32_t(it.offset));
        writeSum(head, checksum(reinterpret_cast<const char*>(it.image.constBits()), it.image.sizeInBytes()));
    }
    writeSum(head, checksum(head.bytes().constData(), head.bytes().size()));

    QByteArray out = head.bytes();
    out.resize(end, '\0');
    for (const Item& it : items)
        std::memcpy(out.data() + it.offset, it.image.constBits(), size_t(it.image.sizeInBytes()));
    return out;
}

Bundle::~Bundle()
{
    delete file_;
}

bool Bundle::open(const QString& path, const QByteArray& key)
{
    if (key.isEmpty())
        return false;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qsizetype size = file->size();

    // The head says how long the index is; the index is read whole, and
    // taken only when its checksum holds.
    const QByteArray headBytes = file->read(kMagic.size() + 4);
    BinaryReader head(headBytes);
    if (head.readBytes(kMagic.size()) != kMagic)
        return false;
    const int32_t indexSize = head.readInt32();
    if (head.failed() || indexSize < head.pos() + kSumSize || indexSize > size)
        return false;
    const QByteArray indexBytes = headBytes + file->read(indexSize - head.pos());
    if (indexBytes.size() != indexSize)
        return false;
    BinaryReader sum(indexBytes);
    sum.seek(indexSize - kSumSize);
    if (readSum(sum) != checksum(indexBytes.constData(), indexSize - kSumSize))
        return false;
    BinaryReader r(indexBytes.left(indexSize - kSumSize));
    r.seek(head.pos());

    const int32_t keySize = r.readInt32();
    if (keySize != key.size() || r.readBytes(keySize) != key)
        return false;
    const int32_t count = r.readInt32();
    if (r.failed() || count < 0 || count > r.remaining() / kMinLine)
        return false;
    QHash<QString, Place> index;
    index.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t nameSize = r.readInt32();
        if (nameSize <= 0 || nameSize > r.remaining())
            return false;
        const QString name = QString::fromUtf8(r.readBytes(nameSize));
        const int32_t format = r.readInt32();
        const int bpp = bytesPerPixel(format);
        Place p;
        p.format = bpp > 0 ? QImage::Format(format) : QImage::Format_Invalid;
        p.width = r.readInt32();
        p.height = r.readInt32();
        p.bytesPerLine = r.readInt32();
        p.offset = r.readInt32();
        p.sum = readSum(r);
        if (r.failed() || bpp == 0 || p.width <= 0 || p.height <= 0 || p.width > kMaxSide || p.height > kMaxSide
            || p.bytesPerLine < qsizetype(p.width) * bpp || p.offset < indexSize || p.offset > size
            || qsizetype(p.bytesPerLine) * p.height > size - p.offset)
            return false;
        index.insert(name, p);
    }
    read_.clear();
    index_ = std::move(index);
    delete file_;
    file_ = file.release();
    return true;
}

QImage Bundle::picture(const QString& name) const
{
    auto it = index_.constFind(name);
    if (it == index_.constEnd())
        return QImage();
    const Place& p = *it;
    const QImage kept = read_.value(p.offset);
    if (!kept.isNull() && kept.size() == QSize(p.width, p.height) && kept.format() == p.format)
        return kept;
    QImage img = read(p);
    if (!img.isNull())
        read_.insert(p.offset, img);
    return img;
}

QImage Bundle::read(const Place& p) const
{
    QImage img(p.width, p.height, p.format);
    if (!file_ || img.isNull() || !file_->seek(p.offset))
        return QImage();
    const qsizetype n = qsizetype(p.bytesPerLine) * p.height;
    if (img.bytesPerLine() == p.bytesPerLine) {
        char* bits = reinterpret_cast<char*>(img.bits());
        if (file_->read(bits, n) != n || checksum(bits, n) != p.sum)
            return QImage();
    } else {
        // Lines laid out otherwise than this program's: the whole block is
        // checked, then each line taken.
        const QByteArray block = file_->read(n);
        if (block.size() != n || checksum(block.constData(), n) != p.sum)
            return QImage();
        const qsizetype row = qsizetype(p.width) * bytesPerPixel(p.format);
        for (int y = 0; y < p.height; ++y)
            std::memcpy(img.scanLine(y), block.constData() + qsizetype(y) * p.bytesPerLine, size_t(row));
    }
    return img;
}

// Where the file holds a picture's pixels, for checks of the file itself.
std::pair<qsizetype, qsizetype> Bundle::pixelsOf(const QString& name) const
{
    auto it = index_.constFind(name);
    if (it == index_.constEnd())
        return {0, 0};
    return {it->offset, qsizetype(it->bytesPerLine) * it->height};
}

} // namespace PreparedPictures
