/*
 * Defines the one copy of the table that scripts index by number, so a row's position is its
 * identity and inserting one in the middle renumbers those after it.
 */
#include "scene/adv/ZelAnimationPresets.h"

namespace ZelGame {

// Rows 2 and 14 pad the frame number to six digits, the others to five.
const AnimationPreset kAnimationPresets[kAnimationPresetCount] = {
    {0, 100, 30, "sec\\anm00\\%05d.bmp"}, {0, 11, 30, "sec\\anm01\\%05d.bmp"},
    {0, 671, 30, "sec\\anm02\\%06d.bmp"}, {0, 192, 30, "sec\\anm03\\%05d.bmp"},
    {0, 52, 30, "sec\\anm04\\%05d.bmp"},  {0, 89, 30, "sec\\anm05\\%05d.bmp"},
    {0, 89, 30, "sec\\anm06\\%05d.bmp"},  {0, 23, 30, "sec\\anm07\\%05d.png"},
    {0, 210, 30, "sec\\anm08\\%05d.bmp"}, {0, 109, 30, "sec\\anm09\\%05d.bmp"},
    {0, 270, 30, "sec\\anm10\\%05d.bmp"}, {0, 44, 30, "sec\\anm11\\%05d.bmp"},
    {0, 11, 30, "sec\\anm12\\%05d.bmp"},  {0, 89, 30, "sec\\anm13\\%05d.bmp"},
    {0, 250, 30, "sec\\anm14\\%06d.bmp"}, {0, 239, 30, "sec\\anm15\\%05d.png"},
};

}  // namespace ZelGame
