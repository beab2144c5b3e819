#pragma once
// Two environment switches for measuring the program's start
// (bench/app/measure_start.sh); without them nothing changes:
//   ZELVO_OPEN_ALL_TOOLS=1   opens every tool window as soon as the palette shows;
//   ZELVO_QUIT_WHEN_SHOWN=1  ends the program once the palette (and, with the
//                            switch above, every tool window) has been painted.
void installMeasureSwitches();
