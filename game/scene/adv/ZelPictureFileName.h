#pragma once
// How a script's picture number becomes a file: backgrounds below 1,000,000 (a fixed list of them PNG,
// the rest BMP), standing-character definitions from 1,000,000 (folder by character number), and from
// 90,000,000 the image list's entry or else an event picture named by the number's digits. The edition
// gives the PNG list; the first edition folds some pose digits and names no event pictures.
#include <map>
#include <string>

namespace ZelGame {

// The standing character's path is empty (logged) for a character number without folder.
std::string PictureFileName(unsigned int number, const std::map<int, std::string>& imageList);
// True for the background numbers stored as PNG in this edition.
bool IsPngBackground(unsigned int number);

}  // namespace ZelGame
