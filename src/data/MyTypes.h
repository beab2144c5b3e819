#pragma once
// The file types of the program's own documents: PDF reports, colour-set
// files and collection files.
#include "data/FileTypeTable.h"

namespace MyTypes {

extern FileType pPDFFile; // "PDFFile", ".pdf", "pdf ", "Qorv", shown as "PDF-Dokument"
extern FileType pVMSFile; // "DezideVeza File", ".nvms", "nVMS", "Qorv", shown as "Farbset-Datei"
extern FileType pVtq;     // "vtq", ".vtq", "????", "????"

// Creates the three types in this order and registers each.
void _Initialize();
// The colour-set file type (defined even before _Initialize has run).
const FileType& VMSFile();

} // namespace MyTypes
