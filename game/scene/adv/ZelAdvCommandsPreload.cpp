// Commands of the picture preloading: "<LoadCache>" loads fixed lists of effect pictures on the main
// thread and keeps them referenced, so that the texture cache still holds them when an effect asks; the
// four thread commands hand file names to the game's texture preloader and let the script wait for it.
// None of the thread commands acts while the line is skipped.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelPictureFileName.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelTexturePreloader.h"

namespace ZelGame {
namespace {

// The pictures of the fixed lists, in load order.
const std::vector<std::string> kCacheLists[] = {
    {"adv\\effect\\013\\Parts01.png", "adv\\effect\\汎用青Oグラデ.png", "adv\\effect\\013\\parts02.png",
     "adv\\effect\\004\\parts01.png", "adv\\effect\\004\\parts02.png", "adv\\effect\\012\\Parts01.png",
     "adv\\effect\\014\\Parts01.png", "adv\\event\\01\\01_005_02.bmp"},
    {"adv\\effect\\kiri\\shippo.png", "adv\\effect\\kiri\\Wa.png", "adv\\effect\\kiri\\maru.png",
     "adv\\effect\\013\\Parts01.png", "adv\\effect\\汎用青Oグラデ.png", "adv\\effect\\013\\parts02.png",
     "adv\\effect\\018\\parts01.png", "adv\\effect\\019\\parts01.png", "adv\\effect\\020\\parts01.png",
     "adv\\effect\\013\\Parts01.png", "adv\\effect\\013\\parts02.png", "adv\\effect\\026\\parts00.png",
     "adv\\effect\\026\\parts10.png", "adv\\effect\\026\\parts20.png", "adv\\event\\01\\01_156_02.bmp",
     "adv\\event\\01\\01_156_03.bmp"},
    {"adv\\sprite\\particle_hosoi.png", "adv\\sprite\\sprite002.png"},
};

constexpr const char* kEffectFolder = "adv\\effect\\";

// Names beginning with "adv\" stand as they are; the others lie in the effect folder.
std::string EffectPicture(const std::string& name) {
  // compare clips its range to the name's length, so a name shorter than four characters is simply
  // unequal and gets the folder. "004\parts01.png" becomes "adv\effect\004\parts01.png", while
  // "adv\event\07\07_329_56.bmp" stays unchanged. The test is case-sensitive.
  return name.compare(0, 4, "adv\\") == 0 ? name : kEffectFolder + name;
}

}  // namespace

// Gives the file names to preload for an effect number, in request order. An empty result is
// normal and means that nothing is requested: the edition does not list the effect, the switch has
// no case for it, or its variant is unknown. The values first and second matter just to effects
// 26, 38 and 74, which choose their pictures by them.
std::vector<std::string> CAdvCommands::ThreadEffectPictures(int effect, int first, int second) {
  std::vector<std::string> names;
  // An edition lists the effects it preloads for; the others get nothing.
  const ZelSDK::EditionProfile& edition = ZelSDK::Edition();
  // A null list means no restriction, so every effect number goes on to the switch. With a list,
  // binary_search needs the numbers in ascending order; an entry out of order could be missed and
  // its effect would silently preload nothing.
  if (edition.threadEffectNumbers &&
      !std::binary_search(edition.threadEffectNumbers, edition.threadEffectNumbers + edition.threadEffectNumberCount,
                          effect))
    return names;
  // Passes each name through EffectPicture, so a case may mix short names from the effect folder
  // with full paths beginning with "adv\".
  auto add = [&names](std::initializer_list<const char*> list) {
    for (const char* name : list) names.push_back(EffectPicture(name));
  };
  switch (effect) {
    case 1: case 2: case 3: add({"kiri\\shippo.png", "adv\\effect\\汎用青Oグラデ.png"}); break;
    case 4: add({"004\\parts01.png", "004\\parts02.png"}); break;
    case 5: add({"005\\bg.bmp", "005\\bom.png", "005\\eimu.png", "005\\parts01.png"}); break;
    case 7: case 23: add({"kiri\\shippo.png"}); break;
    case 8: add({"008_009\\BG01.png", "008_009\\BG02.bmp", "008_009\\Fire.png", "008_009\\hirahira.png"}); break;
    case 9: add({"008_009\\009_Parts01.png", "008_009\\Fire.png"}); break;
    case 10: add({"010\\Parts01.png"}); break;
    case 11: add({"011\\Parts01.png"}); break;
    case 12: add({"012\\Parts01.png"}); break;
    case 14: add({"014\\Parts01.png"}); break;
    case 13: add({"013\\parts01.png", "013\\parts02.png"}); break;
    case 16: add({"016\\parts01.png"}); break;
    case 18: add({"018\\Parts01.png"}); break;
    case 19: add({"019\\parts01.png"}); break;
    case 20: add({"020\\parts01.png"}); break;
    case 17: add({"adv\\event\\01\\01_012_02.bmp", "adv\\effect\\汎用青Oグラデ.png"}); break;
    // The file name is built from both variant numbers: first 1 and second 0 give
    // "adv\effect\026\parts10.png". Even two eleven-character integers make 46 characters and the
    // terminator, so 64 bytes are enough. The name is already a full path and goes into the list
    // directly.
    case 26: {
      char name[64];
      std::snprintf(name, sizeof name, "adv\\effect\\026\\parts%d%d.png", first, second);
      names.push_back(name);
      break;
    }
    case 27: add({"027\\Parts01.png", "027\\Parts02.png"}); break;
    case 28: add({"028\\Parts01.png", "028\\Parts02.png"}); break;
    case 35: add({"035\\Parts01.png", "035\\Parts02.png"}); break;
    case 37: add({"037\\Parts01.png"}); break;
    case 45: add({"045\\Parts01.png"}); break;
    case 68: add({"068\\Parts01.png"}); break;
    // Variants 0 and 1 share parts01.png but differ in their other pictures. Another value of
    // first adds nothing.
    case 38:
      if (first == 0) add({"038\\ryu.png", "038\\ryu_line.png", "038\\parts01.png"});
      else if (first == 1) add({"038\\parts01.png", "038\\ryu_type2.png"});
      break;
    case 48: add({"048\\bg01.png", "048\\bg02.png"}); break;
    case 64: add({"064\\bg01.png", "064\\bg02.png"}); break;
    case 65: add({"065\\bg01.png", "065\\bg02.png"}); break;
    case 66: add({"066\\bg01.png", "066\\bg02.png"}); break;
    case 67: add({"067\\bg01.png", "067\\bg02.png"}); break;
    case 69: add({"adv\\event\\07\\07_329_56.bmp", "adv\\event\\07\\07_329_58.bmp"}); break;
    case 73:
      add({"adv\\event\\06\\06_203_55.bmp", "adv\\event\\06\\06_203_56.bmp", "adv\\event\\06\\06_203_57.bmp",
           "adv\\event\\06\\06_203_58.bmp"});
      break;
    // The variant selects the pair of event pictures: 1 takes 88 and 87, 0 takes 86 and 85.
    // Another value leaves the list empty.
    case 74:
      if (first == 1) add({"adv\\event\\25\\25_063_88.bmp", "adv\\event\\25\\25_063_87.bmp"});
      else if (first == 0) add({"adv\\event\\25\\25_063_86.bmp", "adv\\event\\25\\25_063_85.bmp"});
      break;
    default:
      break;
  }
  return names;
}

// Loads fixed list 0, 1 or 2 on top of the pictures already held; a negative number releases them.
// Lists add up: 0 followed by 2 keeps both sets referenced until a negative number clears them. A
// name that occurs twice in a list gets two entries.
bool CAdvCommands::LoadCache(CSceneAdvImpl& scene, const CommandArgs& args) {
  const int list = scene.Number(args, 1);
  // The clearing comes before the range test because a negative number has to empty the collection
  // and then still leave before it could index kCacheLists.
  if (list < 0) scene.m_cachedPictures.clear();
  if (list < 0 || list > 2) return false;
  for (const std::string& name : kCacheLists[list]) {
    // The picture is created inside the collection first and loaded there, so the loaded object
    // itself is the one that keeps the reference.
    scene.m_cachedPictures.emplace_back();
    scene.m_cachedPictures.back().Load(name);  // a missing picture is logged by the texture cache
  }
  return false;
}

// Requests the pictures of the effect given by the first number, with the next two as its variant,
// and lets the script read on without waiting for them. ThreadWait is the command that makes the
// script wait.
bool CAdvCommands::ThreadEffect(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (scene.m_skip) return false;
  CTexturePreloader& preloader = scene.App()->GetTexturePreloader();
  for (const std::string& name : ThreadEffectPictures(scene.Number(args, 1), scene.Number(args, 2),
                                                      scene.Number(args, 3)))
    preloader.RequestLoad(name);
  return false;
}

// Requests one picture by its number in the script's image list. A number that yields no file name
// is passed over without a request.
bool CAdvCommands::ThreadLoad(CSceneAdvImpl& scene, const CommandArgs& args) {
  if (scene.m_skip) return false;
  const int number = scene.PictureNumber(args, 1);
  std::string name = PictureFileName(static_cast<unsigned int>(number), scene.m_imageList);
  if (name.empty()) return false;
  // Takes the last three characters as the extension; a shorter name gets an empty one and is
  // requested as it is. The copy is lowered for the comparison alone, so "a.TXT" is requested as
  // "a.png", while "a.BMP" keeps its spelling.
  std::string extension = name.size() >= 3 ? name.substr(name.size() - 3) : std::string();
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF, which bytes above 127 would be where char is signed.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A standing character's definition file: its picture lies beside it.
  if (extension == "txt") name.replace(name.size() - 3, 3, "png");
  scene.App()->GetTexturePreloader().RequestLoad(name);
  return false;
}

// Passes the clearing on as a request to the preloader, like the loads, and does not wait for it.
bool CAdvCommands::ThreadClear(CSceneAdvImpl& scene, const CommandArgs&) {
  if (!scene.m_skip) scene.App()->GetTexturePreloader().RequestClear();
  return false;
}

// Switches the scene to the preload mode and returns true to stop reading commands there. Under
// skip the mode must stay untouched, since false lets the script read straight on.
bool CAdvCommands::ThreadWait(CSceneAdvImpl& scene, const CommandArgs&) {
  if (scene.m_skip) return false;
  scene.m_mode = CSceneAdvImpl::kModePreload;
  return true;
}

}  // namespace ZelGame
