/*
 * Computes an integer from an expression in script text. The text is first reduced to digits,
 * operators and parentheses with the flag references replaced by their values, then turned from
 * infix to postfix with an operator stack, and last evaluated on a value stack in wrapping 32-bit
 * arithmetic. Malformed input does not stop the work: a missing operand reads 0, a stray
 * parenthesis is dropped, and a warning is logged at the end.
 */
#include "scene/adv/ZelAdvExpression.h"

#include <climits>
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelAdvFlagTable.h"
#include "scene/adv/ZelAdvListFile.h"
#include "scene/adv/ZelScriptReader.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\adv\\ZelAdvExpression";

enum Op : int {
  kNumber, kOpen, kAdd, kSub, kMul, kDiv, kPlus, kNeg, kNot, kEq, kNe, kLt, kLe, kGt, kGe,
};

// A higher number binds tighter. The 0 of "(" and the comparisons keeps pushOperator from popping
// them, as its operators start at 1.
int Precedence(Op op) {
  switch (op) {
    case kAdd:
    case kSub:
      return 1;
    case kMul:
    case kDiv:
      return 2;
    case kPlus:
    case kNeg:
    case kNot:
      return 3;
    default:
      return 0;  // "(" and the comparisons
  }
}

struct Item {
  Op op;
  int value;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Keeps the low 32 bits, so 2147483647 + 1 gives -2147483648. Operands are widened to 64 bits
// beforehand, where even the product of two 32-bit values fits.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

// Rewrites the text into the few characters EvalExpression reads: with flag 3 at 12, "[3] ge 10"
// becomes "12>=10". Everything unknown is dropped, spaces included, so "1 2" becomes "12".
std::string NormalizeExpression(const std::string& text, const CAdvFlagTable& flags) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = SjisCharLength(text, i);
    // A two-byte character is skipped whole, because its second byte may have the code of "[", "g"
    // or "l" and would be taken for syntax.
    if (n == 2) {
      i += 2;
      continue;
    }
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (c) {
      case '!': case '(': case ')': case '*': case '+': case '-': case '/': case '<': case '=': case '>':
        out += c;
        ++i;
        break;
      case '[': {
        size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j])) ++j;
        // A reference needs at least one digit and the closing bracket. A negative flag value puts
        // its own minus sign into the text, which is then read as an operator.
        if (j > i + 1 && j < text.size() && text[j] == ']') {
          const int index = ParseDecimalSaturating(text.data() + i + 1, j - i - 1);
          out += std::to_string(flags.GetNumber(index));
          i = j + 1;
        } else {
          ++i;  // a "[" that opens no reference is dropped
        }
        break;
      }
      case 'g':
      case 'l':
        if (next == 'e' || next == 't') {
          out += c == 'g' ? '>' : '<';
          if (next == 'e') out += '=';
          i += 2;
        } else {
          ++i;
        }
        break;
      default:
        if (IsDigit(c)) out += c;
        ++i;
        break;
    }
  }
  return out;
}

