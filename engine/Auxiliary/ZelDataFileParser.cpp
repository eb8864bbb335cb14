/*
 * Turns Shift-JIS bytes into a list of records and back. Parse looks for the packed header,
 * inflates what follows it, and hands plain text to ParseText, which pulls tokens from NextToken
 * and adds each value to the record opened last. WriteToBuffer goes the other way; Load and Save
 * add the file access. A failed parse leaves the reading cursor at the end, so GetNextTag hands
 * out nothing after it. Text is walked from its start, because a byte alone does not tell whether
 * it is the first or second half of a character.
 */
#include "Auxiliary/ZelDataFileParser.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Auxiliary/ZelZlib.h"

namespace ZelSDK {
namespace {

constexpr const char* kSource = ".\\Auxiliary\\ZelDataFileParser";
const unsigned char kMagic[8] = {'Z', 'F', 'P', 'F', 'i', 'l', 'e', 0};
// zlib cannot expand data by more than about 1032:1; a longer length field lies.
constexpr long long kMaxInflateRatio = 1032;

bool IsSeparator(unsigned char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// atoi's value, with out-of-range numbers clamped instead of undefined.
int ToNumber(const std::string& text) {
  errno = 0;
  // strtoll stops at the first byte that is no digit, so "12ab" gives 12, and it saturates on
  // overflow, so a number of thirty digits still reaches the clamp below.
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// The next token of the text form from `pos`, which moves past it; empty at the end of the data.
std::string NextToken(const unsigned char* data, size_t size, size_t& pos) {
  while (pos < size && IsSeparator(data[pos])) ++pos;
  // Only the end of the data gives an empty token, since every other path takes at least one byte;
  // ParseText ends its loop on this.
  if (pos >= size) return std::string();
  const size_t start = pos;
  // The quotes stay in the token so that SetToken can tell "12" in quotes from the number 12, and
  // so that an empty quoted string is two bytes long and not mistaken for the end.
  if (data[pos] == '"') {
    ++pos;
    while (pos < size && data[pos] != '"') ++pos;
    if (pos < size) ++pos;  // the closing quote belongs to the token
  } else {
    while (pos < size) {
      const unsigned char c = data[pos];
      if (IsLeadByteSJIS(c)) {
        // A lead byte that is the last byte of the data advances by one only, which keeps pos
        // within size.
        pos += pos + 1 < size ? 2 : 1;  // the second byte is never tested
        continue;
      }
      if (IsSeparator(c)) break;
      ++pos;
      // For ";note" the token is just ";" and pos stands right behind it, so the line end is still
      // unread when ParseText skips to it.
      if (c == ';') break;  // ends the token and is part of it
    }
  }
  return std::string(reinterpret_cast<const char*>(data) + start, pos - start);
}

// Low byte first on any machine: 258 is stored as 2, 1, 0, 0.
void PutInt32(unsigned char* p, int value) {
  const unsigned int v = static_cast<unsigned int>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The text without a lead byte at its very end that has no second byte: written unquoted, such a byte
// would take the separator after it for its second byte when the file is read back.
std::string WithoutLoneLeadByte(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    if (IsLeadByteSJIS(static_cast<unsigned char>(text[i]))) {
      if (i + 1 >= text.size()) return text.substr(0, i);
      i += 2;
    } else {
      ++i;
    }
  }
  return text;
}

// The bytes are widened to unsigned before the shift, so a high top byte does not shift into a
// sign bit. Such a value comes out negative, which Parse rejects as a length.
int GetInt32(const unsigned char* p) {
  return static_cast<int>(static_cast<unsigned int>(p[0]) | static_cast<unsigned int>(p[1]) << 8 |
                          static_cast<unsigned int>(p[2]) << 16 | static_cast<unsigned int>(p[3]) << 24);
}

}  // namespace

CDataValue::CDataValue(int number) : text_(std::to_string(number)), kind_(kNumber) {}

void CDataValue::SetToken(const std::string& token) {
  const unsigned char first = token.empty() ? 0 : static_cast<unsigned char>(token[0]);
  if (first == '"') {
    text_ = token.size() >= 2 ? token.substr(1, token.size() - 2) : std::string();
    kind_ = kString;
  } else if ((first >= '0' && first <= '9') || first == '-') {
    // Only the first byte decides: "-5" and "12ab" become numbers, "+5" and ".5" strings.
    text_ = token;
    kind_ = kNumber;
  } else {
    text_ = token;
    kind_ = kString;
  }
}

int CDataValue::GetNumber(int& out) const {
  if (kind_ != kNumber) {
    WarningLog(SourceLocation(kSource, static_cast<unsigned int>(Edition().dataLineStringAsNumber)), 0,
               "文字列を数値で取り出そうとしています %s", text_.c_str());
    return 1;
  }
  out = ToNumber(text_);
  return 0;
}

int CDataValue::GetString(std::string& out) const {
  if (kind_ != kString) {
    WarningLog(SourceLocation(kSource, static_cast<unsigned int>(Edition().dataLineNumberAsString)), 0,
               "数値を文字列で取り出そうとしています %s", text_.c_str());
    return 1;
  }
  out = text_;
  return 0;
}

std::string CDataValue::ToText() const {
  // The number goes out as it was read, so 007 stays 007.
  if (kind_ == kNumber) return WithoutLoneLeadByte(text_);
  // A double quote would end the string early and shift every later value; the full-width quote keeps
  // the text readable and the record intact. ('"' is never the second byte of a double-byte character.)
  std::string out = "\"";
  for (char c : text_) {
    if (c == '"') out += "\x81\x68";
    else out += c;
  }
  out += '"';
  return out;
}

void CDataTag::SetName(const std::string& name) { name_ = ToLowerSJIS(name); }

const CDataValue& CDataTag::GetValue(int index) const {
  // Static, so the returned reference outlives the call. A reference to a real value holds only
  // until the next value is added, which may move the list.
  static const CDataValue kEmpty;
  if (index < 0 || index >= GetValueCount()) return kEmpty;
  return values_[static_cast<size_t>(index)];
}

int CDataTag::GetNumber(int index, int defaultValue) const {
  if (index < 0 || index >= GetValueCount()) return defaultValue;
  int out = defaultValue;
  // The result need not be checked: for a string value GetNumber leaves out alone, and the default
  // stays in it.
  values_[static_cast<size_t>(index)].GetNumber(out);
  return out;
}

void CDataTag::GetString(std::string& out, int index, const std::string& defaultValue) const {
  if (index < 0 || index >= GetValueCount() || values_[static_cast<size_t>(index)].GetString(out) != 0)
    out = defaultValue;
}

int CDataFileParser::Load(const std::string& path) {
  std::vector<unsigned char> bytes;
  // When the file cannot be read, Parse is not reached, and the records and cursor of an earlier
  // load stay as they were.
  if (ReadWholeFile(path, bytes) != 0) {
    WarningLog(SourceLocation(kSource, static_cast<unsigned int>(Edition().dataLineOpenFailure)), 0,
               "%s ファイルのオープンに失敗", path.c_str());
    return 1;
  }
  return Parse(bytes);
}

int CDataFileParser::Parse(const std::vector<unsigned char>& bytes) {
  // A packed file needs at least one byte behind the header; anything shorter is parsed as text,
  // magic or not.
  if (bytes.size() > static_cast<size_t>(kPackedHeaderSize) && std::memcmp(bytes.data(), kMagic, 8) == 0) {
    const int length = GetInt32(&bytes[8]);
    // 64 bits keep the ratio product below from overflowing. Ten packed bytes, for example, allow
    // a stated length of up to 10 x 1032 + 1024 = 11344.
    const long long packedSize = static_cast<long long>(bytes.size()) - kPackedHeaderSize;
    std::vector<unsigned char> text;
    // The buffer grows with what the stream gives, up to the stated length: a length field that lies
    // costs nothing, and a stream longer than it fails.
    bool ok = length >= 0 && length <= packedSize * kMaxInflateRatio + 1024 && packedSize <= INT_MAX &&
              InflateGrowing(bytes.data() + kPackedHeaderSize, static_cast<int>(packedSize), length, text) == 0;
    const int inflated = static_cast<int>(text.size());
    if (!ok) {
      cursor_ = tags_.end();
      WarningLog(SourceLocation(kSource, static_cast<unsigned int>(Edition().dataLineInflateFailure)), 0,
                 "展開に失敗しました");
      return kInflateFailed;
    }
    // Reached when the stream ended cleanly but gave fewer bytes than stated.
    if (inflated != length) {
      cursor_ = tags_.end();
      WarningLog(SourceLocation(kSource, static_cast<unsigned int>(Edition().dataLineSizeMismatch)), 0,
                 "展開後のサイズが合いません %d %d", inflated, length);
      return kSizeMismatch;
    }
    return ParseText(text.data(), text.size());
  }
  return ParseText(bytes.data(), bytes.size());
}

int CDataFileParser::ParseText(const unsigned char* data, size_t size) {
  tags_.clear();
  // Clearing the list invalidates the old cursor. It stays at the end until the whole text is
  // read, so the early returns below hand out no half-read list.
  cursor_ = tags_.end();
  std::shared_ptr<CDataTag> current;
  size_t pos = 0;
  for (;;) {
    const std::string token = NextToken(data, size, pos);
    if (token.empty()) break;
    const unsigned char first = static_cast<unsigned char>(token[0]);
    // Text that starts with a double-byte character is added as a string directly, without
    // SetToken.
    if (IsLeadByteSJIS(first)) {
      if (!current) return kSizeMismatch;
      current->AddString(token);
    } else if (first == ';') {
      while (pos < size) {
        const unsigned char c = data[pos];
        if (IsLeadByteSJIS(c)) {
          pos += pos + 1 < size ? 2 : 1;
        } else {
          ++pos;
          if (c == '\n') break;
        }
      }
    } else if (first == '#') {
      current = std::make_shared<CDataTag>();
      // "#Foo" opens record "foo"; "# Foo" opens one with an empty name and Foo as its first
      // value. Records of the same name are kept side by side, in file order.
      current->SetName(token.substr(1));
      tags_.push_back(current);
    } else {
      if (!current) return kValueBeforeRecord;
      CDataValue value;
      value.SetToken(token);
      current->AddValue(value);
    }
  }
  cursor_ = tags_.begin();
  return kOk;
}

std::shared_ptr<CDataTag> CDataFileParser::GetNextTag() {
  if (cursor_ == tags_.end()) return nullptr;
  // The caller shares the record with the parser, so changes made to it are written by a later
  // Save. Once the cursor is at the end it stays there, even if AddTag appends more.
  return *cursor_++;
}

int CDataFileParser::WriteToBuffer(std::vector<unsigned char>& out, bool compress) const {
  // A record bg with the number 12 and the string a b becomes the line #bg 12,"a b" and a line
  // feed.
  std::string text;
  for (const std::shared_ptr<CDataTag>& tag : tags_) {
    if (!tag) continue;
    text += '#';
    text += WithoutLoneLeadByte(tag->GetName());
    text += ' ';
    for (int i = 0; i < tag->GetValueCount(); ++i) {
      if (i) text += ',';
      text += tag->GetValue(i).ToText();
    }
    text += '\n';
  }
  if (text.empty()) return 0;
  // Header and text together must fit an int, the size type used for packing.
  if (!compress || text.size() > static_cast<size_t>(INT_MAX - kPackedHeaderSize)) {
    out.assign(text.begin(), text.end());
    return 0;
  }
  const int length = static_cast<int>(text.size());
  out.assign(static_cast<size_t>(kPackedHeaderSize) + text.size(), 0);
  int packed = 0;
  // The packed stream gets only as much room as the text itself. If packing fails, plain text goes
  // out instead; it begins with "#", so Parse cannot take it for a packed file.
  if (DeflateBuffer(text.data(), length, out.data() + kPackedHeaderSize, length, packed) != 0) {
    out.assign(text.begin(), text.end());
    return 0;
  }
  out.resize(static_cast<size_t>(kPackedHeaderSize) + static_cast<size_t>(packed));
  std::memset(out.data(), 0, kPackedHeaderSize);
  std::memcpy(out.data(), kMagic, 8);
  // This is the unpacked length, which Parse compares with what it inflates.
  PutInt32(out.data() + 8, length);
  PutInt32(out.data() + 12, 0);
  return 0;
}

int CDataFileParser::Save(const std::string& path, bool compress) const {
  std::vector<unsigned char> bytes;
  WriteToBuffer(bytes, compress);
  // Without records an existing file at the path is left untouched.
  if (bytes.empty()) return 0;
  return WriteWholeFile(path, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace ZelSDK
