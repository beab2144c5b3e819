#pragma once
// Pictures drawn ahead of time.
//
// The build runs the program once to draw every picture of the store, with the
// very code that would draw it on first use, and keeps them in one file beside
// the program ("Pictures/prepared.pictures"). A starting program reads each
// picture from that file when it is first asked for, instead of drawing it
// again, which spares the start most of its drawing.
//
// A file belongs to the program that wrote it: it carries that program's build
// id, and a program with another id ignores it. A missing, cut or damaged file
// is ignored as well; the store then draws as it always does. The index and
// every picture's pixels carry a checksum: a damaged index refuses the whole
// file, damaged pixels refuse that picture alone, when it is first read.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

class QFile;

namespace PreparedPictures {

// The identity of the running program: its build id (empty when it has none,
// and then no prepared file is ever used).
QByteArray programKey();

// The checksum the file keeps of its index and of each picture's pixels: a
// flipped byte always changes it, other damage goes unseen with a chance of
// 2^-64.
quint64 checksum(const char* bytes, qsizetype n);

// The file's bytes for these pictures, tied to `key`. Pictures in a format with
// a colour table are left out (the store draws them); equal pictures share
// their pixels in the file.
QByteArray encode(const std::vector<std::pair<QString, QImage>>& pictures, const QByteArray& key);

// The pictures of a prepared file.
class Bundle {
public:
    Bundle() = default;
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    // Opens the file and reads its index; the file stays open. False, and
    // nothing taken, when the file is missing, belongs to another key, or is
    // cut or damaged anywhere in its index.
    bool open(const QString& path, const QByteArray& key);

    bool isEmpty() const { return index_.isEmpty(); }
    int count() const { return int(index_.size()); }
    // The prepared picture of that name, read from the file; a null image when
    // the file has no such picture, cannot give all its bytes or gives bytes
    // that do not match their checksum. Names that share their pixels in the
    // file share one picture and one check.
    QImage picture(const QString& name) const;
    // Where the file holds that picture's pixels: their offset and length
    // ({0, 0} for a name the file does not hold).
    std::pair<qsizetype, qsizetype> pixelsOf(const QString& name) const;

private:
    struct Place {
        QImage::Format format;
        int width;
        int height;
        int bytesPerLine;
        qsizetype offset;
        quint64 sum; // checksum of the bytesPerLine * height bytes at offset
    };
    QImage read(const Place& p) const;
    QFile* file_ = nullptr;
    QHash<QString, Place> index_;
    // The pictures read so far, by their place in the file.
    mutable QHash<qsizetype, QImage> read_;
};

} // namespace PreparedPictures
