// Reduction of the texture stages and the alpha test to the fragment program's key.
#include "platform/d3d9/ProgramKey.h"

namespace plat::d3d9 {
namespace {

// Operations the programs know; any other draws its first argument, as the general program does.
uint8_t KnownOp(uint32_t op) {
  return (op >= 2 && op <= 11) || op == 24 ? uint8_t(op) : uint8_t(2);
}
// Arguments as the programs read them: diffuse, texture, or the current colour for everything else.
uint8_t KnownArg(uint32_t arg) {
  arg &= 0xF;
  return arg == 0 || arg == 2 ? uint8_t(arg) : uint8_t(1);
}
// The arguments of one operation: an argument the operation does not read becomes 0.
void Arguments(uint8_t op, uint32_t a1, uint32_t a2, uint8_t* k1, uint8_t* k2) {
  *k1 = op == 3 ? 0 : KnownArg(a1);
  *k2 = op == 2 ? 0 : KnownArg(a2);
}

}  // namespace

FragmentKey MakeFragmentKey(const StageState (&stages)[kProgramStages], bool alphaTest, uint32_t alphaFunc,
                            bool specularAdd) {
  FragmentKey key;
  for (int s = 0; s < kProgramStages; ++s) {
    const StageState& in = stages[s];
    if (in.colorOp == 1) break;
    StageKey& k = key.stage[s];
    k.colorOp = KnownOp(in.colorOp);
    Arguments(k.colorOp, in.colorArg1, in.colorArg2, &k.colorArg1, &k.colorArg2);
    if (k.colorOp != 24 && in.alphaOp != 1) {  // a dot product writes its result to alpha too
      k.alphaOp = KnownOp(in.alphaOp);
      Arguments(k.alphaOp, in.alphaArg1, in.alphaArg2, &k.alphaArg1, &k.alphaArg2);
    }
    const bool samples = k.colorArg1 == 2 || k.colorArg2 == 2 || k.alphaArg1 == 2 || k.alphaArg2 == 2;
    k.hasTexture = samples && in.hasTexture;
    k.coordIndex = k.hasTexture && (in.coordIndex & 0xFFFF) == 1 ? 1 : 0;
  }
  key.alphaFunc = !alphaTest || alphaFunc == 8 ? 8 : alphaFunc >= 2 && alphaFunc <= 7 ? uint8_t(alphaFunc) : 1;
  key.specularAdd = specularAdd;
  return key;
}

}  // namespace plat::d3d9
