#include "data/MyTypes.h"

namespace MyTypes {

FileType pPDFFile;
FileType pVMSFile;
FileType pVtq;

namespace {
FileType vmsType()
{
    return {QStringLiteral("DezideVeza File"), QStringLiteral(".nvms"), QStringLiteral("nVMS"),
            QStringLiteral("Qorv"), QStringLiteral("Farbset-Datei")};
}
} // namespace

void _Initialize()
{
    pPDFFile = {QStringLiteral("PDFFile"), QStringLiteral(".pdf"), QStringLiteral("pdf "), QStringLiteral("Qorv"),
                QStringLiteral("PDF-Dokument")};
    FileTypeTable::registerType(pPDFFile);
    pVMSFile = vmsType();
    FileTypeTable::registerType(pVMSFile);
    pVtq = {QStringLiteral("vtq"), QStringLiteral(".vtq"), QStringLiteral("????"), QStringLiteral("????")};
    FileTypeTable::registerType(pVtq);
}

const FileType& VMSFile()
{
    if (pVMSFile.isNull())
        pVMSFile = vmsType();
    return pVMSFile;
}

} // namespace MyTypes
