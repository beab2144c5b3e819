#pragma once
// The ".vtq" collection file: a header (kind string, an unused 16-bit integer,
// name string, listed flag) followed by colour records up to the end of the file
// (length-prefixed name, then L, a, b as 32-bit floats). Colour systems, atlases
// and the CMYK books share this layout; the conversion book "KVT.vtq" keeps the
// header and has records of three floats without a name.
#include "data/BinaryReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace CollectionFile {

struct Header {
    QByteArray kindString;
    int16_t unused = 0;
    QByteArray nameString;
    bool listed = false;

    // The text before the first character 5; empty when the kind string has none.
    QString kindTag() const;
    // The display name held in the name string (see displayNameFromNameString).
    QString displayName() const;
};

// Reads the four header fields. False when the file ends inside the header: such a
// file is skipped by every reader.
bool readHeader(BinaryReader& in, Header& out);

// The text behind the first "German_", cut at a further "German_" and then before
// the first ":". A name string without "German_" gives the empty name.
QString displayNameFromNameString(const QString& nameString);

// One colour record. False at the end of the file and for a record cut short by
// the end of the file: such a record is dropped, never filled with made-up bytes.
struct Record {
    QByteArray name;
    float L = 0, a = 0, b = 0;
};
bool readRecord(BinaryReader& in, Record& out);

// One record of the conversion book: L, a, b without a name.
bool readLabRecord(BinaryReader& in, float& L, float& a, float& b);

// Writing, for the program's sample data and its tests.
void writeHeader(BinaryWriter& out, const QByteArray& kindString, const QByteArray& nameString,
                 bool listed, int16_t unused = 0);
void writeRecord(BinaryWriter& out, const QByteArray& name, float L, float a, float b);

} // namespace CollectionFile
