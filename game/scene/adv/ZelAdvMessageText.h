#pragma once
// The expansion of a page's text and of a speaker name before they are laid out: "[n]" becomes the value
// of flag n (a string by its text, a number by its digits), and in the second edition a backslash escapes
// the next byte ("\n" a line feed, anything else the byte itself). A "[" that opens no complete reference
// to a flag of the table is copied as it stands.
#include <string>

namespace ZelGame {

class CAdvFlagTable;

std::string FormatMessageText(const std::string& text, const CAdvFlagTable& flags);

}  // namespace ZelGame
