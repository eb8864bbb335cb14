// GLSL of the fixed-function vertex stage and of the texture stages, written for one key at a time.
#include "platform/d3d9/ProgramText.h"

namespace plat::d3d9 {
namespace {

// The fixed-function vertex stage; the key's choices arrive as the macros in front of it, so that the
// compiler keeps only what the key asks for.
const char* kVertexBody = R"(
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV0;
layout(location = 3) in vec2 aUV1;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec4 aSpecular;
uniform mat4 uWVP;
uniform vec4 uVp;
#if LIGHTING
uniform mat4 uWorldView;
uniform vec4 uMaterial[4];      // diffuse, ambient, emissive, specular (r, g, b, a)
uniform float uMaterialPower;
uniform vec3 uGlobalAmbient;
uniform int uLightCount;
uniform vec4 uLightDiffuse[8];
uniform vec4 uLightAmbient[8];
uniform vec4 uLightSpecular[8];
uniform vec4 uLightPosition[8];   // xyz, w = type (1 point, 2 spot, 3 directional)
uniform vec4 uLightDirection[8];  // xyz (towards where the light shines), w = range
uniform vec4 uLightAttenuation[8];  // a0, a1, a2, falloff
uniform vec2 uLightCone[8];       // cos(theta / 2), cos(phi / 2)
#endif
out vec4 vColor;
out vec4 vSpecular;
out vec2 vUV0;
out vec2 vUV1;
void main() {
  vec4 c;
#if PRETRANSFORMED
  float w = aPos.w != 0.0 ? 1.0 / aPos.w : 1.0;
  c = vec4((2.0 * (aPos.x - uVp.x) / uVp.z - 1.0) * w, (1.0 - 2.0 * (aPos.y - uVp.y) / uVp.w) * w, aPos.z * w, w);
#else
  c = uWVP * vec4(aPos.xyz, 1.0);
#endif
  // Direct3D pixel centres sit on integer coordinates, rows are stored top-down, depth runs 0..w.
  c.x = c.x + c.w / uVp.z;
  c.y = -c.y + c.w / uVp.w;
  c.z = 2.0 * c.z - c.w;
  gl_Position = c;
  vColor = aColor;
  vSpecular = aSpecular;
#if LIGHTING
  vec4 m[4] = vec4[4](DIFFUSE_IN, AMBIENT_IN, EMISSIVE_IN, SPECULAR_IN);
  vec3 p = (uWorldView * vec4(aPos.xyz, 1.0)).xyz;
  vec3 n = mat3(uWorldView) * aNormal;
  vec3 ambient = uGlobalAmbient;
  vec3 diffuse = vec3(0.0);
#if SPECULAR
  vec3 specular = vec3(0.0);
  float dist0 = length(p);
  vec3 toEye = dist0 > 0.0 ? -p / dist0 : vec3(0.0, 0.0, -1.0);
#endif
  for (int i = 0; i < uLightCount; ++i) {
    vec3 l;
    float k = 1.0;
    if (uLightPosition[i].w == 3.0) {
      l = -normalize(uLightDirection[i].xyz);
    } else {
      vec3 d = uLightPosition[i].xyz - p;
      float dist = length(d);
      if (dist > uLightDirection[i].w) continue;
      l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, -1.0);
      vec3 att = uLightAttenuation[i].xyz;
      float q = att.x + att.y * dist + att.z * dist * dist;
      k = q > 0.0 ? 1.0 / q : 1.0;
      if (uLightPosition[i].w == 2.0) {
        float rho = dot(-l, normalize(uLightDirection[i].xyz));
        if (rho <= uLightCone[i].y) k = 0.0;
        else if (rho < uLightCone[i].x)
          k *= pow((rho - uLightCone[i].y) / max(uLightCone[i].x - uLightCone[i].y, 1e-6), uLightAttenuation[i].w);
      }
    }
    ambient += uLightAmbient[i].rgb * k;
    diffuse += uLightDiffuse[i].rgb * max(dot(n, l), 0.0) * k;
#if SPECULAR
    // Highlights by the halfway vector to a viewer at the camera; none on faces turned from the light.
    if (dot(n, l) > 0.0 && uMaterialPower > 0.0) {
      vec3 h = normalize(toEye + l);
      specular += uLightSpecular[i].rgb * pow(max(dot(n, h), 0.0), uMaterialPower) * k;
    }
#endif
  }
  vColor = vec4(clamp(m[2].rgb + m[1].rgb * ambient + m[0].rgb * diffuse, 0.0, 1.0), m[0].a);
#if SPECULAR
  vSpecular = vec4(clamp(m[3].rgb * specular, 0.0, 1.0), m[3].a);
#else
  vSpecular = vec4(0.0);
#endif
#endif
  vUV0 = aUV0;
  vUV1 = aUV1;
}
)";

