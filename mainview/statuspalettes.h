#pragma once

// The six palettes of the main window's status display, built once.

#include <QPalette>

struct StatusPalettes {
    QPalette ok;         // Base RGB(0,170,0), Text white: detected, in use, synchronised
    QPalette idle;       // Base gray, Text white: not detected, "-", "No connection"
    QPalette progress;   // Base blue, Text white: estimation in progress
    QPalette alarm;      // Base red, Text white: channel error, no synchronisation
    QPalette normalLabel; // WindowText black: labels of channels in use
    QPalette dimLabel;   // WindowText gray: labels of channels not in use

    StatusPalettes();
};
