/*
 * Remembers the GL state set through it and skips calls that would repeat it. Each setter compares
 * its values with a stored slot through Change, which records new values and tells the setter to
 * make the GL call. Slots start as unknown, so the first set goes through whatever GL's defaults
 * are. Code that changes this state directly must restore it or call Invalidate, or a later set
 * may be skipped wrongly.
 */
#pragma once
// Internal: the GL state the device last set, so that setting a value already set makes no GL call.
#include <epoxy/gl.h>

namespace plat::d3d9 {

class GlStateShadow {
 public:
  // Forgets every value (the next set of each makes its call).
  void Invalidate() { *this = GlStateShadow(); }

  void Viewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    if (Change(viewport_, {x, y, w, h})) glViewport(x, y, w, h);
  }
  void DepthRange(float n, float f) {
    // Kept apart from the Value slots because those hold integers and would cut off fractional
    // depths such as 0.5.
    if (!known_.depthRange || depthRange_[0] != n || depthRange_[1] != f) {
      known_.depthRange = true;
      depthRange_[0] = n;
      depthRange_[1] = f;
      glDepthRange(n, f);
    }
  }
  void Blend(bool on, GLenum src, GLenum dst) {
    Enable(GL_BLEND, on, blend_);
    // The factors are neither sent nor recorded while blending is off. New factors passed with on
    // false are therefore sent by the next call that enables blending, as they still differ from
    // the slot.
    if (on && Change(blendFunc_, {GLint(src), GLint(dst), 0, 0})) glBlendFunc(src, dst);
  }
  void DepthTest(bool on, GLenum func) {
    Enable(GL_DEPTH_TEST, on, depthTest_);
    if (on && Change(depthFunc_, {GLint(func), 0, 0, 0})) glDepthFunc(func);
  }
  void DepthMask(bool on) {
    if (Change(depthMask_, {on, 0, 0, 0})) glDepthMask(on ? GL_TRUE : GL_FALSE);
  }
  // GL_FRONT, GL_BACK or 0 for no culling.
  void Cull(GLenum face) {
    Enable(GL_CULL_FACE, face != 0, cull_);
    if (face && Change(cullFace_, {GLint(face), 0, 0, 0})) glCullFace(face);
  }
  void PolygonMode(GLenum mode) {
    if (Change(polygonMode_, {GLint(mode), 0, 0, 0})) glPolygonMode(GL_FRONT_AND_BACK, mode);
  }
  void ColorMask(bool alpha) {
    if (Change(colorMask_, {alpha, 0, 0, 0})) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, alpha ? GL_TRUE : GL_FALSE);
  }
  void Scissor(bool on) { Enable(GL_SCISSOR_TEST, on, scissor_); }
  // ProgramCache::Build binds a program directly but puts the previous one back, so the name
  // remembered here still holds.
  void UseProgram(GLuint name) {
    if (Change(program_, {GLint(name), 0, 0, 0})) glUseProgram(name);
  }

 private:
  struct Value {
    bool known = false;
    GLint v[4] = {0, 0, 0, 0};
  };
  // Returns true when the caller has to make its GL call. The slot is updated beforehand, so a
  // true result must not be ignored.
  static bool Change(Value& slot, const GLint (&v)[4]) {
    if (slot.known && slot.v[0] == v[0] && slot.v[1] == v[1] && slot.v[2] == v[2] && slot.v[3] == v[3]) return false;
    slot.known = true;
    for (int i = 0; i < 4; ++i) slot.v[i] = v[i];
    return true;
  }
  static void Enable(GLenum cap, bool on, Value& slot) {
    if (!Change(slot, {on, 0, 0, 0})) return;
    if (on)
      glEnable(cap);
    else
      glDisable(cap);
  }

  Value viewport_, blend_, blendFunc_, depthTest_, depthFunc_, depthMask_, cull_, cullFace_, polygonMode_,
      colorMask_, scissor_, program_;
  struct {
    bool depthRange = false;
  } known_;
  float depthRange_[2] = {0, 0};
};

}  // namespace plat::d3d9