// The general fragment program: every stage setting and the alpha test come from uniforms.
const char* kGeneralFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUV0;
in vec2 vUV1;
uniform sampler2D uTex0;
uniform sampler2D uTex1;
uniform sampler2D uTex2;
uniform sampler2D uTex3;
uniform ivec4 uHasTex;
uniform ivec4 uColorOp;
uniform ivec4 uColorArg1;
uniform ivec4 uColorArg2;
uniform ivec4 uAlphaOp;
uniform ivec4 uAlphaArg1;
uniform ivec4 uAlphaArg2;
uniform ivec4 uCoordIndex;
uniform int uAlphaFunc;
uniform int uAlphaRef;
out vec4 oColor;

vec4 op(int o, vec4 a, vec4 b) {
  if (o == 2) return a;
  if (o == 3) return b;
  if (o == 4) return a * b;
  if (o == 5) return 2.0 * a * b;
  if (o == 6) return 4.0 * a * b;
  if (o == 7) return a + b;
  if (o == 8) return a + b - 0.5;
  if (o == 9) return 2.0 * (a + b - 0.5);
  if (o == 10) return a - b;
  if (o == 11) return a + b - a * b;
  if (o == 24) return vec4(4.0 * dot(a.rgb - 0.5, b.rgb - 0.5));
  return a;
}
vec4 arg(int a, vec4 cur, vec4 t) {
  if (a == 0) return vColor;
  if (a == 2) return t;
  return cur;
}
vec2 uvOf(int s) { return uCoordIndex[s] == 1 ? vUV1 : vUV0; }
bool stage(int s, vec4 t, inout vec4 cur) {
  if (uColorOp[s] == 1) return false;
  vec4 c = clamp(op(uColorOp[s], arg(uColorArg1[s], cur, t), arg(uColorArg2[s], cur, t)), 0.0, 1.0);
  float a;
  if (uColorOp[s] == 24) a = c.a;
  else if (uAlphaOp[s] == 1) a = cur.a;
  else a = clamp(op(uAlphaOp[s], arg(uAlphaArg1[s], cur, t), arg(uAlphaArg2[s], cur, t)).a, 0.0, 1.0);
  cur = vec4(c.rgb, a);
  return true;
}
void main() {
  vec4 t0 = uHasTex[0] != 0 ? texture(uTex0, uvOf(0)) : vec4(1.0);
  vec4 t1 = uHasTex[1] != 0 ? texture(uTex1, uvOf(1)) : vec4(1.0);
  vec4 t2 = uHasTex[2] != 0 ? texture(uTex2, uvOf(2)) : vec4(1.0);
  vec4 t3 = uHasTex[3] != 0 ? texture(uTex3, uvOf(3)) : vec4(1.0);
  vec4 cur = vColor;
  if (stage(0, t0, cur) && stage(1, t1, cur) && stage(2, t2, cur)) stage(3, t3, cur);
  if (uAlphaFunc != 8) {
    int a = int(cur.a * 255.0 + 0.5);
    bool pass = uAlphaFunc == 2 ? a < uAlphaRef : uAlphaFunc == 3 ? a == uAlphaRef
              : uAlphaFunc == 4 ? a <= uAlphaRef : uAlphaFunc == 5 ? a > uAlphaRef
              : uAlphaFunc == 6 ? a != uAlphaRef : uAlphaFunc == 7 ? a >= uAlphaRef : false;
    if (!pass) discard;
  }
  oColor = cur;
}
)";

