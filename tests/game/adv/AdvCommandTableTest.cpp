/*
 * Checks the script command table and the scene table under both editions. The parameterised test
 * reads the raw rows first, then builds the lookup map and compares its answers with the expected
 * codes of the edition. Both tables depend on the current edition, so a ScopedEdition is set
 * before either is fetched.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelAdvCommandTable.h"
#include "scene/adv/ZelSceneAdv.h"
#include "shell/ZelSceneManager.h"

using namespace ZelGame;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

struct EditionCase {
  EditionId edition;
  int count;
  // Codes of a few tags in the edition; 0: not in its table.
  int lw, nw, loadBG, wait, font, memoryFlag, threadWait, layerEffect;
};

class CommandTable : public testing::TestWithParam<EditionCase> {};

TEST_P(CommandTable, HasEveryTagOnceWithItsCodeMatchedWithoutCase) {
  const EditionCase& c = GetParam();
  ScopedEdition edition(c.edition);
  int count = 0;
  const AdvCommandRow* rows = AdvCommandRows(count);
  // Stops on a mismatch; past this point the count is not zero, so the set of codes has a first
  // and a last element to read.
  ASSERT_EQ(count, c.count);
  std::set<int> codes;
  std::set<std::string> tags;
  for (int i = 0; i < count; ++i) {
    codes.insert(rows[i].code);
    tags.insert(rows[i].tag);
    EXPECT_NE(rows[i].handler, nullptr) << rows[i].tag;
  }
  // Distinct codes with lowest 1 and highest count leave no gaps: 78 different codes between 1 and
  // 78 use each number once.
  EXPECT_EQ(static_cast<int>(codes.size()), count);
  EXPECT_EQ(*codes.begin(), 1);
  EXPECT_EQ(*codes.rbegin(), count);
  EXPECT_EQ(static_cast<int>(tags.size()), count);

  CAdvCommandMap map;
  map.Build();
  EXPECT_EQ(map.LookupCommandCode("<LW>"), c.lw);
  EXPECT_EQ(map.LookupCommandCode("<lw>"), c.lw);
  EXPECT_EQ(map.LookupCommandCode("<NW>"), c.nw);
  EXPECT_EQ(map.LookupCommandCode("<loadbg>"), c.loadBG);
  EXPECT_EQ(map.LookupCommandCode("<WAIT>"), c.wait);
  EXPECT_EQ(map.LookupCommandCode("<Font>"), c.font);
  EXPECT_EQ(map.LookupCommandCode("<MemoryFlag>"), c.memoryFlag);
  EXPECT_EQ(map.LookupCommandCode("<ThreadWait>"), c.threadWait);
  EXPECT_EQ(map.LookupCommandCode("<LayerEffect>"), c.layerEffect);
  EXPECT_EQ(map.LookupCommandCode("<Nothing>"), 0);
  // The angle brackets are part of the tag, so the bare name is not found.
  EXPECT_EQ(map.LookupCommandCode("LW"), 0);
  // "<Load>" runs the background handler.
  EXPECT_EQ(map.Row(map.LookupCommandCode("<Load>"))->handler, &CAdvCommands::LoadBG);
  // Code 0 is the answer for an unknown tag and has no row.
  EXPECT_EQ(map.Row(0), nullptr);
  // "<Font>" is stored before "<Wait>".
  int fontAt = -1, waitAt = -1;
  for (int i = 0; i < count; ++i) {
    if (std::string(rows[i].tag) == "<Font>") fontAt = i;
    if (std::string(rows[i].tag) == "<Wait>") waitAt = i;
  }
  // Also fails when both tags are absent, since -1 + 1 is not -1.
  EXPECT_EQ(fontAt + 1, waitAt);
}

INSTANTIATE_TEST_SUITE_P(Editions, CommandTable,
                         testing::Values(EditionCase{EditionId::Second, 78, 3, 5, 8, 70, 71, 73, 78, 0},
                                         EditionCase{EditionId::First, 73, 3, 0, 7, 67, 68, 0, 73, 42}));

TEST(AdventureScene, BothEditionsMakeItForSceneOne) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    const SceneTable& table = SceneTableOfEdition();
    // Scene ids start at 1 while the array starts at 0, hence the - 1.
    ASSERT_NE(table.classes[table.adventureId - 1].make, nullptr);
    auto scene = table.classes[table.adventureId - 1].make();
    EXPECT_NE(dynamic_cast<CSceneAdv*>(scene.get()), nullptr);
  }
}

}  // namespace
