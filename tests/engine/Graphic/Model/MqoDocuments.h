#pragma once
// Metasequoia documents of the tests, with explicit CR LF line ends.
#include <cstdint>
#include <string>
#include <vector>

namespace mqotest {

// Two materials, an object of two textured triangles over four vertices, and an object of one face
// without material at z 1.
inline const char kTwoObjects[] =
    "Metasequoia Document\r\n"
    "Format Text Ver 1.0\r\n"
    "\r\n"
    "Scene {\r\n"
    "\tpos 0.0000 0.0000 1500.0000\r\n"
    "\tamb 0.250 0.250 0.250\r\n"
    "}\r\n"
    "Material 2 {\r\n"
    "\t\"red\" col(1.000 0.000 0.000 1.000) dif(0.800) amb(0.600) emi(0.100) spc(0.200) power(5.00) "
    "tex(\"tex\\red.png\")\r\n"
    "\t\"blue\" col(0.000 0.000 1.000 1.000)\r\n"
    "}\r\n"
    "Object \"quad\" {\r\n"
    "\tvisible 15\r\n"
    "\tcolor 0.898 0.498 0.698\r\n"
    "\tcolor_type 0\r\n"
    "\tvertex 4 {\r\n"
    "\t\t0.0000 0.0000 0.0000\r\n"
    "\t\t1.0000 0.0000 0.0000\r\n"
    "\t\t1.0000 1.0000 0.0000\r\n"
    "\t\t0.0000 1.0000 0.0000\r\n"
    "\t}\r\n"
    "\tface 2 {\r\n"
    "\t\t3 V(0 1 2) M(0) UV(0.00000 0.00000 1.00000 0.00000 1.00000 1.00000)\r\n"
    "\t\t3 V(0 2 3) M(1) UV(0.50000 0.50000 1.00000 1.00000 0.00000 1.00000)\r\n"
    "\t}\r\n"
    "}\r\n"
    "Object \"plain\" {\r\n"
    "\tvertex 3 {\r\n"
    "\t\t0.0000 0.0000 1.0000\r\n"
    "\t\t1.0000 0.0000 1.0000\r\n"
    "\t\t0.0000 1.0000 1.0000\r\n"
    "\t}\r\n"
    "\tface 1 {\r\n"
    "\t\t3 V(0 1 2)\r\n"
    "\t}\r\n"
    "}\r\n"
    "Eof\r\n";

inline std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace mqotest