// Gives the GLSL name that one of the vertex stage's four *_IN macros expands to: a vertex
// attribute, or the material uniform at the given index. The index counts in the order of
// uMaterial, 0 diffuse, 1 ambient, 2 emissive, 3 specular, and is not range checked, so callers
// must pass 0 to 3. With key.ambient set to kDiffuse, AMBIENT_IN becomes aColor and m[1] then
// varies per vertex.
const char* SourceExpression(ColorSource s, int material) {
  static const char* kMaterial[] = {"uMaterial[0]", "uMaterial[1]", "uMaterial[2]", "uMaterial[3]"};
  switch (s) {
    case ColorSource::kDiffuse: return "aColor";
    case ColorSource::kSpecular: return "aSpecular";
    // Any source other than the two vertex colours lands here, so the macro gets a name that the
    // shader declares whatever the key holds.
    default: return kMaterial[material];
  }
}

// The name of stage s's texel (stages are 0 to 3).
std::string Texel(int s) { return std::string(1, 't') + char('0' + s); }

// An argument of stage s, written as the general program picks it.
std::string Arg(uint8_t a, int s) {
  // Codes other than 0 and 2 read the running colour. At stage 0 cur still equals vColor, so there
  // both names give the same value.
  if (a == 0) return "vColor";
  if (a == 2) return Texel(s);
  return "cur";
}

// An operation on two arguments, in the general program's own arithmetic, so that both round alike.
std::string Op(uint8_t o, const std::string& a, const std::string& b) {
  // The arguments go in without parentheses, which works because Arg returns single names (vColor,
  // cur, t0). A compound argument would change the meaning of cases 4, 10 and 11. The result is
  // not wrapped either, so the caller must enclose it before it takes a component. Case 11 with
  // cur and t1 gives "cur + t1 - cur * t1".
  switch (o) {
    case 3: return b;
    case 4: return a + " * " + b;
    case 5: return "2.0 * " + a + " * " + b;
    case 6: return "4.0 * " + a + " * " + b;
    case 7: return a + " + " + b;
    case 8: return a + " + " + b + " - 0.5";
    case 9: return "2.0 * (" + a + " + " + b + " - 0.5)";
    case 10: return a + " - " + b;
    case 11: return a + " + " + b + " - " + a + " * " + b;
    case 24: return "vec4(4.0 * dot(" + a + ".rgb - 0.5, " + b + ".rgb - 0.5))";
    // Operation 2 and the codes not listed above select the first argument, the same fallback as
    // the last line of op() in the general program.
    default: return a;
  }
}

// Writes the discard statement for one comparison, or nothing when func is 8, which lets each
// fragment through. Codes outside 2 to 8 discard without a condition, as the general program does
// when its chain of tests ends in false. Both early returns must stay ahead of the table lookup,
// since they keep the index within 2 to 7; the two empty strings only line the table up with the
// codes.
std::string AlphaTest(uint8_t func) {
  static const char* kCompare[] = {"", "", "<", "==", "<=", ">", "!=", ">="};
  if (func == 8) return "";
  if (func < 2 || func > 7) return "  discard;\n";
  // The comparison states what passes, hence the negation. Alpha is rounded to the 0 to 255 scale
  // of the integer reference: 0.5 becomes int(127.5 + 0.5) = 128, so with func 5 and a reference
  // of 127 the fragment stays. The reference is a uniform, so changing it needs no new program
  // text.
  return std::string("  if (!(int(cur.a * 255.0 + 0.5) ") + kCompare[func] + " uAlphaRef)) discard;\n";
}

}  // namespace

// Puts the version line and the key's macros in front of the shared body. GLSL wants #version
// ahead of the other statements and the macros must be defined before the body's #if lines test
// them, so the body carries no version line of its own. SPECULAR and the four colour macros matter
// only when LIGHTING is 1, because the body uses them inside that block alone.
std::string VertexProgramText(const VertexKey& key) {
  std::string s = "#version 330 core\n";
  s += "#define PRETRANSFORMED " + std::to_string(int(key.pretransformed)) + "\n";
  s += "#define LIGHTING " + std::to_string(int(key.lighting)) + "\n";
  s += "#define SPECULAR " + std::to_string(int(key.specular)) + "\n";
  // The number passed along with each source must match the slot that the macro fills in the
  // body's m[4] array, or a material colour would feed the wrong term of the lighting sum.
  s += std::string("#define DIFFUSE_IN ") + SourceExpression(key.diffuse, 0) + "\n";
  s += std::string("#define AMBIENT_IN ") + SourceExpression(key.ambient, 1) + "\n";
  s += std::string("#define EMISSIVE_IN ") + SourceExpression(key.emissive, 2) + "\n";
  s += std::string("#define SPECULAR_IN ") + SourceExpression(key.specularSource, 3) + "\n";
  return s + kVertexBody;
}

