#include "data/CollectionFile.h"

namespace CollectionFile {

QString Header::kindTag() const
{
    const qsizetype p = kindString.indexOf('\x05');
    if (p < 0)
        return {};
    return QString::fromUtf8(kindString.left(p));
}

QString Header::displayName() const
{
    return displayNameFromNameString(QString::fromUtf8(nameString));
}

bool readHeader(BinaryReader& in, Header& out)
{
    out.kindString = in.readPString();
    out.unused = in.readInt16();
    out.nameString = in.readPString();
    out.listed = in.readBoolean();
    return !in.failed();
}

QString displayNameFromNameString(const QString& nameString)
{
    static const QString marker = QStringLiteral("German_");
    const qsizetype start = nameString.indexOf(marker);
    if (start < 0)
        return {};
    QString name = nameString.mid(start + marker.size());
    const qsizetype next = name.indexOf(marker);
    if (next >= 0)
        name.truncate(next);
    const qsizetype colon = name.indexOf(u':');
    if (colon >= 0)
        name.truncate(colon);
    return name;
}

bool readRecord(BinaryReader& in, Record& out)
{
    if (in.atEnd() || in.failed())
        return false;
    out.name = in.readPString();
    out.L = in.readSingle();
    out.a = in.readSingle();
    out.b = in.readSingle();
    return !in.failed();
}

bool readLabRecord(BinaryReader& in, float& L, float& a, float& b)
{
    if (in.atEnd() || in.failed())
        return false;
    L = in.readSingle();
    a = in.readSingle();
    b = in.readSingle();
    return !in.failed();
}

void writeHeader(BinaryWriter& out, const QByteArray& kindString, const QByteArray& nameString,
                 bool listed, int16_t unused)
{
    out.writePString(kindString);
    out.writeInt16(unused);
    out.writePString(nameString);
    out.writeBoolean(listed);
}

void writeRecord(BinaryWriter& out, const QByteArray& name, float L, float a, float b)
{
    out.writePString(name);
    out.writeSingle(L);
    out.writeSingle(a);
    out.writeSingle(b);
}

} // namespace CollectionFile
