#pragma once
// The shell's own file types, registered first at start-up.
#include "data/FileTypeTable.h"

namespace FileTypes {

extern FileType pText; // "text", ".txt", "TEXT", "????"
extern FileType pPng;  // "png", ".png", no Mac type, "????"
extern FileType pClf;  // "Clf", ".clf", "TEXT", "????"
extern FileType pAll;  // "All files", ".*", "????", "????"
extern FileType pRgb;  // "Usr", ".usr", "TEXT", "????"

// Creates the five types in this order and registers each.
void _Initialize();

} // namespace FileTypes
