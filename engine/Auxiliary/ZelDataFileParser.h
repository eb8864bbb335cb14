#pragma once
// Tagged data files: a list of records, each opened by "#" and a name and followed by number or string
// values. Read and written as Shift-JIS text, or packed with zlib behind a 128-byte "ZFPFile" header.
//
// Text form: separators are blank, tab, ',', CR and LF; a token beginning with ';' starts a comment to
// the end of the line; strings may be double-quoted (and then hold separators, ';' and line ends). There
// is no escape for a double quote: the writer puts a full-width quote in its place.
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace ZelSDK {

class CDataValue {
 public:
  enum Kind { kString = 0, kNumber = 1 };

  CDataValue() = default;
  explicit CDataValue(const std::string& text) : text_(text), kind_(kString) {}
  explicit CDataValue(int number);

  // Classifies a token of the text form: a quoted token is the string between its first and last byte,
  // a token beginning with a digit or '-' is a number, anything else a string.
  void SetToken(const std::string& token);
  // 0 and the number for a number value; 1 (logged) for a string, `out` untouched.
  int GetNumber(int& out) const;
  // 0 and the text for a string value; 1 (logged) for a number.
  int GetString(std::string& out) const;
  // A number's text as it is; a string in double quotes.
  std::string ToText() const;

  const std::string& GetText() const { return text_; }
  int GetKind() const { return kind_; }

 private:
  std::string text_;
  int kind_ = kString;
};

class CDataTag {
 public:
  // Stored lower-cased (ASCII letters; double-byte characters untouched).
  void SetName(const std::string& name);
  const std::string& GetName() const { return name_; }

  int GetValueCount() const { return static_cast<int>(values_.size()); }
  // The value at the index; an empty string value for an index outside the list.
  const CDataValue& GetValue(int index) const;
  // The default when the index is outside the list or the value is a string (which also logs).
  int GetNumber(int index, int defaultValue) const;
  // The default when the index is outside the list or the value is a number (which also logs).
  void GetString(std::string& out, int index, const std::string& defaultValue) const;

  void AddString(const std::string& text) { values_.emplace_back(text); }
  void AddNumber(int number) { values_.emplace_back(number); }
  void AddValue(const CDataValue& value) { values_.push_back(value); }

 private:
  std::string name_;
  std::vector<CDataValue> values_;
};

class CDataFileParser {
 public:
  // Results of Parse and Load.
  enum { kOk = 0, kInflateFailed = 1, kSizeMismatch = 2, kValueBeforeRecord = 3 };
  static constexpr int kPackedHeaderSize = 128;

  CDataFileParser() = default;
  virtual ~CDataFileParser() = default;
  // The cursor points into the own list, so a parser is not copied.
  CDataFileParser(const CDataFileParser&) = delete;
  CDataFileParser& operator=(const CDataFileParser&) = delete;

  // Reads the file (a loose file or a pack member) and parses it; 1 when it cannot be opened (logged).
  int Load(const std::string& path);
  // Replaces the records with those of the bytes, text or packed. 0 success; 1 the packed data did not
  // inflate (or its length field is impossible); 2 the inflated size differs from the header's, or a
  // double-byte value came before any record; 3 another value came before any record.
  int Parse(const std::vector<unsigned char>& bytes);
  // The record under the cursor (then the cursor moves on); empty at the end.
  std::shared_ptr<CDataTag> GetNextTag();
  // Appends a record; the cursor stays where it is.
  void AddTag(std::shared_ptr<CDataTag> tag) { tags_.push_back(std::move(tag)); }
  // The text form of all records, packed on request (plain text when packing fails). Without records
  // `out` is left as it was. Always 0.
  int WriteToBuffer(std::vector<unsigned char>& out, bool compress) const;
  // Writes the file (nothing when there are no records: result 0). 0 written, 1 failure.
  int Save(const std::string& path, bool compress) const;

 private:
  int ParseText(const unsigned char* data, size_t size);

  std::list<std::shared_ptr<CDataTag>> tags_;
  std::list<std::shared_ptr<CDataTag>>::iterator cursor_ = tags_.end();
};

}  // namespace ZelSDK
