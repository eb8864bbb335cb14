/*
 * Turns a replay text into events sorted by pass and issues those that are due on each ReplayFrame
 * call. One static ReplayState holds the events, the position in them, the pass counter and the
 * simulated pointer and buttons. Text arrives either from ResetReplay or from the file that the
 * first ReplayFrame loads, and both go through Install and ParseReplay. ReplayFrame must run once
 * per main-loop pass, because each call moves the counter on. The state has no lock.
 */
#include "platform/win32/Replay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/win32/InputState.h"
#include "platform/win32/Messages.h"

namespace plat {
namespace {

struct ReplayState {
  // Set once a text is installed or the environment has been looked at, so it can be true with no
  // events.
  bool loaded = false;
  std::vector<ReplayEvent> events;
  // Index of the first event not yet issued.
  size_t next = 0;
  uint32_t pass = 0;
  // The live pointer and buttons that the mouse events set, when the replay drives them.
  bool drivesLive = false;
  LiveInput live;
};

ReplayState& State() {
  static ReplayState state;
  return state;
}

ScreenshotHook g_screenshot = nullptr;

// The whole word must be a number, so "12x" fails. Base 0 accepts 0x for hexadecimal and also
// reads a leading 0 as octal: "010" is 8.
bool ReadNumber(std::istringstream& in, long long& value) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  value = std::strtoll(word.c_str(), &end, 0);
  return end && *end == '\0';
}

// The override gets the address of the state's own record. ApplyToLive then changes that record in
// place, without setting the override again.
void DriveLiveInput(ReplayState& state) {
  state.drivesLive = true;
  state.live = LiveInput();
  state.live.cursor = POINT{-1, -1};  // outside the window until an event moves it
  SetLiveInputOverride(&state.live);
}

// The live state after a mouse message of the replay.
void ApplyToLive(LiveInput& live, const ReplayEvent& event) {
  switch (event.message) {
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
      // The int16_t casts restore the sign of each half: a low word of 0xFFFF is x = -1, not
      // 65535.
      live.cursor = POINT{static_cast<int16_t>(event.lParam & 0xFFFF), static_cast<int16_t>((event.lParam >> 16) & 0xFFFF)};
      break;
    default:
      return;
  }
  if (event.message == WM_LBUTTONDOWN) live.left = true;
  if (event.message == WM_LBUTTONUP) live.left = false;
  if (event.message == WM_RBUTTONDOWN) live.right = true;
  if (event.message == WM_RBUTTONUP) live.right = false;
}

void Install(const std::string& text, const char* origin) {
  ReplayState& state = State();
  std::vector<std::string> errors;
  state.events = ParseReplay(text, &errors);
  for (const std::string& e : errors) std::fprintf(stderr, "replay %s: %s\n", origin, e.c_str());
  state.next = 0;
  state.pass = 0;
  // Keeps ReplayFrame from loading the ZEL_REPLAY file over this text.
  state.loaded = true;
}

}  // namespace

