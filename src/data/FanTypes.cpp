/*
 * Creates the two fan file types and registers each; because registration skips a name already in
 * the table, a repeated call adds no second entry.
 */
#include "data/FanTypes.h"

namespace FanTypes {

FileType pText;
FileType pZelvofan;

void _Initialize()
{
    pText = {QStringLiteral("text/plain"), QStringLiteral(".txt;.text"), QStringLiteral("TEXT"),
             QStringLiteral("????")};
    FileTypeTable::registerType(pText);
    pZelvofan = {QStringLiteral("zelvofan"), QStringLiteral(".fan"), QStringLiteral("ZFAN"), QStringLiteral("krvx")};
    FileTypeTable::registerType(pZelvofan);
}

} // namespace FanTypes
