/*
 * Draws a dialog into a pixel buffer with GDI glyphs, shows it through an SDL window surface and
 * turns SDL events into calls on the model. Open creates the window and font and paints once; each
 * Pump then handles events, lets the model react, and repaints the whole picture from the model's
 * current state. Focus, checks and texts live in the model, while the view keeps only the held
 * button, the glyph cache and the pixels. Painting and hit testing share PixelRect, so a control
 * is clicked exactly where its rectangle is drawn.
 */
#include "platform/dialog/Dialog.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Text.h"
#include "platform/gdi/Gdi.h"

namespace plat {
namespace {

// Pixels per dialog unit: the dialog font (9 points) is drawn 12 pixels high.
constexpr double kUnitX = 1.875;
constexpr double kUnitY = 1.75;
constexpr int kFontPixels = 12;

// Colours are 0xAARRGGBB with full alpha, the same layout as the pixel buffer and the surface
// format Paint gives to SDL.
constexpr uint32_t kFace = 0xFFECE9D8;
constexpr uint32_t kShadow = 0xFFACA899;
constexpr uint32_t kDarkShadow = 0xFF716F64;
constexpr uint32_t kHighlight = 0xFFFFFFFF;
constexpr uint32_t kText = 0xFF000000;
constexpr uint32_t kGrayText = 0xFFACA899;
constexpr uint32_t kWindow = 0xFFFFFFFF;

// One cached character. A pitch of 0 means there is no bitmap to draw, as for a space, but the
// advance in the metrics still moves the pen.
struct Glyph {
  GLYPHMETRICS metrics{};
  std::vector<uint8_t> gray;  // 0..64, rows padded to 4 bytes
  int pitch = 0;
};

// The kinds that react to mouse, Space and Tab. Group boxes and static texts are left out, so they
// can never be pressed or reached with Tab.
bool IsClickable(DialogControlKind kind) {
  return kind == DialogControlKind::PushButton || kind == DialogControlKind::RadioButton ||
         kind == DialogControlKind::CheckBox;
}

// A caption as shown: "&&" is one ampersand, a single '&' (a mnemonic mark) is dropped.
std::string ShownCaption(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(caption[i]);
    // Both bytes of a double-byte character are copied together, so the second is never examined
    // by itself. Example: "A&&B &C" becomes "A&B C".
    if (IsSjisLeadByte(c) && i + 1 < caption.size()) {
      out += caption[i];
      out += caption[++i];
    } else if (c == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
    } else {
      out += caption[i];
    }
  }
  return out;
}

}  // namespace

struct DialogView::Impl {
  explicit Impl(IDialogModel& m) : model(m) {}

  // Held by reference and not owned, so the model has to outlive the view.
  IDialogModel& model;
  SDL_Window* window = nullptr;
  int width = 0;
  int height = 0;
  // Row after row, width * height entries, sized once in the DialogView constructor; Fill and
  // Blend index it on that assumption.
  std::vector<uint32_t> pixels;
  HDC dc = nullptr;
  HFONT font = nullptr;
  int ascent = 10;
  int lineHeight = kFontPixels + 2;
  // Keyed by character code, with the lead byte high for double-byte characters. GlyphOf hands out
  // pointers to the entries, which a std::map keeps valid while others are added; Close ends their
  // life.
  std::map<unsigned, Glyph> glyphs;
  int pressed = 0;  // control id under a held left button, 0 for none
  // Follows the mouse during a press: dragging off a push button draws it raised again, dragging
  // back draws it pushed in.
  bool pressedInside = false;

  RECT PixelRect(const RECT& units) const {
    // Each edge is rounded by itself, not the width, so controls that share an edge in dialog
    // units also share it in pixels. Example: x = 100 gives 187.5, which lround takes to 188.
    return RECT{static_cast<int32_t>(std::lround(units.left * kUnitX)),
                static_cast<int32_t>(std::lround(units.top * kUnitY)),
                static_cast<int32_t>(std::lround(units.right * kUnitX)),
                static_cast<int32_t>(std::lround(units.bottom * kUnitY))};
  }

