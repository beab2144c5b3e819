#pragma once
// The file types of the fan layouts: plain text and the fan file itself.
#include "data/FileTypeTable.h"

namespace FanTypes {

extern FileType pText;     // "text/plain", the plain-text extensions, "TEXT", "????"
extern FileType pZelvofan; // "zelvofan", ".fan", "ZFAN", "krvx"

// Creates the two types in this order and registers each.
void _Initialize();

} // namespace FanTypes
