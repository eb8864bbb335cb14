/*
 * Turns the text of a LightWave scene into linked item lists in two passes. The splitter first
 * cuts the text into records and nests the lines of each brace block under the record that opened
 * it; Load then walks the top-level records in order. A record that adds an item makes it current,
 * and later records go to its envelope, its parent link or its line handler, so record order
 * decides which item they describe. New items start in the root list and leave it once a
 * ParentItem record links them to a parent.
 */
#include "Graphic/Model/ZelSceneRenderFileLW.h"

#include <cstdlib>
#include <cstring>

#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Model/ZelEnvelopeParser.h"
#include "Graphic/Model/ZelSceneItemLW.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\Model\\ZelSceneRenderFileLW";
const char kMagic[] = "LWSC\r\n3";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads scene lines from a text that ends with a null byte; a null byte ends every level.
class CSceneLineSplitter {
 public:
  // Only a reference is kept, so the text must outlive the splitter.
  explicit CSceneLineSplitter(const std::string& text) : m_text(text) {}

  // A "}" line ends the current level by returning to the caller. At depth 0 there is no caller
  // level left, so it ends the whole split.
  void Parse(std::vector<SCENELINE>& out, int depth) {
    std::string line;
    while (NextLine(line)) {
      size_t i = 0;
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i >= line.size()) continue;
      if (line[i] == '{') {
        SCENELINE block;
        // The increment steps over the brace and Word skips the blanks after it: "{ Envelope"
        // gives the keyword "Envelope" and leaves rest empty.
        block.keyword = Word(line, ++i);
        // Bounds the recursion, so a file cannot exhaust the stack by nesting. With a limit of 64,
        // the 65th nested block is dropped with all it contains.
        if (depth + 1 > CSceneRenderFileLW::kMaxDepth) {
          tooDeep = true;
          SkipBlock();
          continue;
        }
        Parse(block.children, depth + 1);
        out.push_back(std::move(block));
        continue;
      }
      SCENELINE record;
      record.keyword = Word(line, i);
      if (record.keyword == "}") return;
      while (i < line.size() && IsBlank(line[i])) ++i;
      record.rest = line.substr(i);
      out.push_back(std::move(record));
    }
  }

  bool tooDeep = false;

 private:
  // The next line (CR, LF or CR LF ends it; a Shift-JIS lead byte takes its next byte); false at the
  // null byte.
  bool NextLine(std::string& line) {
    line.clear();
    if (m_stop) return false;
    while (m_pos < m_text.size()) {
      const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
      // The stop flag makes the null byte final: text before it still comes back as a last line,
      // and each later call returns false.
      if (c == 0) {
        m_stop = true;
        return !line.empty();
      }
      ++m_pos;
      if (c == '\r' || c == '\n') {
        if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
        return true;
      }
      line += static_cast<char>(c);
      // The second byte of a pair is taken without a line-end test, but a null there is left for
      // the next turn, so the end is still seen.
      if (IsLeadByteSJIS(c) && m_pos < m_text.size() && m_text[m_pos] != 0) line += m_text[m_pos++];
    }
    m_stop = true;
    return !line.empty();
  }

  // Skips the lines of a block that is nested too deep, and of the blocks inside it.
  void SkipBlock() {
    std::string line;
    // Starts at 1 for the block whose opening line was already read. Counting braces instead of
    // recursing keeps the stack flat at any depth.
    size_t open = 1;
    while (open > 0 && NextLine(line)) {
      size_t i = 0;
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i >= line.size()) continue;
      if (line[i] == '{') {
        ++open;
      } else if (Word(line, i) == "}") {
        --open;
      }
    }
  }

  static std::string Word(const std::string& s, size_t& i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) i += IsLeadByteSJIS(static_cast<unsigned char>(s[i])) ? 2 : 1;
    // The two-byte step can pass the end when the line stops on a lone lead byte; the clamp keeps
    // the callers' later indexing in range.
    if (i > s.size()) i = s.size();
    return s.substr(start, i - start);
  }

  const std::string& m_text;
  size_t m_pos = 0;
  bool m_stop = false;
};

