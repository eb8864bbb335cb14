/*
 * Applies single lines of a LightWave scene to the item they follow: a model line loads one object
 * layer, and bone lines fill in the name and rest pose piece by piece.
 */
#include "Graphic/Model/ZelSceneItemLW.h"

#include <climits>
#include <cstdlib>

namespace ZelSDK {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The next blank-separated word from p; p moves past it.
std::string NextWord(const char*& p) {
  while (IsBlank(*p)) ++p;
  const char* start = p;
  while (*p && !IsBlank(*p)) ++p;
  return std::string(start, p);
}

}  // namespace

int CSceneItemModelLW::HandleLine(const SCENELINE& line) {
  if (line.keyword != "LoadObjectLayer") return 0;
  const char* p = line.rest.c_str();
  char* end = nullptr;
  long layer = std::strtol(p, &end, 10);
  // Both limits keep layer - 1 inside an int. The file counts layers from 1 and Load is passed one
  // less, so 1 becomes 0.
  if (layer < INT_MIN + 1L) layer = INT_MIN + 1L;
  if (layer > INT_MAX) layer = INT_MAX;
  p = end;
  const std::string path = NextWord(p);
  return m_model.Load(path, static_cast<int>(layer - 1));
}

int CSceneItemBoneLW::HandleLine(const SCENELINE& line) {
  const char* p = line.rest.c_str();
  char* end = nullptr;
  float v[3];
  if (line.keyword == "BoneName") {
    name = NextWord(p);
  } else if (line.keyword == "BoneRestPosition" || line.keyword == "BoneRestDirection") {
    for (float& f : v) {
      f = std::strtof(p, &end);
      // Each number is read from where the previous one stopped.
      p = end;
    }
    if (line.keyword == "BoneRestPosition") {
      for (int i = 0; i < 3; ++i) restPosition[i] = v[i];
    } else {
      // The file's order is heading, pitch, bank, so "30 10 5" is stored as {10, 30, 5}.
      restDirection[0] = v[1];  // pitch
      restDirection[1] = v[0];  // heading
      restDirection[2] = v[2];  // bank
    }
  }
  return 0;
}

}  // namespace ZelSDK
