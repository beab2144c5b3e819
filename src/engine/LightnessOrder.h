#pragma once
// A collection laid out for the searches that walk outward from a colour's
// lightness (the nearest colours, the harmonies' real colours): the CIE94
// lightness term alone bounds the difference from below, so a walk can stop
// where it passes the best found.
#include "engine/EasyColor.h"

#include <vector>

struct LabEntry {
    double L, a, b, C; // C: the chroma of a and b
    int index;         // in the collection
};

// Every colour of the collection in ascending lightness, collection order
// among equal ones. A colour whose lightness is not a number is left out: its
// difference from any colour is not a number, and neither search takes it.
std::vector<LabEntry> byLightness(const std::vector<EasyColor>& colors);