// A hexadecimal item id: the top four bits its kind, bits 16 to 27 a bone index, the low 16 bits the index.
uint32_t ParseItemId(const std::string& text) {
  // The first character other than 0-9 or A-F ends the number, so trailing text is harmless and
  // empty text gives 0. Past eight digits the earliest ones are shifted out.
  uint32_t id = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      id = id << 4 | uint32_t(c - '0');
    else if (c >= 'A' && c <= 'F')
      id = id << 4 | uint32_t(c - 'A' + 10);
    else
      break;
  }
  return id;
}

// Logs each kind of damage once per file.
class CSceneLog {
 public:
  enum Kind { kNoItem, kBadChannel, kTooDeep, kOwnParent, kSecondParent, kChannelCount, kKinds };
  void Report(Kind kind, int line, const char* format, const char* detail = "") {
    if (m_logged[kind]) return;
    m_logged[kind] = true;
    WarningLog(SourceLocation(kSource, unsigned(line)), 0, format, detail);
  }

 private:
  bool m_logged[kKinds] = {};
};

int Number(const std::string& s) {
  const long v = std::strtol(s.c_str(), nullptr, 10);
  // Where long is wider than int, the clamp keeps the conversion from changing the value's sign.
  // Text without leading digits gives 0.
  return v < -0x7FFFFFFFL ? -0x7FFFFFFF : v > 0x7FFFFFFFL ? 0x7FFFFFFF : int(v);
}

}  // namespace

std::vector<SCENELINE> CSceneRenderFileLW::SplitSceneLines(const std::string& text, bool* tooDeep) {
  std::vector<SCENELINE> records;
  CSceneLineSplitter splitter(text);
  splitter.Parse(records, 0);
  if (tooDeep) *tooDeep = splitter.tooDeep;
  return records;
}

int CSceneRenderFileLW::Probe(const std::vector<uint8_t>& bytes) {
  const size_t n = sizeof(kMagic) - 1;
  if (bytes.size() >= n && std::memcmp(bytes.data(), kMagic, n) == 0) return 0;
  return bytes.size() < n ? 1 : 2;
}

