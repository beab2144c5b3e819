#pragma once
// A small writer of collection files for the tests, made straight from the byte
// layout (header, colour records, conversion-book records), independent of the
// program's own writers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>

namespace fixture {

inline void putByte(QByteArray& out, uint8_t v) { out.append(char(v)); }
inline void putString(QByteArray& out, const QByteArray& s)
{
    putByte(out, uint8_t(s.size()));
    out.append(s);
}
inline void putFloat(QByteArray& out, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i)
        putByte(out, uint8_t(u >> (8 * i)));
}
inline QByteArray header(const QByteArray& kind, const QByteArray& name, bool listed = true)
{
    QByteArray out;
    putString(out, kind);
    putByte(out, 0x34);
    putByte(out, 0x12);
    putString(out, name);
    putByte(out, listed ? 1 : 0);
    return out;
}
inline void record(QByteArray& out, const QByteArray& name, float L, float a, float b)
{
    putString(out, name);
    putFloat(out, L);
    putFloat(out, a);
    putFloat(out, b);
}
inline void labRecord(QByteArray& out, float L, float a, float b)
{
    putFloat(out, L);
    putFloat(out, a);
    putFloat(out, b);
}
inline QString write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(bytes);
    return path;
}

} // namespace fixture