// Returns the fixed general program, or writes straight-line code for the key's stages. In the
// written code cur carries the running colour from stage to stage, while c and a hold the new
// colour and alpha until both are known.
std::string FragmentProgramText(const FragmentKey& key) {
  if (key.general) return kGeneralFragment;
  std::string s =
      "#version 330 core\n"
      "in vec4 vColor;\nin vec4 vSpecular;\nin vec2 vUV0;\nin vec2 vUV1;\n"
      "uniform sampler2D uTex0;\nuniform sampler2D uTex1;\nuniform sampler2D uTex2;\nuniform sampler2D uTex3;\n"
      "uniform int uAlphaRef;\nout vec4 oColor;\n"
      "void main() {\n  vec4 cur = vColor;\n  vec4 c;\n  float a;\n";
  // The header text declares uTex0 to uTex3 and the stage number is written as a single digit, so
  // kProgramStages must not exceed four.
  for (int i = 0; i < kProgramStages; ++i) {
    const StageKey& k = key.stage[i];
    // Colour operation 1 ends the chain, and later stages are dropped even if they are set. The
    // general program does the same by returning false from stage(), which stops its && sequence.
    if (k.colorOp == 1) break;
    const std::string t = Texel(i);
    // The texel is declared if any of the four arguments names it, because Arg may then write its
    // name into the code below. The test ignores the operations, so an argument that the operation
    // does not use still counts. A stage that names no texel costs no texture fetch, even with a
    // texture bound.
    const bool samples = k.colorArg1 == 2 || k.colorArg2 == 2 || k.alphaArg1 == 2 || k.alphaArg2 == 2;
    if (samples) {
      // A stage without a texture reads opaque white, as in the general program, so multiplying by
      // it leaves the other argument unchanged.
      if (k.hasTexture)
        s += "  vec4 " + t + " = texture(uTex" + char('0' + i) + (k.coordIndex == 1 ? ", vUV1);\n" : ", vUV0);\n");
      else
        s += "  vec4 " + t + " = vec4(1.0);\n";
    }
    // For stage 0 with operation 4 and arguments 2 and 0 this writes "c = clamp(t0 * vColor, 0.0,
    // 1.0);". The clamp happens at each stage, so a later stage sees values from 0 to 1 and not
    // the overshoot of, say, a doubled product.
    s += "  c = clamp(" + Op(k.colorOp, Arg(k.colorArg1, i), Arg(k.colorArg2, i)) + ", 0.0, 1.0);\n";
    // Operation 24 spreads one dot product over all four components, so its alpha comes from c and
    // the stage's alpha settings are ignored. Otherwise alpha operation 1 keeps the alpha of the
    // stage before.
    if (k.colorOp == 24)
      s += "  a = c.a;\n";
    else if (k.alphaOp == 1)
      s += "  a = cur.a;\n";
    else
      s += "  a = clamp((" + Op(k.alphaOp, Arg(k.alphaArg1, i), Arg(k.alphaArg2, i)) + ").a, 0.0, 1.0);\n";
    // cur changes only here, after the alpha line, because the alpha arguments may still need the
    // previous stage's value.
    s += "  cur = vec4(c.rgb, a);\n";
  }
  s += AlphaTest(key.alphaFunc);
  // The highlight is added after the stages and touches only rgb, so it has no influence on the
  // alpha just tested. The sum is capped: 0.8 + 0.5 gives 1.0.
  if (key.specularAdd) s += "  cur.rgb = min(cur.rgb + vSpecular.rgb, 1.0);\n";
  s += "  oColor = cur;\n}\n";
  return s;
}

}  // namespace plat::d3d9