  const DialogControlInfo* Find(int id) const {
    // An id of -1 never matches, since several controls may carry it; callers can therefore pass
    // HitTest's "nothing" result straight in and get null. The pointer refers into the model's own
    // vector.
    for (const DialogControlInfo& c : model.GetControls())
      if (c.id == id && id != -1) return &c;
    return nullptr;
  }

  // --- painting
  void Fill(int l, int t, int r, int b, uint32_t color) {
    // Clipping to the window keeps controls that reach past its edge from writing outside the
    // buffer. Right and bottom are exclusive, and an empty or reversed rectangle draws nothing.
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, width);
    b = std::min(b, height);
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) pixels[static_cast<size_t>(y) * width + x] = color;
  }
  void HLine(int l, int r, int y, uint32_t color) { Fill(l, y, r, y + 1, color); }
  void VLine(int x, int t, int b, uint32_t color) { Fill(x, t, x + 1, b, color); }
  void Frame(int l, int t, int r, int b, uint32_t topLeft, uint32_t bottomRight) {
    // The bottom and right lines come last, so the top right and bottom left corners take the
    // bottomRight colour.
    HLine(l, r, t, topLeft);
    VLine(l, t, b, topLeft);
    HLine(l, r, b - 1, bottomRight);
    VLine(r - 1, t, b, bottomRight);
  }
  void Dotted(int l, int t, int r, int b) {
    for (int x = l; x < r; x += 2) {
      Fill(x, t, x + 1, t + 1, kText);
      Fill(x, b - 1, x + 1, b, kText);
    }
    for (int y = t; y < b; y += 2) {
      Fill(l, y, l + 1, y + 1, kText);
      Fill(r - 1, y, r, y + 1, kText);
    }
  }
  void Blend(int x, int y, uint32_t color, int level) {  // level 0..64
    // Glyph bitmaps may stick out of the window, so each pixel is checked here; level 0 leaves the
    // pixel alone.
    if (x < 0 || y < 0 || x >= width || y >= height || level <= 0) return;
    uint32_t& p = pixels[static_cast<size_t>(y) * width + x];
    auto mix = [&](int shift) {
      // A weighted mean per channel in 64ths: level 64 gives the new colour unchanged, and level
      // 32 of black over a channel of 236 gives 236 * 32 / 64 = 118.
      const int a = (p >> shift) & 0xFF, b = (color >> shift) & 0xFF;
      return static_cast<uint32_t>((a * (64 - level) + b * level) / 64) << shift;
    };
    // Alpha is forced to full so that the blit in Paint covers the target instead of mixing with
    // it.
    p = 0xFF000000u | mix(16) | mix(8) | mix(0);
  }

  const Glyph* GlyphOf(unsigned code) {
    auto it = glyphs.find(code);
    if (it != glyphs.end()) return &it->second;
    Glyph g;
    // Each entry is a fixed-point number written as fraction, then whole part, so {0, 1} is 1.0.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (dc) {
      // The first call, without a buffer, returns the byte count and fills the metrics; the second
      // fetches the bitmap. A size of 0 is a valid glyph without ink.
      const DWORD size = GetGlyphOutlineA(dc, code, GGO_GRAY8_BITMAP, &g.metrics, 0, nullptr, &identity);
      if (size != GDI_ERROR) {
        g.gray.resize(size);
        if (size > 0) GetGlyphOutlineA(dc, code, GGO_GRAY8_BITMAP, &g.metrics, size, g.gray.data(), &identity);
        // Rows are padded to a multiple of 4 bytes: a glyph 5 pixels wide has a pitch of 8, one 8
        // pixels wide also 8.
        g.pitch = static_cast<int>((g.metrics.gmBlackBoxX + 3) & ~3u);
        if (size == 0) g.pitch = 0;
      } else {
        // A character without an outline still gets half the font height (6 pixels) as its
        // advance, so the text after it does not pile up on it.
        g.metrics.gmCellIncX = kFontPixels / 2;
      }
    } else {
      g.metrics.gmCellIncX = kFontPixels / 2;
    }
    // Failed lookups are cached too, so they are not repeated at each repaint.
    return &glyphs.emplace(code, std::move(g)).first->second;
  }

  // Walks the characters of a Shift-JIS line; calls f(code).
  template <class F>
  static void ForEachChar(const std::string& s, F f) {
    // f also receives the byte offset and byte length of the character, which Wrap needs to copy
    // it whole. The bytes 0x82 0xA0 arrive as the single code 0x82A0; a lead byte at the very end
    // of the text is passed as one byte.
    for (size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (IsSjisLeadByte(c) && i + 1 < s.size()) {
        f(static_cast<unsigned>(c) << 8 | static_cast<unsigned char>(s[i + 1]), i, 2);
        ++i;
      } else {
        f(c, i, 1);
      }
    }
  }

  int TextWidth(const std::string& s) {
    int w = 0;
    ForEachChar(s, [&](unsigned code, size_t, size_t) { w += GlyphOf(code)->metrics.gmCellIncX; });
    return w;
  }

  // Draws one line with its top at y, clipped to [clipL, clipR).
  void DrawLine(const std::string& s, int x, int y, uint32_t color, int clipL, int clipR) {
    // The glyph origin's y counts upwards from the baseline to the bitmap's top row. With y = 20
    // and an ascent of 10 the baseline is 30, and an origin of 9 puts the top row at 21.
    const int baseline = y + ascent;
    ForEachChar(s, [&](unsigned code, size_t, size_t) {
      const Glyph* g = GlyphOf(code);
      const int gx = x + g->metrics.gmptGlyphOrigin.x;
      const int gy = baseline - g->metrics.gmptGlyphOrigin.y;
      if (g->pitch > 0)
        for (UINT row = 0; row < g->metrics.gmBlackBoxY; ++row)
          for (UINT col = 0; col < g->metrics.gmBlackBoxX; ++col) {
            const int px = gx + static_cast<int>(col);
            // Clipping is per pixel column, so a character at the border is cut through rather
            // than dropped.
            if (px < clipL || px >= clipR) continue;
            Blend(px, gy + static_cast<int>(row), color, g->gray[row * g->pitch + col]);
          }
      x += g->metrics.gmCellIncX;
    });
  }

  // Lines of a text broken at its line breaks and wherever a character would pass the width.
  std::vector<std::string> Wrap(const std::string& text, int maxWidth) {
    // Starts with one empty line, so an empty text yields one line, not none.
    std::vector<std::string> lines(1);
    int w = 0;
    ForEachChar(text, [&](unsigned code, size_t at, size_t n) {
      if (code == '\n') {
        lines.emplace_back();
        w = 0;
        return;
      }
      // Skipped without width, so a CR LF pair makes one break.
      if (code == '\r') return;
      const int advance = GlyphOf(code)->metrics.gmCellIncX;
      // With a width of 20 and advances of 6, three characters fit (18) and the fourth (24) starts
      // a new line. The test for an empty line lets a character wider than the whole width stand
      // alone instead of adding blank lines before it.
      if (w + advance > maxWidth && !lines.back().empty()) {
        lines.emplace_back();
        w = 0;
      }
      lines.back().append(text, at, n);
      w += advance;
    });
    return lines;
  }

  void DrawControl(const DialogControlInfo& c) {
    const RECT r = PixelRect(c.rect);
    // Controls without an id count as enabled and never focused; the model is not asked about -1.
    const bool enabled = c.id == -1 || model.IsControlEnabled(c.id);
    const bool focused = c.id != -1 && model.GetFocus() == c.id;
    const uint32_t textColor = enabled ? kText : kGrayText;
    const std::string caption = ShownCaption(c.caption);
    const int midY = (r.top + r.bottom) / 2;
    const int textTop = midY - lineHeight / 2;
    switch (c.kind) {
      case DialogControlKind::GroupBox: {
        const int lineY = r.top + lineHeight / 2;
        // Two frames, one pixel apart with their colours swapped, look like an engraved line. It
        // starts half a text line down so that the caption sits on it.
        Frame(r.left, lineY, r.right, r.bottom, kShadow, kHighlight);
        Frame(r.left + 1, lineY + 1, r.right - 1, r.bottom - 1, kHighlight, kShadow);
        const int w = TextWidth(caption);
        // Clears the frame behind the caption, with 2 pixels to spare on either side, so it has to
        // come after the frames and before the text.
        Fill(r.left + 6, r.top, r.left + 10 + w, r.top + lineHeight, kFace);
        DrawLine(caption, r.left + 8, r.top, textColor, r.left, r.right);
        break;
      }
      case DialogControlKind::CheckBox:
      case DialogControlKind::RadioButton: {
        const int box = 13;
        const int bl = r.left, bt = midY - box / 2;
        const bool checked = model.IsControlChecked(c.id);
        if (c.kind == DialogControlKind::CheckBox) {
          Fill(bl, bt, bl + box, bt + box, enabled ? kWindow : kFace);
          Frame(bl, bt, bl + box, bt + box, kShadow, kHighlight);
          Frame(bl + 1, bt + 1, bl + box - 1, bt + box - 1, kDarkShadow, kFace);
          if (checked)
            for (int i = 0; i < 7; ++i) {
              const int x = bl + 3 + i;
              // The tick falls for three columns and then rises for four: the offsets from the box
              // top are 5, 6, 7, 6, 5, 4, 3, each column 3 pixels high.
              const int y = i < 3 ? bt + 5 + i : bt + 7 - (i - 2);
              Fill(x, y, x + 1, y + 3, textColor);
            }
        } else {
          // The circle is found by distance from pixel centres to the box centre: the inside
          // reaches to 5, the outline to 6.5. The dot, up to 2.5, is drawn after the inside and
          // covers it.
          const double cx = bl + box / 2.0, cy = bt + box / 2.0;
          for (int y = bt; y < bt + box; ++y)
            for (int x = bl; x < bl + box; ++x) {
              const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
              if (d <= box / 2.0 - 1.5) Blend(x, y, enabled ? kWindow : kFace, 64);
              else if (d <= box / 2.0) Blend(x, y, (x + y < 2 * cx) ? kShadow : kHighlight, 64);
              if (checked && d <= 2.5) Blend(x, y, textColor, 64);
            }
        }
        const int tx = bl + box + 4;
        DrawLine(caption, tx, textTop, textColor, tx, r.right);
        if (focused) Dotted(tx - 2, textTop - 1, std::min<int>(tx + TextWidth(caption) + 2, r.right), textTop + lineHeight + 1);
        break;
      }
      case DialogControlKind::PushButton: {
        const bool down = pressed == c.id && pressedInside;
        Fill(r.left, r.top, r.right, r.bottom, kFace);
        if (down) {
          Frame(r.left, r.top, r.right, r.bottom, kDarkShadow, kDarkShadow);
          Frame(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, kShadow, kShadow);
        } else {
          if (focused) Frame(r.left, r.top, r.right, r.bottom, kDarkShadow, kDarkShadow);
          // With the focus, a dark outer frame takes the outermost pixel and the raised edge moves
          // in by one, so the button keeps its size.
          const int in = focused ? 1 : 0;
          Frame(r.left + in, r.top + in, r.right - in, r.bottom - in, kHighlight, kDarkShadow);
          Frame(r.left + in + 1, r.top + in + 1, r.right - in - 1, r.bottom - in - 1, kFace, kShadow);
        }
        const int w = TextWidth(caption);
        const int shift = down ? 1 : 0;
        // Centred by the measured width: between 10 and 104, a caption of 40 starts at 37, leaving
        // 27 on both sides.
        DrawLine(caption, (r.left + r.right - w) / 2 + shift, textTop + shift, textColor, r.left + 2, r.right - 2);
        if (focused) Dotted(r.left + 4, r.top + 4, r.right - 4, r.bottom - 4);
        break;
      }
      case DialogControlKind::Static: {
        int inset = 0;
        if (c.sunken) {
          Frame(r.left, r.top, r.right, r.bottom, kShadow, kHighlight);
          inset = 2;
        }
        // Only the fixed caption has its '&' marks resolved; text from the model is shown as it
        // comes.
        const std::string text = c.id == -1 ? caption : model.GetControlText(c.id);
        int y = r.top + inset + 1;
        for (const std::string& line : Wrap(text, r.right - r.left - 2 * inset - 4)) {
          // Lines that do not fit are left out whole. The 2 extra pixels allow for the gap that
          // lineHeight includes. Example: a plain text 32 pixels high with a line height of 14
          // shows two lines.
          if (y + lineHeight > r.bottom - inset + 2) break;
          DrawLine(line, r.left + inset + 2, y, textColor, r.left + inset, r.right - inset);
          y += lineHeight;
        }
        break;
      }
    }
  }

  void Paint() {
    std::fill(pixels.begin(), pixels.end(), kFace);
    // The model's list order is the drawing order; a later control paints over an earlier one.
    for (const DialogControlInfo& c : model.GetControls()) DrawControl(c);
    // Without a window the pixels are still brought up to date, only not shown.
    if (!window) return;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    // The canvas borrows the pixel vector without copying it, and freeing the surface leaves the
    // vector alone.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (canvas) {
      SDL_BlitSurface(canvas, nullptr, target, nullptr);
      SDL_FreeSurface(canvas);
    }
    SDL_UpdateWindowSurface(window);
  }

  // --- input
  int HitTest(int x, int y) const {
    int hit = -1;
    for (const DialogControlInfo& c : model.GetControls()) {
      // A group box surrounds other controls, so it must not catch their clicks. Among the rest
      // the last match wins, in line with the drawing order.
      if (c.kind == DialogControlKind::GroupBox) continue;
      const RECT r = PixelRect(c.rect);
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) hit = c.id;
    }
    return hit;
  }

  bool IsTabStop(const DialogControlInfo& c) const {
    if (!IsClickable(c.kind) || !model.IsControlEnabled(c.id)) return false;
    if (c.kind != DialogControlKind::RadioButton || c.group == 0) return true;
    // A radio group is one stop: its checked button, or its first enabled one when none is checked.
    const DialogControlInfo* first = nullptr;
    for (const DialogControlInfo& o : model.GetControls()) {
      if (o.kind != DialogControlKind::RadioButton || o.group != c.group || !model.IsControlEnabled(o.id)) continue;
      if (model.IsControlChecked(o.id)) return o.id == c.id;
      if (!first) first = &o;
    }
    // Compares addresses, so c must be an element of the vector GetControls returns, not a copy.
    return first == &c;
  }

  void MoveFocus(bool backwards) {
    const auto& controls = model.GetControls();
    const int n = static_cast<int>(controls.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (controls[i].id != -1 && controls[i].id == model.GetFocus()) at = i;
    for (int step = 1; step <= n; ++step) {
      // Without a focused control the search starts just outside the list: step 1 then lands on
      // the first entry, or on the last when going backwards.
      const int start = at >= 0 ? at : (backwards ? n : -1);
      // The second "+ n" is needed because C++ remainders can be negative: from entry 0 of 4
      // backwards, -1 % 4 is -1, and adding 4 gives 3. An empty list never gets here, so n is not
      // 0.
      const int i = ((start + (backwards ? -step : step)) % n + n) % n;
      if (IsTabStop(controls[i])) {
        model.SetFocus(controls[i].id);
        return;
      }
    }
  }

  void MoveInGroup(bool backwards) {
    const DialogControlInfo* focus = Find(model.GetFocus());
    if (!focus || focus->kind != DialogControlKind::RadioButton || focus->group == 0) return;
    std::vector<const DialogControlInfo*> members;
    int at = 0;
    for (const DialogControlInfo& o : model.GetControls())
      if (o.kind == DialogControlKind::RadioButton && o.group == focus->group) {
        if (&o == focus) at = static_cast<int>(members.size());
        members.push_back(&o);
      }
    const int n = static_cast<int>(members.size());
    // Stops before n, so the search never comes back to the focused button and a group with no
    // other enabled member does nothing.
    for (int step = 1; step < n; ++step) {
      const DialogControlInfo* o = members[((at + (backwards ? -step : step)) % n + n) % n];
      if (model.IsControlEnabled(o->id)) {
        // Focus moves first, then the click lets the model do the selecting. The pointer o is used
        // again after SetFocus, so the model must not rebuild its control list in that call.
        model.SetFocus(o->id);
        model.OnClicked(o->id);
        return;
      }
    }
  }

  void Handle(const SDL_Event& e) {
    // Mouse, key and window events meant for another window are compared with this id and ignored;
    // SDL_QUIT belongs to no window and always closes.
    const uint32_t id = window ? SDL_GetWindowID(window) : 0;
    switch (e.type) {
      case SDL_QUIT:
        model.OnClose();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_CLOSE) model.OnClose();
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.windowID != id) break;
        model.OnMouseOver(HitTest(e.motion.x, e.motion.y));
        if (pressed) pressedInside = HitTest(e.motion.x, e.motion.y) == pressed;
        break;
      case SDL_MOUSEBUTTONDOWN: {
        if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
        const int hit = HitTest(e.button.x, e.button.y);
        const DialogControlInfo* c = Find(hit);
        // Only enabled clickable controls start a press. Find gives null for -1, so a press on
        // empty space changes neither the focus nor the held button.
        if (c && IsClickable(c->kind) && model.IsControlEnabled(hit)) {
          pressed = hit;
          pressedInside = true;
          model.SetFocus(hit);
        }
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
        const int was = pressed;
        // Cleared before the model is called, whether or not the release counts as a click. The
        // enabled state is asked again because it may have changed since the press.
        pressed = 0;
        if (was && HitTest(e.button.x, e.button.y) == was && model.IsControlEnabled(was)) model.OnClicked(was);
        break;
      }
      case SDL_KEYDOWN: {
        if (e.key.windowID != id) break;
        const int focus = model.GetFocus();
        const DialogControlInfo* c = Find(focus);
        switch (e.key.keysym.sym) {
          case SDLK_TAB:
            MoveFocus((e.key.keysym.mod & KMOD_SHIFT) != 0);
            break;
          case SDLK_SPACE:
            if (c && IsClickable(c->kind) && model.IsControlEnabled(focus)) model.OnClicked(focus);
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            // A focused check box, radio button or disabled push button does not take Enter; it
            // goes to the default action instead.
            if (c && c->kind == DialogControlKind::PushButton && model.IsControlEnabled(focus))
              model.OnClicked(focus);
            else
              model.OnOk();
            break;
          case SDLK_ESCAPE:
            model.OnCancel();
            break;
          case SDLK_UP:
          case SDLK_LEFT:
            MoveInGroup(true);
            break;
          case SDLK_DOWN:
          case SDLK_RIGHT:
            MoveInGroup(false);
            break;
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
  }
};

DialogView::DialogView(IDialogModel& model) : impl_(std::make_unique<Impl>(model)) {
  // The size is fixed here from the model's units, before any window exists, so Pixels and
  // ControlRect can be used without opening one.
  impl_->width = static_cast<int>(std::lround(model.GetWidthUnits() * kUnitX));
  impl_->height = static_cast<int>(std::lround(model.GetHeightUnits() * kUnitY));
  impl_->pixels.assign(static_cast<size_t>(impl_->width) * impl_->height, kFace);
}

// Defined here, where Impl is complete, because the unique_ptr has to delete it.
DialogView::~DialogView() { Close(); }

bool DialogView::Open(bool shown) {
  Impl& d = *impl_;
  if (d.window) return true;
  // SDL's video stays up after the dialog: the game's window comes next (and the X libraries SDL loads
  // stay loaded for the life of the process).
  static bool videoStarted = false;
  // The flag is shared by all views and set only on success, so a failed start is tried again by
  // the next Open.
  if (!videoStarted) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    videoStarted = true;
  }
  // The view draws its own pixels into the window's surface. Left to itself, SDL backs that surface with
  // an OpenGL renderer, and to give the window the OpenGL flag it destroys the window it just made and
  // makes another: events sent to the first (a key pressed at once) are lost. The plain X framebuffer
  // keeps the window as it was made.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  const std::string title = SjisToUtf8(d.model.GetCaption());
  d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, d.width, d.height,
                              shown ? 0 : SDL_WINDOW_HIDDEN);
  if (!d.window) {
    Close();
    return false;
  }
  d.dc = CreateCompatibleDC(nullptr);
  // A negative height asks for the character height without internal leading, here 12 pixels.
  d.font = CreateFontA(-kFontPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH,
                       Utf8ToSjis(reinterpret_cast<const char*>(u8"ＭＳ Ｐゴシック")).c_str());
  if (d.dc && d.font) {
    // The font must be selected before the first Paint, because glyphs are cached as first
    // fetched. If the metrics cannot be read, ascent and lineHeight keep their earlier values.
    SelectObject(d.dc, d.font);
    TEXTMETRICA tm{};
    if (GetTextMetricsA(d.dc, &tm)) {
      d.ascent = tm.tmAscent;
      d.lineHeight = tm.tmHeight + 2;
    }
  }
  if (shown) SDL_RaiseWindow(d.window);
  d.Paint();
  return true;
}

