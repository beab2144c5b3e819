#include "data/CSFiles.h"

#include "data/BinaryReader.h"
#include "data/CollectionFile.h"
#include "engine/AppFolders.h"
#include "engine/NameOrder.h"
#include "engine/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace CSFiles {

Registry ColorSystems;
Registry RGBAtlases;
Registry CMYKAtlases;
bool registryBuilt = false;
QStringList GroupNames;
QString CSystemsFolder;
bool readyToWork = false;

namespace {

// Longest possible header: two strings of 255 bytes, their length bytes, the
// 16-bit integer and the flag.
constexpr qint64 kMaxHeaderBytes = 1 + 255 + 2 + 1 + 255 + 1;

bool isCandidate(const QFileInfo& item)
{
    const QString name = item.fileName();
    if (!name.endsWith(QLatin1String(".vtq"), Qt::CaseInsensitive))
        return false;
    if (name.compare(QLatin1String("KVT.vtq"), Qt::CaseInsensitive) == 0)
        return false;
    if (name.compare(QLatin1String("KVT BOOK H.vtq"), Qt::CaseInsensitive) == 0)
        return false;
    if (item.isHidden())
        return false;
    // Only regular files (or links to them): opening a FIFO or a device would
    // wait for a writer that never comes.
    return item.isFile();
}

bool readHeaderOnly(const QString& path, CollectionFile::Header& header)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    BinaryReader in(f.read(kMaxHeaderBytes));
    return CollectionFile::readHeader(in, header);
}

// Reads the records of a collection file, calling f(name, L, a, b) for each whole
// record. False when the file cannot be opened; a file that ends inside its
// header gives no records.
template <class F>
bool forEachRecord(const QString& path, F&& f)
{
    BinaryReader in = BinaryReader::fromFile(path);
    if (!in.opened())
        return false;
    CollectionFile::Header header;
    if (!CollectionFile::readHeader(in, header))
        return true;
    // The records straight from the bytes: a length byte, the name, three
    // little-endian singles; a record cut short ends the file.
    const QByteArray rest = in.readBytes(in.remaining());
    const auto* p = reinterpret_cast<const uchar*>(rest.constData());
    const uchar* const end = p + rest.size();
    while (p < end) {
        const qsizetype n = *p;
        if (end - p < 1 + n + 12)
            break;
        const char* name = reinterpret_cast<const char*>(p + 1);
        const uchar* values = p + 1 + n;
        // A name in plain ASCII reads the same as Latin-1, only faster.
        const bool ascii = std::all_of(name, name + n, [](char c) { return uchar(c) < 0x80; });
        f(ascii ? QString::fromLatin1(name, n) : QString::fromUtf8(name, n), qFromLittleEndian<float>(values),
          qFromLittleEndian<float>(values + 4), qFromLittleEndian<float>(values + 8));
        p = values + 12;
    }
    return true;
}

QString childPath(const QString& folder, const QString& sub, const QString& displayName,
                  const QString& extension)
{
    if (folder.isEmpty() || !AppFolders::isSafeFileName(displayName))
        return {};
    return folder + u'/' + sub + u'/' + displayName + extension;
}

} // namespace

void ScanAllSystemsWithProgress(const QString& folder, const std::function<void(double)>& progress)
{
    ColorSystems.clear();
    RGBAtlases.clear();
    CMYKAtlases.clear();
    registryBuilt = true;
    if (folder.isEmpty())
        return;

    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
    const qsizetype count = items.size();
    if (progress)
        progress(0.0);

    for (qsizetype i = 0; i < count; ++i) {
        const QFileInfo& item = items[i];
        if (!isCandidate(item))
            continue;
        CollectionFile::Header header;
        if (!readHeaderOnly(item.absoluteFilePath(), header) || !header.listed)
            continue;
        const QString tag = header.kindTag();
        Registry* target = nullptr;
        if (tag.compare(QLatin1String("kvt"), Qt::CaseInsensitive) == 0)
            target = &CMYKAtlases;
        else if (tag.compare(QLatin1String("rgb"), Qt::CaseInsensitive) == 0)
            target = &RGBAtlases;
        else if (tag.compare(QLatin1String("clf"), Qt::CaseInsensitive) == 0)
            target = &ColorSystems;
        if (!target)
            continue;
        target->insert(header.displayName(), item.absoluteFilePath());
        if (progress)
            progress(double(i + 1) / double(count));
    }
}

void ReadGroups()
{
    GroupNames.append(QStringLiteral("Farbsystem"));
    GroupNames.append(QStringLiteral("CMYK Atlanten"));
}

QString fanFilePath(const QString& displayName, const QString& folder)
{
    return childPath(folder, QStringLiteral("Fans"), displayName, QStringLiteral(".fan"));
}

