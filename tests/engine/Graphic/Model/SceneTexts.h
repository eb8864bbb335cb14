#pragma once
// LightWave scene texts of the tests, with explicit CR LF line ends.
#include <string>

namespace scenetest {

// A model of layer 1 of objects\quad.lwo moving along x, a null object and two bones under it, a
// light with a camera under it.
inline const char kScene[] =
    "LWSC\r\n"
    "3\r\n"
    "\r\n"
    "FirstFrame 1\r\n"
    "FramesPerSecond 30\r\n"
    "\r\n"
    "LoadObjectLayer 1 objects\\quad.lwo\r\n"
    "ShowObject 6 2\r\n"
    "ObjectMotion\r\n"
    "NumChannels 9\r\n"
    "Channel 0\r\n"
    "{ Envelope\r\n"
    "  2\r\n"
    "  Key 0 0 3 0 0 0 0 0 0\r\n"
    "  Key 10 1 3 0 0 0 0 0 0\r\n"
    "  Behaviors 1 1\r\n"
    "}\r\n"
    "Channel 1\r\n"
    "{ Envelope\r\n"
    "  1\r\n"
    "  Key 0 0 0 0 0 0 0 0 0\r\n"
    "  Behaviors 1 1\r\n"
    "}\r\n"
    "\r\n"
    "AddNullObject Null\r\n"
    "ParentItem 10000000\r\n"
    "\r\n"
    "AddBone\r\n"
    "BoneName Upper\r\n"
    "BoneRestPosition 0 1 0\r\n"
    "BoneRestDirection 90 0 0\r\n"
    "ParentItem 10000000\r\n"
    "\r\n"
    "AddBone\r\n"
    "BoneName Lower\r\n"
    "ParentItem 40000000\r\n"
    "\r\n"
    "AddLight\r\n"
    "LightName Light\r\n"
    "\r\n"
    "AddCamera\r\n"
    "CameraName Camera\r\n"
    "ParentItem 20000000\r\n";

// Blocks nested `depth` deep inside an envelope of a null object.
inline std::string DeepScene(int depth) {
  std::string deep = "LWSC\r\n3\r\nAddNullObject a\r\nNumChannels 1\r\nChannel 0\r\n";
  for (int i = 0; i < depth; ++i) deep += "{ Envelope\r\n";
  deep += "Key 1 0 0 0 0 0 0 0 0\r\n";
  for (int i = 0; i < depth; ++i) deep += "}\r\n";
  return deep + "AddNullObject b\r\n";
}

}  // namespace scenetest