void DialogView::Close() {
  Impl& d = *impl_;
  // The cached glyphs came from this device context and font, so a later Open starts with an empty
  // cache.
  d.glyphs.clear();
  // The context goes before the font, since GDI does not delete a font that is still selected. The
  // handles are nulled afterwards, which makes a second Close, such as the destructor's, harmless.
  if (d.dc) DeleteDC(d.dc);
  if (d.font) DeleteObject(d.font);
  d.dc = nullptr;
  d.font = nullptr;
  if (d.window) SDL_DestroyWindow(d.window);
  d.window = nullptr;
}

bool DialogView::IsOpen() const { return impl_->window != nullptr; }

bool DialogView::Pump(int waitMs) {
  Impl& d = *impl_;
  SDL_Event e;
  // A negative timeout would make SDL wait without limit, hence the lower bound of 0. Once the
  // model has ended, the loop leaves further events in the queue.
  if (SDL_WaitEventTimeout(&e, std::max(waitMs, 0))) {
    d.Handle(e);
    while (!d.model.IsEnded() && SDL_PollEvent(&e)) d.Handle(e);
  }
  if (d.model.IsEnded()) return false;
  // Repaints even when no event came, so changes the model makes by itself show up after at most
  // about waitMs.
  d.Paint();
  return true;
}

RECT DialogView::ControlRect(int id) const {
  const DialogControlInfo* c = impl_->Find(id);
  return c ? impl_->PixelRect(c->rect) : RECT{0, 0, 0, 0};
}

uint32_t DialogView::WindowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }
const std::vector<uint32_t>& DialogView::Pixels() const { return impl_->pixels; }
int DialogView::Width() const { return impl_->width; }
int DialogView::Height() const { return impl_->height; }

int RunModalDialog(IDialogModel& model) {
  DialogView view(model);
  if (!view.Open()) return -1;
  // The 100 ms wait bounds how long a change made without input stays unseen, without keeping the
  // processor busy.
  while (view.Pump(100)) {
  }
  return model.GetEndCode();
}

}  // namespace plat
