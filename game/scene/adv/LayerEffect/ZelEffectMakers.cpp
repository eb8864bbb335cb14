/*
 * Turns an effect number and an edition into the function that builds the effect. Two constant
 * tables pair numbers with instances of the MakeEffect template, and the lookup tries the first
 * edition's table before the common one. Nothing is built here: the caller gets a function
 * pointer, and only calling it creates the object and runs its Init. The concrete effect headers
 * are needed because each table line instantiates the template for a complete class, while users
 * of the result see just the base class.
 */
#include "scene/adv/LayerEffect/ZelEffectMakers.h"

#include "edition1/ZelEffect022FirstEdition.h"
#include "edition1/ZelEffect048FirstEdition.h"
#include "edition1/ZelEffect061FirstEdition.h"
#include "edition1/ZelLayerDrawEffect044FirstEdition.h"

#include "scene/adv/LayerEffect/CLayerDrawEffect058.h"
#include "scene/adv/LayerEffect/ZelEffectFaceRingSlat.h"
#include "scene/adv/LayerEffect/ZelEffectFrameStrips.h"
#include "scene/adv/LayerEffect/ZelEffectKeyedCompositions.h"
#include "scene/adv/LayerEffect/ZelEffectLoopingCompositions.h"
#include "scene/adv/LayerEffect/ZelEffectSwordStrokes.h"
#include "scene/adv/LayerEffect/ZelEffectTimedBursts.h"
#include "scene/adv/LayerEffect/ZelFadingParticleEmitter.h"
#include "scene/adv/LayerEffect/ZelFallingPieces.h"
#include "scene/adv/LayerEffect/ZelFireBackdropEffects.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect015.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect021.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect023.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect024.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect033.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect038.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect040.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect041.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect044.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect052.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect056.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCamera.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectCutIn.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectFlashCutIn.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectIris.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectKeyFlash.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectPanel.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectStrike.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect060.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect063.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect069.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect070.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect072.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect073.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect074.h"
#include "scene/adv/LayerEffect/ZelSpeedLineFogEffects.h"
#include "scene/adv/LayerEffect/ZelSpriteActionEffects.h"
#include "scene/adv/LayerEffect/ZelSpriteBackdropEffects.h"

