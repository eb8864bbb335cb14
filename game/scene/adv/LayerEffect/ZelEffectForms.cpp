/*
 * Turns an effect number and its script arguments into the typed value list an effect is set up
 * with. EffectInitFor picks a table by the edition's highest effect number, and the table's
 * function checks the argument count, fills in defaults and builds the list through Values. The
 * first edition answers for the numbers that differ and passes the others on to the second
 * edition's function. An empty result means that the number is unknown or has too few or
 * unsuitable arguments.
 */
#include "scene/adv/LayerEffect/ZelEffectForms.h"

#include <cstdint>

#include "Auxiliary/ZelDataFileParser.h"

namespace ZelGame {

namespace {

using ZelSDK::EditionId;

// Reads the arguments as the factory does: argument i, 0 when missing.
class Args {
 public:
  explicit Args(const ZelSDK::CDataTag& tag) : tag_(tag), n_(tag.GetValueCount()) {}
  int n() const { return n_; }
  // A missing argument and a written 0 look the same here, so forms that must tell them apart ask
  // n(). Only the upper end is checked; i must not be negative.
  int32_t operator[](int i) const { return i < n_ ? tag_.GetNumber(i, 0) : 0; }

 private:
  const ZelSDK::CDataTag& tag_;
  int n_;
};

class Values {
 public:
  explicit Values(int form = 0) { init_.form = form; }
  Values& I(int32_t v) {
    init_.values.push_back(EffectValue::Int(v));
    return *this;
  }
  Values& F(float v) {
    init_.values.push_back(EffectValue::Float(v));
    return *this;
  }
  // Arguments first .. last as integers.
  Values& Ints(const Args& a, int first, int last) {
    for (int i = first; i <= last; ++i) I(a[i]);
    return *this;
  }
  Values& Floats(const Args& a, int first, int last) {
    for (int i = first; i <= last; ++i) F(float(a[i]));
    return *this;
  }
  // Moves the collected list out, so it has to be the last call on a builder.
  EffectInit Done() { return std::move(init_); }