std::vector<ReplayEvent> ParseReplay(const std::string& text, std::vector<std::string>* errors) {
  std::vector<ReplayEvent> events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line);
    long long pass = 0;
    std::string kind;
    auto bad = [&](const char* why) {
      if (errors) errors->push_back("line " + std::to_string(number) + ": " + why + ": " + line);
    };
    // The range check comes before the cast to 32 bits; a larger pass number would otherwise wrap
    // to an early pass.
    if (!ReadNumber(in, pass) || pass < 0 || pass > 0xFFFFFFFFll || !(in >> kind)) {
      bad("expected a pass number and an event");
      continue;
    }
    ReplayEvent event;
    event.pass = static_cast<uint32_t>(pass);
    long long a = 0, b = 0, c = 0;
    bool ok = true;
    // Shared by the mouse events with a point. The event is filled in even when a number is
    // missing; the ok test below then drops it.
    auto point = [&](UINT message, WPARAM keys) {
      ok = ReadNumber(in, a) && ReadNumber(in, b);
      event.message = message;
      event.wParam = keys;
      event.lParam = MakeLParam(static_cast<int>(a), static_cast<int>(b));
    };
    if (kind == "keydown" || kind == "keyup") {
      ok = ReadNumber(in, a) && a >= 0 && a < 256;
      event.message = kind == "keydown" ? WM_KEYDOWN : WM_KEYUP;
      event.wParam = static_cast<WPARAM>(a);
      // A key-up reports the key as previously down (bit 30) and being released (bit 31).
      event.lParam = kind == "keydown" ? 1 : static_cast<LPARAM>(0xC0000001u);
    } else if (kind == "char") {
      ok = ReadNumber(in, a) && a >= 0 && a < 256;
      event.message = WM_CHAR;
      event.wParam = static_cast<WPARAM>(a);
      event.lParam = 1;
    } else if (kind == "move") {
      point(WM_MOUSEMOVE, 0);
    } else if (kind == "ldown") {
      point(WM_LBUTTONDOWN, MK_LBUTTON);
    } else if (kind == "lup") {
      point(WM_LBUTTONUP, 0);
    } else if (kind == "rdown") {
      point(WM_RBUTTONDOWN, MK_RBUTTON);
    } else if (kind == "rup") {
      point(WM_RBUTTONUP, 0);
    } else if (kind == "wheel") {
      ok = ReadNumber(in, a) && a >= -32768 && a <= 32767;
      event.message = WM_MOUSEWHEEL;
      // The delta sits in the high word as 16 bits: -120 becomes 0xFF88, giving 0xFF880000.
      event.wParam = static_cast<WPARAM>(static_cast<uint32_t>(static_cast<uint16_t>(a)) << 16);
    } else if (kind == "activate") {
      ok = ReadNumber(in, a) && (a == 0 || a == 1);
      event.message = WM_ACTIVATEAPP;
      event.wParam = static_cast<WPARAM>(a);
    } else if (kind == "close") {
      event.message = WM_CLOSE;
    } else if (kind == "message") {
      ok = ReadNumber(in, a) && ReadNumber(in, b) && ReadNumber(in, c) && a > 0 && a <= 0xFFFF;
      event.message = static_cast<UINT>(a);
      event.wParam = static_cast<WPARAM>(b);
      // Both parameters are cut to 32 bits, so 0xFFFFFFFF here gives an lParam of -1.
      event.lParam = static_cast<LPARAM>(c);
    } else if (kind == "screenshot") {
      event.kind = ReplayEvent::kScreenshot;
      // The path is read as one word, so it cannot contain spaces.
      ok = static_cast<bool>(in >> event.path);
    } else if (kind == "quit") {
      event.kind = ReplayEvent::kQuit;
    } else {
      bad("unknown event");
      continue;
    }
    // Words after the arguments an event needs are not looked at.
    if (!ok) {
      bad("bad arguments");
      continue;
    }
    events.push_back(event);
  }
  // The sort must be stable: an ldown and an lup of the same pass have to stay in file order.
  std::stable_sort(events.begin(), events.end(),
                   [](const ReplayEvent& x, const ReplayEvent& y) { return x.pass < y.pass; });
  return events;
}

void SetScreenshotHook(ScreenshotHook hook) { g_screenshot = hook; }

void ResetReplay(const std::string& text, bool driveLiveInput) {
  // The override points into the state that the next line clears, so it is withdrawn first.
  if (State().drivesLive) SetLiveInputOverride(nullptr);
  State() = ReplayState();
  // With an empty text the state stays unloaded, and the next ReplayFrame looks at ZEL_REPLAY
  // again.
  if (!text.empty()) Install(text, "text");
  if (driveLiveInput) DriveLiveInput(State());
}

void ReplayFrame(HWND window) {
  ReplayState& state = State();
  if (!state.loaded) {
    // Set before the checks, so a missing variable or unreadable file is tried only once.
    state.loaded = true;
    const char* path = std::getenv("ZEL_REPLAY");
    if (!path || !*path) return;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "replay %s: cannot be read\n", path);
      return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Install(text.str(), path);
    DriveLiveInput(state);
  }
  // With events at passes 0, 0 and 3, the first call issues two, the next two calls none, and the
  // fourth the last one.
  while (state.next < state.events.size() && state.events[state.next].pass <= state.pass) {
    const ReplayEvent& event = state.events[state.next++];
    switch (event.kind) {
      case ReplayEvent::kMessage:
        // All events of a pass are applied within this call, so an ldown and lup in the same pass
        // leave the button up afterwards. To show a held button, put the lup in a later pass.
        if (state.drivesLive) ApplyToLive(state.live, event);
        PostMessageA(window, event.message, event.wParam, event.lParam);
        break;
      // The loop goes on: later events of the same pass are still issued after a quit.
      case ReplayEvent::kQuit: PostQuitMessage(0); break;
      case ReplayEvent::kScreenshot:
        if (!g_screenshot || !g_screenshot(event.path))
          std::fprintf(stderr, "replay: no screenshot %s (no graphics device)\n", event.path.c_str());
        break;
    }
  }
  ++state.pass;
}

}  // namespace plat
