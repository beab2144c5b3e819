#pragma once
// Bounds-checked little-endian reading over a file's bytes. Every binary file
// of the program goes through this reader: nothing reads past the end. A read
// that does not fit sets failed() and returns a zero value; callers drop the
// record (or skip the file, for a header) when failed() is set.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

class BinaryReader {
public:
    explicit BinaryReader(QByteArray bytes) : data_(std::move(bytes)) {}

    // Reads the whole file; an unreadable file gives an empty reader with opened() false.
    static BinaryReader fromFile(const QString& path);

    bool opened() const { return opened_; }
    bool failed() const { return failed_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    qsizetype pos() const { return pos_; }
    qsizetype size() const { return data_.size(); }
    qsizetype remaining() const { return data_.size() - pos_; }
    void seek(qsizetype p)
    {
        if (p < 0 || p > data_.size()) {
            failed_ = true;
            return;
        }
        pos_ = p;
    }
    void clearFailed() { failed_ = false; }

    uint8_t readByte()
    {
        if (!need(1))
            return 0;
        return static_cast<uint8_t>(data_[pos_++]);
    }
    bool readBoolean() { return readByte() != 0; }
    int16_t readInt16()
    {
        if (!need(2))
            return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
        pos_ += 2;
        return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
    }
    int32_t readInt32()
    {
        if (!need(4))
            return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
        pos_ += 4;
        return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                    (uint32_t(p[3]) << 24));
    }
    float readSingle()
    {
        const uint32_t bits = static_cast<uint32_t>(readInt32());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // A length-prefixed byte string: one unsigned length byte, then that many bytes.
    QByteArray readPString()
    {
        if (!need(1))
            return {};
        const qsizetype n = static_cast<uint8_t>(data_[pos_]);
        if (!need(1 + n))
            return {};
        QByteArray out = data_.mid(pos_ + 1, n);
        pos_ += 1 + n;
        return out;
    }
    QByteArray readBytes(qsizetype n)
    {
        if (n < 0 || !need(n))
            return {};
        QByteArray out = data_.mid(pos_, n);
        pos_ += n;
        return out;
    }

private:
    bool need(qsizetype n)
    {
        if (failed_ || n > data_.size() - pos_) {
            failed_ = true;
            return false;
        }
        return true;
    }

    QByteArray data_;
    qsizetype pos_ = 0;
    bool failed_ = false;
    bool opened_ = true;
};

// Little-endian writing for the program's own files and test fixtures.
class BinaryWriter {
public:
    void writeByte(uint8_t v) { data_.append(static_cast<char>(v)); }
    void writeBoolean(bool v) { writeByte(v ? 1 : 0); }
    void writeInt16(int16_t v)
    {
        const auto u = static_cast<uint16_t>(v);
        writeByte(u & 0xFF);
        writeByte(u >> 8);
    }
    void writeInt32(int32_t v)
    {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            writeByte((u >> (8 * i)) & 0xFF);
    }
    void writeSingle(float f)
    {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof f);
        writeInt32(static_cast<int32_t>(bits));
    }
    // Strings longer than 255 bytes are cut to 255.
    void writePString(const QByteArray& s)
    {
        const qsizetype n = std::min<qsizetype>(s.size(), 255);
        writeByte(static_cast<uint8_t>(n));
        data_.append(s.constData(), n);
    }
    void writeBytes(const QByteArray& s) { data_.append(s); }
    const QByteArray& bytes() const { return data_; }

private:
    QByteArray data_;
};
