/*
 * Cuts a script, held as one NUL-terminated byte buffer, into tokens, and command tokens into a
 * tag and arguments. NextToken starts at m_position and writes it back once a token is cut, so
 * restoring that offset makes reading go on with the following token. GetCommandTag and
 * SplitCommandLine work on the returned token alone and share no state with the reader.
 */
#include "scene/adv/ZelScriptReader.h"

#include <cstdio>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelStringSJIS.h"

namespace ZelGame {

// Three digits are a minimum: 7 gives script007 and 1234 gives script1234.
std::string ScriptFileName(unsigned int number) {
  char name[40];
  std::snprintf(name, sizeof name, "script/script%03u.txt", number);
  return name;
}

int CScriptReader::Load(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (ZelSDK::ReadWholeFile(path, bytes) == 1) return 1;
  bytes.push_back(0);
  m_text = std::move(bytes);
  m_position = 0;
  m_line = 0;
  m_name = path;
  return 0;
}

void CScriptReader::SetText(const std::string& bytes) {
  m_text.assign(bytes.begin(), bytes.end());
  m_text.push_back(0);
  m_position = 0;
  m_line = 0;
}

bool CScriptReader::IsEnd() const { return At(static_cast<size_t>(m_position)) == 0; }

// The last position is the index of the NUL: with 10 bytes of text, 25 becomes 10 and -3 becomes
// 0. The scene's LoadScriptData compares the position afterwards to notice such a change.
void CScriptReader::SetPosition(int position) {
  const int last = m_text.empty() ? 0 : static_cast<int>(m_text.size()) - 1;
  m_position = position < 0 ? 0 : (position > last ? last : position);
}

size_t CScriptReader::CharLength(size_t i) const {
  // The last byte of m_text is the NUL: a lead byte right before it has no trail byte.
  return ZelSDK::IsLeadByteSJIS(At(i)) && At(i + 1) != 0 ? 2 : 1;
}

std::string CScriptReader::NextToken() {
  size_t pos = static_cast<size_t>(m_position);
  std::string token;
  while (At(pos) != 0) {
    const unsigned char c = At(pos);
    if (c == ';') {
      // A comment to the end of the line.
      while (At(pos) != 0) {
        if (At(pos) == '\n') {
          ++m_line;
          ++pos;
          break;
        }
        pos += CharLength(pos);
      }
      continue;
    }
    if (c == '\n') {
      ++m_line;
      ++pos;
      continue;
    }
    if (c == '\t' || c == '\r' || c == ' ') {
      ++pos;
      continue;
    }
    if (c == '<') {
      while (At(pos) != 0) {
        const size_t n = CharLength(pos);
        const unsigned char b = At(pos);
        token.append(reinterpret_cast<const char*>(&m_text[pos]), n);
        pos += n;
        if (n == 1 && b == '\n') ++m_line;
        if (n == 1 && b == '>') break;
      }
    } else {
      // A message stops in front of the "<" without taking it, so the next call starts on the
      // command. Line breaks inside or after the message stay in the token.
      while (At(pos) != 0) {
        const size_t n = CharLength(pos);
        const unsigned char b = At(pos);
        if (n == 1 && b == '<') break;
        token.append(reinterpret_cast<const char*>(&m_text[pos]), n);
        pos += n;
        if (n == 1 && b == '\n') ++m_line;
      }
    }
    break;
  }
  // Both branches take at least one character, so an empty token can only mean the end of the
  // text.
  m_position = static_cast<int>(pos);
  return token;
}

std::string GetCommandTag(const std::string& token) {
  std::string tag;
  for (size_t i = 0; i < token.size();) {
    const size_t n = SjisCharLength(token, i);
    if (n == 1 && (token[i] == ' ' || token[i] == '\t')) {
      tag += '>';
      return tag;
    }
    tag.append(token, i, n);
    i += n;
  }
  return tag;
}

// For example, <se 3,"a b.wav"> gives <se>, then 3, then "a b.wav" with its quotes.
void SplitCommandLine(const std::string& token, std::vector<std::string>& out) {
  out.clear();
  out.push_back(GetCommandTag(token));
  // Past the tag: just after the first tab, line feed or blank.
  size_t i = 0;
  while (i < token.size()) {
    const size_t n = SjisCharLength(token, i);
    const char c = token[i];
    i += n;
    if (n == 1 && (c == '\t' || c == '\n' || c == ' ')) break;
  }
  std::string current;
  // Empty pieces are dropped, so a comma followed by a blank separates two arguments without an
  // empty one between them.
  auto push = [&] {
    if (!current.empty()) out.push_back(std::move(current));
    current.clear();
  };
  while (i < token.size()) {
    const size_t n = SjisCharLength(token, i);
    const char c = token[i];
    if (n == 2) {
      current.append(token, i, 2);
      i += 2;
      continue;
    }
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ',') {
      push();
      ++i;
    } else if (c == '"') {
      // Text directly before the quote stays in the same argument, since nothing is pushed here.
      current += c;
      ++i;
      while (i < token.size()) {
        const size_t m = SjisCharLength(token, i);
        const char q = token[i];
        current.append(token, i, m);
        i += m;
        if (m == 1 && q == '"') break;
      }
      push();
    } else if (c == '>') {
      push();
      return;
    } else {
      current += c;
      ++i;
    }
  }
  // Reached when no ">" closed the command; the last argument still counts.
  push();
}

}  // namespace ZelGame
