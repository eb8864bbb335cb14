#pragma once
// The integer expressions of script arguments: flag references "[n]", decimal numbers, + - * / with
// unary + - and logical "!", parentheses, and the comparisons = == != ! < <= > >= (also written ge gt le
// lt). Every other byte is dropped. Comparisons are pushed without popping the operators before them, so
// an operator to their left applies after them ("[1]+2<3" is flag 1 plus the comparison).
//
// Malformed input never fails: a missing operand reads 0, a division by zero gives 0, a ")" without "("
// is dropped, digit runs beyond the int range saturate, and + - * and the most negative number divided by
// -1 wrap in two's complement.
#include <string>

namespace ZelGame {

class CAdvFlagTable;

// `errorLogged`, when given, makes the first error of several evaluations (one command's) the only one
// logged: it is set once an error has been logged and nothing more is logged while it is set.
int EvalExpression(const std::string& text, const CAdvFlagTable& flags, bool* errorLogged = nullptr);

// The expression after the bracketed flag references have been replaced and every byte that is not part
// of the expression language dropped (the first step of EvalExpression).
std::string NormalizeExpression(const std::string& text, const CAdvFlagTable& flags);

}  // namespace ZelGame
