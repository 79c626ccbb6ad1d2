/*
 * Holds the program's one icon as an XPM image in the source and hands it to the resource table
 * under IDR_MAINFRAME. In XPM the first string gives the width, the height, the number of colours
 * and the characters per pixel. A line for each colour follows, then one string for each pixel
 * row. Every row must be as long as the width, and each of its characters must be one of the
 * listed colours.
 */
#include "res/ProgramResources.h"

#include "res/ResourceIds.h"

// Icon 128: a blue tile with a white ring, a red cross and two yellow lines:
// a true/false question with its text.
static const char* const kIcon128Xpm[] = {
    "32 32 6 1",
    ". c None",
    "b c #2A4D9B",
    "d c #17306A",
    "w c #FFFFFF",
    "r c #E0403A",
    "y c #F2C94C",
    "................................",
    ".dddddddddddddddddddddddddddddd.",
    ".dbbbbbbbbbbbbbbbbbbbbbbbbbbbbd.",
    ".dbbbbbbbbbbbbbbbbbbbbbbbbbbbbd.",
    ".dbbbbbbbbbwwbbbbbbbbbbbbbbbbbd.",
    ".dbbbbbbwwwwwwwwbbbbbbbbbbbbbbd.",
    ".dbbbbbwwwwwwwwwwbbyyyyyyyyybbd.",
    ".dbbbbwwwwbbbbwwwwbyyyyyyyyybbd.",
    ".dbbbwwwbbbbbbbbwwwbbbbbbbbbbbd.",
    ".dbbbwwwbbbbbbbbwwwbbbbbbbbbbbd.",
    ".dbbbwwbbbbbbbbbbwwyyyyyyyyybbd.",
    ".dbbwwwbbbbbbbbbbwwyyyyyyyyybbd.",
    ".dbbwwwbbbbbbbbbbwwwbbbbbbbbbbd.",
    ".dbbbwwbbbbbbbbbbwwbbbbbbbbbbbd.",
    ".dbbbwwwbbbbbbbbwwwbbbbbbbbbbbd.",
    ".dbbbwwwbbbbbbbbwwwbbbbbbbbbbbd.",
    ".dbbbbwwwwbbbbwwwwbbbbbbbbbbbbd.",
    ".dbbbbbwwwwwwwwwwrrbbbbbbbbrrbd.",
    ".dbbbbbbwwwwwwwwbrrrbbbbbbrrrbd.",
    ".dbbbbbbbbbwwbbbbbrrrbbbbrrrbbd.",
    ".dbbbbbbbbbbbbbbbbbrrrbbrrrbbbd.",
    ".dbbbbbbbbbbbbbbbbbbrrrrrrbbbbd.",
    ".dbbbbbbbbbbbbbbbbbbbrrrrbbbbbd.",
    ".dbbbbbbbbbbbbbbbbbbbrrrrbbbbbd.",
    ".dbbbbbbbbbbbbbbbbbbrrrrrrbbbbd.",
    ".dbbbbbbbbbbbbbbbbbrrrbbrrrbbbd.",
    ".dbbbbbbbbbbbbbbbbrrrbbbbrrrbbd.",
    ".dbbbbbbbbbbbbbbbrrrbbbbbbrrrbd.",
    ".dbbbbbbbbbbbbbbbrrbbbbbbbbrrbd.",
    ".dbbbbbbbbbbbbbbbbbbbbbbbbbbbbd.",
    ".dddddddddddddddddddddddddddddd.",
    "................................"};

// One entry: the icon id paired with its XPM strings.
std::vector<IconTemplate> ProgramResources::Icons() {
  return {{IDR_MAINFRAME, kIcon128Xpm}};
}