namespace ZelGame {

namespace {

// One table line. The number is stored rather than taken from the position in the table, so
// numbers may be left out; 36, for example, has no line in the common table.
struct MakerEntry {
  int number;
  // A plain function pointer, so the tables hold no effect objects and share no state between
  // effects. A class named in a line must have a default constructor, derive from the effect base
  // and offer an Init that takes the values.
  EffectMaker maker;
};

// The classes of both editions, one line per effect number.
const MakerEntry kMakers[] = {
    {1, &MakeEffect<CLayerDrawEffect001>},
    {2, &MakeEffect<CLayerDrawEffect002>},
    {3, &MakeEffect<CLayerDrawEffect003>},
    {4, &MakeEffect<CLayerDrawEffect004>},
    {5, &MakeEffect<CLayerDrawEffect005>},
    {6, &MakeEffect<CLayerDrawEffect006>},
    {7, &MakeEffect<CLayerDrawEffect007>},
    {8, &MakeEffect<CLayerDrawEffect008>},
    {9, &MakeEffect<CLayerDrawEffect009>},
    {10, &MakeEffect<CLayerDrawEffect010>},
    {11, &MakeEffect<CLayerDrawEffect011>},
    {12, &MakeEffect<CLayerDrawEffect012>},
    {13, &MakeEffect<CLayerDrawEffect013>},
    {14, &MakeEffect<CLayerDrawEffect014>},
    {15, &MakeEffect<CLayerDrawEffect015>},
    {16, &MakeEffect<CLayerDrawEffect016>},
    {17, &MakeEffect<CLayerDrawEffect017>},
    {18, &MakeEffect<CLayerDrawEffect018>},
    {19, &MakeEffect<CLayerDrawEffect019>},
    {20, &MakeEffect<CLayerDrawEffect020>},
    {21, &MakeEffect<CLayerDrawEffect021>},
    {22, &MakeEffect<CLayerDrawEffect022>},
    {23, &MakeEffect<CLayerDrawEffect023>},
    {24, &MakeEffect<CLayerDrawEffect024>},
    {25, &MakeEffect<CLayerDrawEffect025>},
    {26, &MakeEffect<CLayerDrawEffect026>},
    {27, &MakeEffect<CLayerDrawEffect027>},
    {28, &MakeEffect<CLayerDrawEffect028>},
    {29, &MakeEffect<CLayerDrawEffect029>},
    {30, &MakeEffect<CLayerDrawEffect030>},
    {31, &MakeEffect<CLayerDrawEffect031>},
    {32, &MakeEffect<CLayerDrawEffect032>},
    {33, &MakeEffect<CLayerDrawEffect033>},
    {34, &MakeEffect<CLayerDrawEffect034>},
    {35, &MakeEffect<CLayerDrawEffect035>},
    {37, &MakeEffect<CLayerDrawEffect037>},
    {38, &MakeEffect<CLayerDrawEffect038>},
    {39, &MakeEffect<CLayerDrawEffect039>},
    {40, &MakeEffect<CLayerDrawEffect040>},
    {41, &MakeEffect<CLayerDrawEffect041>},
    {42, &MakeEffect<CLayerDrawEffect042>},
    {43, &MakeEffect<CLayerDrawEffect043>},
    {44, &MakeEffect<CLayerDrawEffect044>},
    {45, &MakeEffect<CLayerDrawEffect045>},
    {46, &MakeEffect<CLayerDrawEffect046>},
    {47, &MakeEffect<CLayerDrawEffect047>},
    {48, &MakeEffect<CLayerDrawEffect048>},
    {49, &MakeEffect<CLayerDrawEffect049>},
    {50, &MakeEffect<CLayerDrawEffect050>},
    {51, &MakeEffect<CLayerDrawEffect051>},
    {52, &MakeEffect<CLayerDrawEffect052>},
    {53, &MakeEffect<CLayerDrawEffect053>},
    {54, &MakeEffect<CLayerDrawEffect054>},
    {55, &MakeEffect<CLayerDrawEffect055>},
    {56, &MakeEffect<CLayerDrawEffect056>},
    {57, &MakeEffect<CLayerDrawEffect057>},
    {58, &MakeEffect<CLayerDrawEffect058>},
    {59, &MakeEffect<CLayerDrawEffect059>},
    {60, &MakeEffect<CLayerDrawEffect060>},
    {61, &MakeEffect<CLayerDrawEffect061>},
    {62, &MakeEffect<CLayerDrawEffect062>},
    {63, &MakeEffect<CLayerDrawEffect063>},
    {64, &MakeEffect<CLayerDrawEffect064>},
    {65, &MakeEffect<CLayerDrawEffect065>},
    {66, &MakeEffect<CLayerDrawEffect066>},
    {67, &MakeEffect<CLayerDrawEffect067>},
    {68, &MakeEffect<CLayerDrawEffect068>},
    {69, &MakeEffect<CLayerDrawEffect069>},
    {70, &MakeEffect<CLayerDrawEffect070>},
    {71, &MakeEffect<CLayerDrawEffect071>},
    {72, &MakeEffect<CLayerDrawEffect072>},
    {73, &MakeEffect<CLayerDrawEffect073>},
    {74, &MakeEffect<CLayerDrawEffect074>},
};

// Marks the first edition by its profile's highest effect number. The lookup compares for
// equality, so a profile with any other highest number, larger or smaller, skips the first
// edition's own table. If that number changes in the profile, this one must change with it, or the
// edition silently falls back to the common classes.
constexpr int kFirstEditionHighestNumber = 63;

// The numbers whose effect the first edition has in a form of its own: a class of its own, or the shared
// class set by the edition profile or by the first edition's argument forms (nullptr until it exists).
const MakerEntry kFirstEditionOwn[] = {
    {22, &MakeEffect<CLayerDrawEffect022Shared>},  // its strokes are shared by every instance
    {38, &MakeEffect<CLayerDrawEffect038>},  // the shared class with the edition profile's settings
    {44, &MakeEffect<CLayerDrawEffect044FirstEdition>},
    {48, &MakeEffect<CLayerDrawEffect048Fire>},
    {52, &MakeEffect<CLayerDrawEffect052>},  // without argument: its three phases (the profile's setting)
    {59, &MakeEffect<CLayerDrawEffect059>},  // its forms give mode 0 at the centre: always the first mask
    {60, &MakeEffect<CLayerDrawEffect060>},  // every value the first fog at alpha 255 (the profile's setting)
    {61, &MakeEffect<CLayerDrawEffect061Sway>},  // its particles also sway and fade by tweens of their own
};

// Taking the table by reference keeps its length as N, so a new line needs no count to be updated
// and both tables can share the search. The result points into the constant table, so it stays
// valid and nobody has to free it.
template <size_t N>
const MakerEntry* Find(const MakerEntry (&table)[N], int number) {
  // A plain search from the front: the lines need not be sorted, and if a number stood in a table
  // twice, the first line would win.
  for (const MakerEntry& e : table)
    if (e.number == number) return &e;
  // Zero, negative and unlisted numbers all end here.
  return nullptr;
}

}  // namespace

// The first edition's own line wins, and a number without one falls through to the common table.
// There, 44 gives the first edition's class, 45 is missing from the own table and gives the common
// class, and 36 is in neither and gives nullptr. For 38, 52, 59 and 60 both tables name the same
// maker, so the edition changes the class only for 22, 44, 48 and 61. Test the result before
// calling it, since calling a null function pointer is undefined.
EffectMaker FindEffectMaker(ZelSDK::EditionId edition, int number) {
  // The edition whose factory stops at 63 has the classes of its own.
  if (ZelSDK::EditionProfileOf(edition).effectHighestNumber == kFirstEditionHighestNumber)
    if (const MakerEntry* own = Find(kFirstEditionOwn, number)) return own->maker;
  // Reached by other editions directly, and by the first edition only after its own table had no
  // line for the number.
  const MakerEntry* e = Find(kMakers, number);
  return e ? e->maker : nullptr;
}

}  // namespace ZelGame
