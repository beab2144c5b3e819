#include "app/FileTypes.h"

namespace FileTypes {

FileType pText;
FileType pPng;
FileType pClf;
FileType pAll;
FileType pRgb;

namespace {
void make(FileType& type, const char* name, const char* extensions, const char* macType, const char* creator)
{
    type = FileType{};
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extensions);
    type.MacType = QString::fromLatin1(macType);
    type.MacCreator = QString::fromLatin1(creator);
    FileTypeTable::registerType(type);
}
} // namespace

void _Initialize()
{
    make(pText, "text", ".txt", "TEXT", "????");
    make(pPng, "png", ".png", "", "????");
    make(pClf, "Clf", ".clf", "TEXT", "????");
    make(pAll, "All files", ".*", "????", "????");
    make(pRgb, "Usr", ".usr", "TEXT", "????");
}

} // namespace FileTypes