int CSceneRenderFileLW::Load(const std::vector<uint8_t>& bytes) {
  // The lists are emptied first, so a second Load replaces the items of the first instead of
  // adding to them.
  m_root.clear();
  m_models.clear();
  m_cameras.clear();
  m_lights.clear();
  m_nulls.clear();
  std::string text(bytes.begin(), bytes.end());
  // The line end closes an unfinished last line, and the null byte gives the splitter its end
  // mark.
  text += "\r\n";
  text += '\0';
  CSceneLog log;
  bool tooDeep = false;
  const std::vector<SCENELINE> records = SplitSceneLines(text, &tooDeep);
  if (tooDeep) log.Report(CSceneLog::kTooDeep, __LINE__, "シーンのブロックの入れ子が深すぎるため読み飛ばしました%s");

  std::shared_ptr<CSceneItem> current;
  ISceneItemLineHandler* handler = nullptr;
  std::shared_ptr<CEnvelopeParser> envelope;
  int channel = 0;
  // Ids of kind 4 count models and null objects together. After a model, a null object and a
  // model, the last has index 2 here but index 1 in m_models.
  SceneItemList objects;               // models and null objects in file order
  // Grows in step with objects, so one index serves both lists.
  std::vector<SceneItemList> boneLists;  // the bones of each of them

  // Makes a new item the target of the records that follow. The handler is a raw pointer to the
  // same object that current owns, so the two must change together.
  auto begin = [&](auto item, SceneItemList* typed, bool isObject) {
    envelope = std::make_shared<CEnvelopeParser>();
    item->SetEnvelope(envelope);
    handler = item.get();
    current = item;
    if (typed) typed->push_back(item);
    if (isObject) {
      objects.push_back(item);
      boneLists.emplace_back();
    }
    m_root.push_back(item);
  };

  for (const SCENELINE& r : records) {
    const std::string& k = r.keyword;
    if (k == "FramesPerSecond") {
      m_framesPerSecond = std::strtof(r.rest.c_str(), nullptr);
    } else if (k == "NumChannels" || k == "Channel" || k == "Envelope") {
      if (!envelope) {
        log.Report(CSceneLog::kNoItem, __LINE__, "シーンの最初のアイテムより前の %s を無視しました", k.c_str());
      } else if (k == "NumChannels") {
        const int n = Number(r.rest);
        // Bounds the count that a file can ask for: 256 is accepted, while 257 or a negative count
        // leaves the envelope as it was.
        if (n >= 0 && n <= 256)
          envelope->SetChannelCount(n);
        else
          log.Report(CSceneLog::kChannelCount, __LINE__, "エンベロープのチャンネル数 %s を無視しました", r.rest.c_str());
      } else if (k == "Channel") {
        // The number stays in force for the Envelope blocks that follow until another Channel
        // record changes it.
        channel = Number(r.rest);
      } else if (envelope->ParseEnvelope(channel, r) != 0) {
        log.Report(CSceneLog::kBadChannel, __LINE__, "エンベロープにないチャンネルのブロックを無視しました%s");
      }
    } else if (k == "LoadObjectLayer") {
      begin(std::make_shared<CSceneItemModelLW>(), &m_models, true);
      // The opening record itself also goes to the new item, which needs the text in its rest.
      handler->HandleLine(r);
    } else if (k == "AddLight") {
      begin(std::make_shared<CSceneItemLightLW>(), &m_lights, false);
    } else if (k == "AddCamera") {
      begin(std::make_shared<CSceneItemCameraLW>(), &m_cameras, false);
    } else if (k == "AddBone") {
      begin(std::make_shared<CSceneItemBoneLW>(), nullptr, false);
    } else if (k == "AddNullObject") {
      begin(std::make_shared<CSceneItemNullLW>(), &m_nulls, true);
      handler->HandleLine(r);
    } else if (k == "ParentItem") {
      if (!current) continue;
      if (current->GetParent()) {
        log.Report(CSceneLog::kSecondParent, __LINE__, "二つ目の ParentItem を無視しました%s");
        continue;
      }
      const uint32_t id = ParseItemId(r.rest);
      // For example, 40020001 splits into kind 4, bone 2 and index 1: the third bone listed for
      // the second object.
      const uint32_t kind = id >> 28, index = id & 0xFFFF, bone = (id >> 16) & 0xFFF;
      std::shared_ptr<CSceneItem> parent;
      if (kind == 2 && index < m_lights.size()) {
        parent = m_lights[index];
      } else if (kind == 3 && index < m_cameras.size()) {
        parent = m_cameras[index];
      } else if (kind == 4 && index < objects.size()) {
        SceneItemList& bones = boneLists[index];
        // The item joins the bone list before the lookup, so an index can hit the item itself; the
        // loop test below then rejects the link.
        bones.push_back(current);
        if (bone < bones.size()) parent = bones[bone];
      } else if (kind == 1 && index < objects.size()) {
        // A bone attached directly to its object is listed too, so that later ids of kind 4 can
        // refer to it by number.
        if (current->GetType() == CSceneItem::kBone) boneLists[index].push_back(current);
        parent = objects[index];
      }
      // Just the items read so far can be found. With no match the item stays in the root list.
      if (!parent) continue;
      // An item never becomes its own parent or the parent of one of its ancestors.
      bool loop = false;
      // Climbs from the proposed parent to its root. The climb ends because every link made
      // earlier passed this same test.
      for (CSceneItem* p = parent.get(); p && !loop; p = p->GetParent()) loop = p == current.get();
      if (loop) {
        log.Report(CSceneLog::kOwnParent, __LINE__, "アイテム自身やその子を親にする ParentItem を無視しました%s");
        continue;
      }
      parent->AddChild(current);
      current->SetParent(parent.get());
      // The current item was the last one added to the root list, so searching from the back finds
      // it at once.
      for (size_t i = m_root.size(); i-- > 0;)
        if (m_root[i] == current) {
          m_root.erase(m_root.begin() + ptrdiff_t(i));
          break;
        }
    } else if (handler) {
      // Takes every keyword not handled above, blocks included; before the first item there is no
      // handler and such records are dropped.
      handler->HandleLine(r);
    }
  }
  return 0;
}

}  // namespace ZelSDK