 private:
  EffectInit init_;
};

// A script percentage times 255 / 100, in 64 bits, stored in the byte the effects keep it in.
int32_t PercentByte(int32_t percent) { return uint8_t(int64_t(percent) * 255 / 100); }

// The fifteen-value set-up of the falling pieces (034's long form, 062).
EffectInit PiecesForm(const Args& a) {
  return Values(15).Ints(a, 0, 5).I(a[6]).I(a[7]).Floats(a, 8, 10).Ints(a, 11, 14).Done();
}

// The twelve-value set-up of the configurable emitters (061, 071), thousandths and degrees converted.
Values EmitterForm(const Args& a, int form) {
  Values v(form);
  v.Ints(a, 0, 5);
  // 1500 becomes 1.5 and 90 degrees about 1.5708; the product is formed in double and narrowed
  // once.
  v.F(float(double(a[6]) * 0.001)).F(float(double(a[7]) * 0.017453292)).F(float(double(a[8]) * 0.001));
  v.Ints(a, 9, 11);
  return v;
}

// Arguments given to these numbers are ignored, however many there are.
bool TakesNoValue(int number) {
  switch (number) {
    case 2: case 4: case 5: case 8: case 9: case 10: case 16: case 17: case 18: case 19: case 21: case 23:
    case 24: case 25: case 27: case 28: case 30: case 31: case 32: case 33: case 39: case 40: case 41: case 42:
    case 46: case 47: case 49: case 50: case 51: case 53: case 54: case 55: case 57: case 58: case 68: case 69:
      return true;
    default:
      return false;
  }
}

// A missing argument becomes the value 0, and the effect is still made.
bool TakesOneOrZero(int number) {
  switch (number) {
    case 1: case 3: case 11: case 14: case 20: case 22: case 37: case 38: case 43: case 44: case 73:
      return true;
    default:
      return false;
  }
}

// Without an argument these give no result, unlike the group above.
bool NeedsOne(int number) {
  switch (number) {
    case 12: case 13: case 29: case 48: case 52: case 64: case 65: case 66: case 67:
      return true;
    default:
      return false;
  }
}

std::optional<EffectInit> SecondEdition(int number, const Args& a) {
  const int n = a.n();
  if (number < 1 || number > 74 || number == 36) return std::nullopt;
  // The three groups are tested before the switch, so a number listed in one of them never reaches
  // a case below.
  if (TakesNoValue(number)) return Values().Done();
  if (TakesOneOrZero(number)) return Values().I(a[0]).Done();
  if (NeedsOne(number)) {
    if (n < 1) return std::nullopt;
    return Values().I(a[0]).Done();
  }
  switch (number) {
    case 6:
      if (n < 14) return std::nullopt;
      return Values().Ints(a, 0, 5).Ints(a, 6, 8).F(float(a[9])).Ints(a, 10, 13).Done();
    case 7:
      if (n == 0) return std::nullopt;
      // The default of 20 applies only when the second argument is absent; a written 0 stays 0.
      return Values().I(a[0]).I(n == 1 ? 20 : a[1]).Done();
    case 15:
      if (n < 17) return std::nullopt;
      return Values().I(a[0]).Floats(a, 1, 6).Ints(a, 7, 16).Done();
    case 26:
      if (n < 2) return std::nullopt;
      return Values().I(a[0]).I(a[1]).I(n >= 3 ? a[2] : 0).Done();
    case 34:
      // Exactly one argument selects the short form; none or 2 to 14 give no result.
      if (n == 1) return Values(1).I(a[0]).Done();
      if (n < 15) return std::nullopt;
      return PiecesForm(a);
    case 35:
      return Values().I(a[0]).I(a[1]).Done();
    case 45:
      if (n == 0) return std::nullopt;
      return Values().I(a[0]).I(a[1]).Done();
    case 56:
      if (n < 2) return std::nullopt;
      return Values().F(float(a[0])).F(float(a[1])).F(0.0f).Done();
    case 59:
      // The defaults 320 and 240 are the centre of a 640x480 screen and serve for at most one
      // argument.
      if (n == 0) return Values().I(0).I(320).I(240).Done();
      if (n == 1) return Values().I(a[0]).I(320).I(240).Done();
      return Values().Ints(a, 0, 2).Done();
    case 60:
      if (n == 0) return std::nullopt;
      // Without a second argument the value is the full 255; 50 percent gives 127.
      return Values().I(a[0]).I(n == 1 ? 255 : PercentByte(a[1])).Done();
    case 61:
    case 71:
      // Accepts 1, 12, or 13 and more arguments; none or 2 to 11 give no result. The thirteenth is
      // a percentage and is added as a value of its own.
      if (n == 1) return Values(1).I(a[0]).Done();
      if (n == 12) return EmitterForm(a, 12).Done();
      if (n >= 13) return EmitterForm(a, 13).I(PercentByte(a[12])).Done();
      return std::nullopt;
    case 62:
      if (n < 15) return std::nullopt;
      return PiecesForm(a);
    case 63:
      if (n == 0) return Values().I(255).I(255).I(0).Done();
      // One argument serves for both of the first two values. The cast keeps the low byte, so 300
      // becomes 44.
      if (n == 1) return Values().I(uint8_t(a[0])).I(uint8_t(a[0])).I(0).Done();
      return Values().I(uint8_t(a[0])).I(uint8_t(a[1])).I(a[2]).Done();
    case 70:
      if (n < 1) return std::nullopt;
      return Values().Ints(a, 0, 4).Done();
    case 72:
      return Values().Ints(a, 0, 5).Done();
    case 74:
      // The argument counts only when it is the sole one; with two or more the value is 0.
      return Values().I(n == 1 ? a[0] : 0).Done();
    default:
      return std::nullopt;
  }
}

// The first edition knows 1 to 63 and differs in a few forms; its own variants of 022 and 044 take the second
// edition's forms.
std::optional<EffectInit> FirstEdition(int number, const Args& a) {
  const int n = a.n();
  if (number < 1 || number > 63 || number == 36) return std::nullopt;
  switch (number) {
    case 7:
    case 45:
    case 60:
      if (n < 1) return std::nullopt;
      // The second edition adds a second value for these three numbers; here further arguments are
      // dropped.
      return Values().I(a[0]).Done();
    case 11:
    case 35:
    case 38:
    case 43:
    case 48:
    case 52:
      return Values().Done();
    case 26:
      if (n < 2) return std::nullopt;
      return Values().I(a[0]).I(a[1]).Done();
    case 61:
      if (n < 11) return std::nullopt;
      // Eleven arguments are enough, since a missing twelfth reads as 0. There is no one-argument
      // form here, and a thirteenth is ignored.
      return EmitterForm(a, 12).Done();
    case 59:  // no argument and no night masks: any count is mode 0 at the centre
      return Values().I(0).I(320).I(240).Done();
    default:
      // The range check above has already turned away 64 to 74, which the second edition would
      // accept.
      return SecondEdition(number, a);
  }
}

// The tables of forms by the highest number they know; the edition's profile names its range.
struct FormsTable {
  // Compared for equality with the profile's number, so a profile whose highest number has no row
  // here gets no effect at all.
  int highestNumber;
  std::optional<EffectInit> (*forms)(int number, const Args& a);
};
const FormsTable kFormsTables[] = {{74, &SecondEdition}, {63, &FirstEdition}};

}  // namespace

std::optional<EffectInit> EffectInitFor(EditionId edition, int number, const ZelSDK::CDataTag& args) {
  const int highest = ZelSDK::EditionProfileOf(edition).effectHighestNumber;
  for (const FormsTable& table : kFormsTables)
    if (table.highestNumber == highest) return table.forms(number, Args(args));
  return std::nullopt;
}

}  // namespace ZelGame