QString infoPicturePath(const QString& displayName, const QString& folder)
{
    return childPath(folder, QStringLiteral("Info"), displayName, QStringLiteral(".jpg"));
}

void ReadSystemToArray(const QString& file, std::vector<CompleteColor>& colours)
{
    if (file.isEmpty())
        return;
    colours.clear();
    forEachRecord(file, [&](const QString& name, double L, double a, double b) {
        colours.push_back(CompleteColor::FromLab(L, a, b, name));
    });
}

void ReadSystemToArray(const QString& file, std::vector<EasyColor>& colours)
{
    colours.clear();
    if (file.isEmpty())
        return;
    forEachRecord(file, [&](const QString& name, double L, double a, double b) { colours.emplace_back(L, a, b, name); });
}

bool ReadSystemToListAndArray(const QString& file, std::vector<ColorRow>& rows, std::vector<EasyColor>& colours)
{
    colours.clear();
    rows.clear();
    if (file.isEmpty())
        return false;
    return forEachRecord(file, [&](const QString& name, double L, double a, double b) {
        colours.emplace_back(L, a, b, name);
        rows.push_back(colorRow(name, L, a, b));
    });
}

ColorRow colorRow(const QString& name, double L, double a, double b)
{
    ColorRow row;
    const QStringList fields = name.split(u'#');
    row[0] = fields.value(0);
    row[1] = NumberFormat::numberToText(L);
    row[2] = NumberFormat::numberToText(a);
    row[3] = NumberFormat::numberToText(b);
    row[4] = fields.value(1);
    row[5] = fields.value(2);
    return row;
}

QString zelvoHbwText(const QString& hbw, const QString& zelvo)
{
    if (hbw.isEmpty() && zelvo.isEmpty())
        return QString();
    const QString zelvoPart = zelvo.isEmpty() ? QStringLiteral("Zelvo  \u2014") : zelvo;
    const QString hbwPart = hbw.isEmpty() ? QStringLiteral("HBW: \u2014")
                                          : QStringLiteral("HBW: ") + NumberFormat::shownDecimalText(hbw);
    return zelvoPart + QStringLiteral("  ") + hbwPart;
}

int PopulateCLFPopup(QStringList& rows)
{
    if (registryBuilt) {
        rows = ColorSystems.keys();
        NameOrder().sort(rows);
    }
    if (rows.isEmpty())
        return -1;
    return int(std::min<qsizetype>(3, rows.size() - 1));
}

void ReadCMYKConversionBook(const QString& fileName, std::vector<CMYKToLabColor>& target, const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    target.clear();
    BinaryReader in = BinaryReader::fromFile(folder + u'/' + fileName);
    CollectionFile::Header header;
    if (!in.opened() || !CollectionFile::readHeader(in, header))
        return;
    // The whole records at once: three little-endian singles each, a partial
    // record at the end dropped.
    const qsizetype count = in.remaining() / 12;
    const QByteArray block = in.readBytes(count * 12);
    const auto* p = reinterpret_cast<const uchar*>(block.constData());
    target.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i, p += 12)
        target.emplace_back(qFromLittleEndian<float>(p), qFromLittleEndian<float>(p + 4),
                            qFromLittleEndian<float>(p + 8));
}

void ReadCMYKConversionBook(const QString& fileName, std::vector<CMYKToLabColor>& target)
{
    ReadCMYKConversionBook(fileName, target, AppFolders::colorSystemsFolder());
}

void ReadCMYKBook(const QString& fileName, std::vector<EasyColor>& target, const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    target.clear();
    forEachRecord(folder + u'/' + fileName,
                  [&](const QString& name, double L, double a, double b) { target.emplace_back(L, a, b, name); });
    CMYKBooks::booksChanged();
}

void ReadCMYKBook(const QString& fileName, std::vector<EasyColor>& target)
{
    ReadCMYKBook(fileName, target, AppFolders::colorSystemsFolder());
}

void ReadCMYKAtlasValues(const QString& folder)
{
    ReadCMYKConversionBook(QStringLiteral("KVT.vtq"), CMYK2LabBig, folder);
    ReadCMYKBook(QStringLiteral("KVT BOOK K.vtq"), Lab2CMYKArrayK, folder);
    ReadCMYKBook(QStringLiteral("KVT BOOK H.vtq"), Lab2CMYKArrayH, folder);
    ReadCMYKBook(QStringLiteral("KVT BOOK N.vtq"), Lab2CMYKArrayN, folder);
    ReadCMYKBook(QStringLiteral("KVT BOOK Z.vtq"), Lab2CMYKArrayZ, folder);
}

void ReadCMYKAtlasValues()
{
    ReadCMYKAtlasValues(AppFolders::colorSystemsFolder());
}

} // namespace CSFiles
