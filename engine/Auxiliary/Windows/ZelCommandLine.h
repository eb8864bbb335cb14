#pragma once
// Splitting a Windows command line into arguments: blanks separate (tabs do not), double quotes group,
// and a backslash before a double quote inside a quoted run stands for the quote itself.

namespace ZelSDK {

// Returns the number of arguments, or -1 when memory ran out (then nothing is kept and `out` is not
// written). On success *out (when out is not null) receives an array of that many NUL-terminated strings,
// each allocated on its own; null when there are none. Free it with FreeArguments.
int SplitArguments(const char* text, char*** out);
void FreeArguments(int count, char** arguments);

}  // namespace ZelSDK
