/*
 * Maps a character number to its folder name by position, from 0 for "s00" to 52 for "s52", so the
 * order of the entries must stay.
 */
#include "scene/adv/ZelStdFolders.h"

namespace ZelGame {

const char* const kStdFolderNames[kStdFolderCount] = {
    "s00", "s01", "s02", "s03", "s04", "s05", "s06", "s07", "s08", "s09", "s10", "s11", "s12", "s13", "s14",
    "s15", "s16", "s17", "s18", "s19", "s20", "s21", "s22", "s23", "s24", "s25", "s26", "s27", "s28", "s29",
    "s30", "s31", "s32", "s33", "s34", "s35", "s36", "s37", "s38", "s39", "s40", "s41", "s42", "s43", "s44",
    "s45", "s46", "s47", "s48", "s49", "s50", "s51", "s52",
};

}  // namespace ZelGame
