#pragma once
// A scenario script in memory and the cutting of it into tokens. A script is Shift-JIS text made of
// command tokens ("<" up to the first ">", possibly over several lines) and message tokens (everything up
// to the next "<"); blanks and line breaks between tokens are skipped, and a ";" where a token would begin
// comments out the rest of its line. No scanner here ever takes the second byte of a double-byte
// character for markup, and none reads past the end of its text: a lead byte that is the last byte is
// taken alone.
#include <string>
#include <vector>

namespace ZelGame {

// "script/script%03d.txt" for the scenario number.
std::string ScriptFileName(unsigned int number);

class CScriptReader {
 public:
  // 0 loaded (position and line counter back to 0), 1 the file cannot be opened (nothing changes).
  int Load(const std::string& path);
  // Replaces the text with the bytes (tests and tools).
  void SetText(const std::string& bytes);
  // The next token, or an empty string at the end.
  std::string NextToken();
  // True at the terminating NUL; a reader that holds no text is at its end.
  bool IsEnd() const;
  int GetPosition() const { return m_position; }
  // Positions outside the text are taken to its end.
  void SetPosition(int position);
  void Rewind() { m_position = 0; }
  const std::string& GetName() const { return m_name; }
  int GetLine() const { return m_line; }

 private:
  // The byte at i, 0 at and past the end.
  unsigned char At(size_t i) const { return i < m_text.size() ? m_text[i] : 0; }
  // Bytes of the character at i: 2 for a lead byte with a trail byte before the end, else 1.
  size_t CharLength(size_t i) const;

  std::vector<unsigned char> m_text;  // the whole file and one NUL
  int m_position = 0;
  std::string m_name;
  int m_line = 0;
};

// The command's tag: the token up to its first blank or tab, closed with ">" when one was met.
std::string GetCommandTag(const std::string& token);
// Element 0 the tag, then the arguments; a quoted argument keeps its quotes and everything between them.
void SplitCommandLine(const std::string& token, std::vector<std::string>& out);

// Bytes of the Shift-JIS character that starts at i of s: 2 for a lead byte followed by another byte,
// else 1 (a lead byte at the end stands alone).
inline size_t SjisCharLength(const std::string& s, size_t i) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  const bool lead = static_cast<unsigned char>((b ^ 0x20) + 0x5F) < 0x3C;
  return lead && i + 1 < s.size() ? 2 : 1;
}

}  // namespace ZelGame
