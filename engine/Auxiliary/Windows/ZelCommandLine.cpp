#include "Auxiliary/Windows/ZelCommandLine.h"

#include <cstdlib>
#include <cstring>

namespace ZelSDK {
namespace {

constexpr size_t kTokenStep = 64;
constexpr int kArrayStep = 16;

struct Split {
  char* token = nullptr;
  size_t capacity = 0;  // the token buffer holds capacity + 1 bytes, zero-filled beyond the length
  size_t length = 0;
  char** args = nullptr;
  int count = 0;
  int arrayCapacity = 0;

  void Release() {
    std::free(token);
    token = nullptr;
    FreeArguments(count, args);
    args = nullptr;
    count = 0;
  }
  bool Append(char c) {
    if (length == capacity) {
      char* grown = static_cast<char*>(std::calloc(capacity + kTokenStep + 1, 1));
      if (!grown) return false;
      std::memcpy(grown, token, length);
      std::free(token);
      token = grown;
      capacity += kTokenStep;
    }
    token[length++] = c;
    return true;
  }
  bool Emit() {
    char* arg = static_cast<char*>(std::calloc(length + 1, 1));  // an empty argument is one byte
    if (!arg) return false;
    std::memcpy(arg, token, length);
    if (count == arrayCapacity) {
      char** grown = static_cast<char**>(std::calloc(static_cast<size_t>(arrayCapacity + kArrayStep), sizeof(char*)));
      if (!grown) {
        std::free(arg);
        return false;
      }
      if (args) std::memcpy(grown, args, sizeof(char*) * static_cast<size_t>(count));
      std::free(args);
      args = grown;
      arrayCapacity += kArrayStep;
    }
    args[count++] = arg;
    return true;
  }
};

}  // namespace

int SplitArguments(const char* text, char*** out) {
  if (!text) text = "";
  Split s;
  s.token = static_cast<char*>(std::calloc(kTokenStep + 1, 1));
  if (!s.token) return -1;
  s.capacity = kTokenStep;
  bool quoted = false;
  for (const char* p = text;; ++p) {
    const char c = *p;
    if (c == '"') {
      // Never copied: opens a run, or closes it only when a blank follows.
      if (!quoted) quoted = true;
      else if (p[1] == ' ') quoted = false;
      continue;
    }
    if (c != '\0' && (quoted || c != ' ')) {
      const char add = (quoted && c == '\\' && p[1] == '"') ? '"' : c;
      if (!s.Append(add)) {
        s.Release();
        return -1;
      }
      continue;
    }
    // A blank outside a run, or the end: the token ends. An empty one counts only as "" or as an
    // unterminated run.
    const bool emit = s.length != 0 || quoted || (p > text && p[-1] == '"');
    if (emit && !s.Emit()) {
      s.Release();
      return -1;
    }
    s.length = 0;
    if (c == '\0') break;
  }
  std::free(s.token);
  if (out) *out = s.args;
  else FreeArguments(s.count, s.args);
  return s.count;
}

void FreeArguments(int count, char** arguments) {
  if (!arguments) return;
  for (int i = 0; i < count; ++i) std::free(arguments[i]);
  std::free(arguments);
}

}  // namespace ZelSDK