// Returns the value of the expression, or 0 when nothing is left to return. Through errorLogged a
// caller limits the warnings to one: once it is true, later failures stay silent. With a null
// pointer each failing call logs.
int EvalExpression(const std::string& text, const CAdvFlagTable& flags, bool* errorLogged) {
  const std::string e = NormalizeExpression(text, flags);
  bool failed = false;

  // Infix to postfix.
  std::vector<Item> output;
  std::vector<Op> stack;
  // True after a number or ")", when a value has just ended. It decides whether "+" and "-" are
  // binary or signs, and whether "!" is a negation or begins "not equal".
  bool operand = false;
  // Popping operators of equal precedence too makes them group from the left: 8-3-2 becomes 8 3 -
  // 2 - and gives 3.
  auto pushOperator = [&](Op op) {
    const int p = Precedence(op);
    while (!stack.empty() && Precedence(stack.back()) >= p && stack.back() != kOpen) {
      output.push_back({stack.back(), 0});
      stack.pop_back();
    }
    stack.push_back(op);
    operand = false;
  };
  // A comparison pops nothing, so operators stacked before it are applied after it: 1+2>2 becomes
  // 1 2 2 > + and gives 1.
  auto pushComparison = [&](Op op) {
    stack.push_back(op);
    operand = false;
  };
  for (size_t i = 0; i < e.size();) {
    const char c = e[i];
    const char next = i + 1 < e.size() ? e[i + 1] : '\0';
    if (IsDigit(c)) {
      size_t j = i;
      while (j < e.size() && IsDigit(e[j])) ++j;
      output.push_back({kNumber, ParseDecimalSaturating(e.data() + i, j - i)});
      i = j;
      operand = true;
      continue;
    }
    ++i;
    switch (c) {
      case '(':
        stack.push_back(kOpen);
        operand = false;
        break;
      case ')': {
        // Finds the innermost "("; k is the index just above it. The operators from there up go to
        // the output, then the "(" itself is removed.
        size_t k = stack.size();
        while (k > 0 && stack[k - 1] != kOpen) --k;
        if (k == 0) {
          failed = true;  // no "(" to close: the ")" is dropped
          break;
        }
        while (stack.size() > k) {
          output.push_back({stack.back(), 0});
          stack.pop_back();
        }
        stack.pop_back();
        operand = true;
        break;
      }
      case '+':
        pushOperator(operand ? kAdd : kPlus);
        break;
      case '-':
        pushOperator(operand ? kSub : kNeg);
        break;
      case '*':
        pushOperator(kMul);
        break;
      case '/':
        pushOperator(kDiv);
        break;
      case '!':
        if (!operand) {
          pushOperator(kNot);
        } else {
          if (next == '=') ++i;
          pushComparison(kNe);
        }
        break;
      case '=':
        // "=" and "==" mean the same. next was read before i moved on, so it still holds the
        // character after the operator, here and in the cases below.
        if (next == '=') ++i;
        pushComparison(kEq);
        break;
      case '<':
        if (next == '=') ++i;
        pushComparison(next == '=' ? kLe : kLt);
        break;
      case '>':
        if (next == '=') ++i;
        pushComparison(next == '=' ? kGe : kGt);
        break;
      default:
        break;
    }
  }
  while (!stack.empty()) {
    if (stack.back() != kOpen) output.push_back({stack.back(), 0});
    else failed = true;  // an unclosed "("
    stack.pop_back();
  }

  // Evaluation: a missing operand reads 0.
  std::vector<int32_t> values;
  auto pop = [&]() -> int64_t {
    if (values.empty()) {
      failed = true;
      return 0;
    }
    const int32_t v = values.back();
    values.pop_back();
    return v;
  };
  for (const Item& item : output) {
    if (item.op == kNumber) {
      values.push_back(item.value);
      continue;
    }
    if (item.op == kPlus || item.op == kNeg || item.op == kNot) {
      const int64_t v = pop();
      values.push_back(item.op == kPlus ? Wrap(v) : item.op == kNeg ? Wrap(-v) : (v == 0 ? 1 : 0));
      continue;
    }
    // The right operand was pushed last and comes off first; the order matters for subtraction,
    // division and the ordered comparisons.
    const int64_t right = pop();
    const int64_t left = pop();
    int32_t result = 0;
    switch (item.op) {
      case kAdd: result = Wrap(left + right); break;
      case kSub: result = Wrap(left - right); break;
      case kMul: result = Wrap(left * right); break;
      case kDiv:
        // Division by zero gives 0 and marks the failure, but the rest is still evaluated.
        if (right == 0) {
          failed = true;
          result = 0;
        } else {
          result = Wrap(left / right);  // INT_MIN / -1 wraps back to INT_MIN
        }
        break;
      case kEq: result = left == right; break;
      case kNe: result = left != right; break;
      case kLt: result = left < right; break;
      case kLe: result = left <= right; break;
      case kGt: result = left > right; break;
      case kGe: result = left >= right; break;
      default: break;
    }
    values.push_back(result);
  }
  // Catches input such as "()", whose parentheses match but which holds no value. An empty
  // expression gives 0 without a warning.
  if (values.empty() && !e.empty()) failed = true;
  if (failed && !(errorLogged && *errorLogged)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "式を正しく計算できません %s", text.c_str());
    if (errorLogged) *errorLogged = true;
  }
  return values.empty() ? 0 : values.back();
}

}  // namespace ZelGame
