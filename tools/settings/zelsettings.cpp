// zelsettings: writes a game folder's data/system.dat for scripted runs, through the record's own code.
//
//   zelsettings --edition=<second-edition|first-edition> <game folder> [<name>=<value>...]
//
// The record starts from the defaults in window mode (screen mode 2); each name=value then changes one
// setting (numbers are decimal, the font face is taken as Shift-JIS bytes):
//   vsync frameskip supportfile async effects skipunread skipreadtext     0 or 1
//   screenmode textspeed autospeed windowalpha savepage                     numbers
//   volume0 .. volume3 (0..10000)   font=<face>   memory=<entry> (unlocks a scene-replay entry)
// and the story's unlocks, each name given as often as needed:
//   bgm=<music row> (heard)   chapter=<index>, chapter2=<index> (the two chapter flag tables)
//   cg=<unlock bit>   charapage=<character * 10 + page> (a character's profile page)
//   slot<n>=<position>[:<comment>]  a saved game in slot n (0..199, or 999) at that story position, as the
//                                   save check leaves one: data/SaveData<n>.dat and its data/comm.dat entry
//                                   with the position's chapter and its chapter picture, dated 26/12/31
//                                   12:00 (the comment is taken as Shift-JIS bytes)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "shell/ZelSaveData.h"
#include "shell/ZelStoryProgress.h"
#include "shell/ZelSystemData.h"

namespace fs = std::filesystem;
using ZelGame::CSystemData;

int main(int argc, char** argv) {
  if (argc < 3 || std::strncmp(argv[1], "--edition=", 10) != 0) {
    std::fprintf(stderr, "usage: zelsettings --edition=<second-edition|first-edition> <game folder> [name=value...]\n");
    return 2;
  }
  const std::string edition = argv[1] + 10;
  if (edition == "first-edition") ZelSDK::SetEdition(ZelSDK::EditionId::First);
  else if (edition == "second-edition") ZelSDK::SetEdition(ZelSDK::EditionId::Second);
  else {
    std::fprintf(stderr, "zelsettings: unknown edition %s\n", edition.c_str());
    return 2;
  }

  static CSystemData data;  // large: not on the stack
  data.SetDefaults();
  data.SetScreenMode(2);

  struct Slot {
    int number, position;
    std::string comment;
  };
  std::vector<Slot> slots;

  using Setter = std::function<void(int)>;
  const std::map<std::string, Setter> numbers = {
      {"vsync", [](int v) { data.SetVSync(v != 0); }},
      {"frameskip", [](int v) { data.SetFrameSkip(v != 0); }},
      {"supportfile", [](int v) { data.SetSupportFile(v != 0); }},
      {"async", [](int v) { data.SetAsyncLoading(v != 0); }},
      {"effects", [](int v) { data.SetEffectsEnabled(v != 0); }},
      {"skipunread", [](int v) { data.SetSkipUnread(v != 0); }},
      {"skipreadtext", [](int v) { data.SetSkipReadText(v != 0); }},
      {"screenmode", [](int v) { data.SetScreenMode(v); }},
      {"textspeed", [](int v) { data.SetTextSpeed(v); }},
      {"autospeed", [](int v) { data.SetAutoSpeed(v); }},
      {"windowalpha", [](int v) { data.SetWindowAlpha(v); }},
      {"savepage", [](int v) { data.SetSaveListPage(v); }},
      {"volume0", [](int v) { data.SetVolume(0, v); }},
      {"volume1", [](int v) { data.SetVolume(1, v); }},
      {"volume2", [](int v) { data.SetVolume(2, v); }},
      {"volume3", [](int v) { data.SetVolume(3, v); }},
      {"memory", [](int v) { data.UnlockMemory(v); }},
      {"bgm", [](int v) { data.SetBGMHeard(v); }},
      {"chapter", [](int v) { data.SetChapterFlag(v); }},
      {"chapter2", [](int v) { data.SetChapterFlag2(v); }},
      {"cg", [](int v) { data.SetCGUnlocked(v); }},
      {"read0", [](int v) { data.SetLineRead(0, v); }},  // script 0's read marks: the first edition's CG bits
      {"charapage", [](int v) { data.SetCharaPageUnlocked(v / 10, v % 10); }},
  };
  for (int i = 3; i < argc; ++i) {
    const char* eq = std::strchr(argv[i], '=');
    if (!eq) {
      std::fprintf(stderr, "zelsettings: expected name=value, got %s\n", argv[i]);
      return 2;
    }
    const std::string name(argv[i], static_cast<size_t>(eq - argv[i]));
    const char* value = eq + 1;
    if (name == "font") {
      data.SetFontName(value);
      continue;
    }
    if (name.rfind("slot", 0) == 0) {
      char* end = nullptr;
      const long number = std::strtol(name.c_str() + 4, &end, 10);
      char* rest = nullptr;
      const long position = std::strtol(value, &rest, 10);
      const bool slotOk = name.size() > 4 && !*end && ((number >= 0 && number < 200) || number == ZelGame::kQuickSaveSlot);
      if (!slotOk || rest == value || (*rest && *rest != ':')) {
        std::fprintf(stderr, "zelsettings: bad slot %s\n", argv[i]);
        return 2;
      }
      slots.push_back({static_cast<int>(number), static_cast<int>(position), *rest ? rest + 1 : ""});
      continue;
    }
    const auto it = numbers.find(name);
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (it == numbers.end() || !*value || *end) {
      std::fprintf(stderr, "zelsettings: bad setting %s\n", argv[i]);
      return 2;
    }
    it->second(static_cast<int>(number));
  }

  std::error_code ec;
  fs::create_directories(fs::path(argv[2]) / "data", ec);
  fs::current_path(argv[2], ec);
  if (ec) {
    std::fprintf(stderr, "zelsettings: cannot enter %s\n", argv[2]);
    return 1;
  }
  if (data.Save() != 0) {
    std::fprintf(stderr, "zelsettings: cannot write %s/%s\n", argv[2], CSystemData::kPath);
    return 1;
  }
  if (slots.empty()) return 0;
  ZelGame::CSaveDataIndex index;
  for (const Slot& slot : slots) {
    ZelGame::CStoryProgress story;
    story.SetPosition(slot.position);
    if (story.Save(slot.number) != 0) {
      std::fprintf(stderr, "zelsettings: cannot write the story record of slot %d\n", slot.number);
      return 1;
    }
    const int cell = story.GetThumbnailIndex();
    index.SetChapter(slot.number, story.GetChapterIndex());
    index.SetDate(slot.number, "26/12/31 12:00");
    index.SetComment(slot.number, ZelGame::SanitizeSaveComment(slot.comment));
    index.SetResume(slot.number, cell >= 0 ? cell : story.GetChapterIndex());
  }
  if (index.Save() != 0) {
    std::fprintf(stderr, "zelsettings: cannot write %s/%s\n", argv[2], ZelGame::CSaveDataIndex::kPath);
    return 1;
  }
  return 0;
}
