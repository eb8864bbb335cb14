// The adventure scene's resume sections: a scene saved, a new scene started from the file and saved
// again gives the same sections; what the sections leave out comes back empty; hostile resume files load
// with their defaults or finish the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../adv/AdvSceneFixture.h"
#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace zeltest;

namespace {

// The sections of resume bytes as lists of value texts, by order.
struct Section {
  // Value 0 tells records of the same name apart: layer records carry their layer number there.
  std::string name;
  // Whole values are kept, not just their text, so that a number 5 and a string "5" can still be
  // told apart by kind.
  std::vector<ZelSDK::CDataValue> values;
};

// Reads the records in file order until the parser has no more. The values are copied out, so the
// result outlives the parser. A parse error is recorded as a failure, but the function still
// returns what it could read.
std::vector<Section> Sections(const std::vector<unsigned char>& bytes) {
  ZelSDK::CDataFileParser file;
  EXPECT_EQ(file.Parse(bytes), 0);
  std::vector<Section> out;
  while (auto tag = file.GetNextTag()) {
    Section s{tag->GetName(), {}};
    for (int i = 0; i < tag->GetValueCount(); ++i) s.values.push_back(tag->GetValue(i));
    out.push_back(std::move(s));
  }
  return out;
}

// Returns the first record of that name or, with `first` at 0 or above, the first one whose value
// 0 reads as that number: `Find(saved, "layer", 4)` is layer 4. The pointer leads into the
// caller's vector, so keep that vector in a local for as long as the result is used. With `first`
// given, a record of that name without values makes `at(0)` throw.
const Section* Find(const std::vector<Section>& sections, const std::string& name, int first = -1) {
  for (const Section& s : sections)
    if (s.name == name && (first < 0 || std::atoi(s.values.at(0).GetText().c_str()) == first)) return &s;
  return nullptr;
}

// Equal sections in equal order; strings that read as floats equal within "%f" rounding.
void ExpectEqualSections(const std::vector<Section>& a, const std::vector<Section>& b) {
  // The fatal checks on sizes guard the indexing further down. They leave this helper only, so the
  // calling test runs on after a failure.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].name, b[i].name) << i;
    ASSERT_EQ(a[i].values.size(), b[i].values.size()) << a[i].name;
    for (size_t k = 0; k < a[i].values.size(); ++k) {
      const ZelSDK::CDataValue& x = a[i].values[k];
      const ZelSDK::CDataValue& y = b[i].values[k];
      EXPECT_EQ(x.GetKind(), y.GetKind()) << a[i].name << " value " << k;
      // Equal texts end the comparison here, names and captions included. What goes on to the
      // float check differs in text and must read as a number on both sides.
      if (x.GetText() == y.GetText()) continue;
      char* endX = nullptr;
      char* endY = nullptr;
      const double fx = std::strtod(x.GetText().c_str(), &endX);
      const double fy = std::strtod(y.GetText().c_str(), &endY);
      // Both texts must be numbers to their last character. The tolerance is 2e-6 up to a
      // magnitude of 1 and grows with the value above that: 300 allows 6e-4, so the last printed
      // decimal may differ after a load and a second save.
      EXPECT_TRUE(*endX == 0 && *endY == 0 && std::fabs(fx - fy) <= 2e-6 * std::max(1.0, std::fabs(fx)))
          << a[i].name << " value " << k << ": " << x.GetText() << " vs " << y.GetText();
    }
  }
}

// Adds saving and resuming to the scene fixture. A resume replaces `scene` with a new object, so
// pointers and references to layers taken before it are dead, and what a test wants to compare
// must be copied out first.
class AdvSaveTest : public AdvSceneTest {
 protected:
  std::vector<unsigned char> SaveBytes() {
    std::vector<unsigned char> bytes;
    EXPECT_EQ(scene->Save(bytes), 0);
    return bytes;
  }
  // A new scene started from these resume bytes (as the scene manager starts a saved slot).
  void Resume(const std::vector<unsigned char>& bytes) {
    // Building the string from both iterators keeps zero bytes, which a plain C string would cut
    // off.
    dir.Write("data/resume001.dat", std::string(bytes.begin(), bytes.end()));
    ResumeFromFile("data\\resume001.dat");
  }
  // The old scene goes before its owner is replaced, as it was started with a raw pointer to that
  // owner. The outcome of the load isn't returned: callers ask `Finished()`, which is true after a
  // file that could not be read.
  void ResumeFromFile(const std::string& path) {
    scene.reset();
    owner = std::make_unique<ZelSDK::IScene>();
    scene = std::make_unique<CSceneAdvImpl>();
    scene->Init(app.get(), owner.get(), CSceneAdvInput::FromResumeFile(path));
  }
  // Save, resume, save: the second save's sections equal the first's.
  std::vector<Section> RoundTrip() {
    // No frame runs between the load and the second save, so counters such as a move's elapsed
    // frames must match exactly. Afterwards `scene` is the resumed scene, and checks that follow a
    // call look at loaded state. The sections returned are those of the first save.
    const std::vector<unsigned char> first = SaveBytes();
    Resume(first);
    EXPECT_FALSE(Finished());
    const std::vector<Section> a = Sections(first), b = Sections(SaveBytes());
    ExpectEqualSections(a, b);
    return a;
  }
};

TEST_F(AdvSaveTest, TheSectionsComeInTheirOrder) {
  // Layer 7 is created before layer 3, so the ascending order checked below can't come from the
  // order of creation.
  Start("<Create 7 20 20 255 0 0 0>\n<Create 3 20 20 0 0 255 0>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  std::vector<std::string> names;
  for (const Section& s : Sections(SaveBytes())) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"scriptdata", "flagtable", "textwindow", "layer", "layer", "camera"}));
  const std::vector<Section> sections = Sections(SaveBytes());
  // Layers in ascending number; a colour layer's own values from value 50 on.
  EXPECT_EQ(sections[3].values[0].GetText(), "3");
  EXPECT_EQ(sections[4].values[0].GetText(), "7");
  // 55 values are the 50 that an empty layer has too, plus five of the colour kind. The size is
  // checked fatally because value 50 is read next; it is the 255 of `<Create 7 20 20 255 0 0 0>`.
  ASSERT_EQ(sections[4].values.size(), 55u);
  EXPECT_EQ(sections[4].values[50].GetText(), "255");
}

TEST_F(AdvSaveTest, EachReadingModeRoundTripsAndResumesInItsMode) {
  // The scripts leave something unfinished at the moment of saving where they can: a half shown
  // page, a scroll of 90 frames, a wait of 60.
  const struct {
    const char* script;
    int mode;
  } rows[] = {
      {"<Create 2 40 30 10 20 30 0>\n<Alpha 2 50 80>\nA long first page that takes its time.<PW>\n", 0},
      {"<Create 2 40 30 10 20 30 0>\n<Scroll 2 100 50 90>\n<Wait 60>\nB<PW>\n", 1},
      {"First line.<LW>Second line.<PW>\n", 2},
      {"<Create 2 40 30 10 20 30 0>\nA page.<PW>\n", 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.script);
    Start(r.script);
    ASSERT_TRUE(RunUntilMode(r.mode));
    // Mode 0 lasts only while the page is still appearing, so it gets two frames instead of five.
    // The check after it makes sure that the mode has not moved on before the save.
    Frames(r.mode == 0 ? 2 : 5);
    ASSERT_EQ(scene->m_mode, r.mode);
    // Copied before the round trip, since the scene they are read from is destroyed there.
    const int position = scene->Reader().GetPosition();
    const int tokens = scene->m_tokenCounter;
    RoundTrip();
    EXPECT_EQ(scene->m_mode, r.mode);
    EXPECT_EQ(scene->Reader().GetPosition(), position);
    EXPECT_EQ(scene->m_tokenCounter, tokens);
    // The resumed scene goes on to the script's end.
    for (int i = 0; i < 400 && !Finished(); ++i) Click();
    // The loop is bounded by 400 clicks, so a resumed scene that is stuck fails here instead of
    // hanging the test.
    EXPECT_TRUE(Finished());
  }
}

TEST_F(AdvSaveTest, ASceneSavedWithTheSystemMenuOpenResumesInTheModeItWasOpenedFrom) {
  Start("First line.<LW>Second line.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeLineWait));
  // The menu isn't really opened. Setting the two mode fields by hand gives the state that the
  // save has to deal with.
  scene->m_previousMode = scene->m_mode;
  scene->m_mode = CSceneAdvImpl::kModeSystemMenu;
  const std::vector<Section> saved = Sections(SaveBytes());
  // Value 2 of the script data is the mode. It holds the line wait from `m_previousMode`, not the
  // menu mode that the scene is in.
  EXPECT_EQ(saved[0].values[2].GetText(), "2");
  Resume(SaveBytes());
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeLineWait);
}

TEST_F(AdvSaveTest, ALayerHalfWayThroughAScrollFinishesItInTheFramesItHadLeft) {
  // The wait of 100 frames outlasts the scroll of 60, so the scene stays in wait mode both at the
  // save and when the scroll ends.
  Start("<Create 4 20 20 255 255 255 0>\n<Scroll 4 300 100 60>\n<Wait 100>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeWait));
  while (scene->FindLayer(4)->Param().x.elapsed < 30) Frame();
  ASSERT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
  const float half = scene->FindLayer(4)->Param().x.GetValue();
  RoundTrip();
  // Looked up again because the round trip has replaced the scene and its layers.
  CLayer* layer = scene->FindLayer(4);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->GetKind(), kLayerColor);
  // The position passes through decimal text, hence a tolerance here, while the frame counts below
  // are integers and must be equal.
  EXPECT_NEAR(layer->Param().x.GetValue(), half, 1e-3);
  EXPECT_EQ(layer->Param().x.elapsed, 30);
  EXPECT_EQ(layer->Param().x.duration, 60);
  // Elapsed starts at 30, so 29 frames bring it to 59 of 60, still short of the target. The single
  // frame after that reaches 60, where the end value must be hit. A load that restarted the scroll
  // would still be under way at this point.
  Frames(29);
  EXPECT_LT(scene->FindLayer(4)->Param().x.GetValue(), 300.0f);
  Frame();
  EXPECT_FLOAT_EQ(scene->FindLayer(4)->Param().x.GetValue(), 300.0f);
  EXPECT_FLOAT_EQ(scene->FindLayer(4)->Param().y.GetValue(), 100.0f);
}

TEST_F(AdvSaveTest, ALayerBeingErasedResumesEmptyAndKeepsItsParameters) {
  Start("<Create 4 20 20 255 255 255 0>\n<Alpha 4 60 0>\n<Erase 4 1 200>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  const std::vector<Section> saved = Sections(SaveBytes());
  const Section* layer = Find(saved, "layer", 4);
  ASSERT_NE(layer, nullptr);
  // Value 1 is the layer's kind, and 0 means empty. The layer record itself is still written,
  // because its parameters have to survive.
  EXPECT_EQ(layer->values[1].GetText(), "0");
  EXPECT_EQ(layer->values.size(), 50u);  // no kind values
  Resume(SaveBytes());
  ASSERT_NE(scene->FindLayer(4), nullptr);
  EXPECT_EQ(scene->FindLayer(4)->GetKind(), kLayerEmpty);
  // 60 percent of 255 is 153: the alpha set by the script comes back, without the fade of the
  // erase.
  EXPECT_EQ(scene->FindLayer(4)->Param().GetDrawParam().Alpha(), 153);
}

TEST_F(AdvSaveTest, FlagsNeverSetAreNotWrittenAndKeepTheirStartValues) {
  Start("<Calc 10 5>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  // Bytes outside ASCII must come back unchanged and still be of the string kind.
  scene->Flags().Set(11, ZelSDK::CDataValue(std::string("\x93\xfa\x96\x7b")));
  scene->Flags().Set(12, ZelSDK::CDataValue(std::string()));  // an empty string counts as never set
  const std::vector<Section> saved = RoundTrip();
  const Section* flags = Find(saved, "flagtable");
  ASSERT_NE(flags, nullptr);
  std::vector<std::string> numbers;
  // The table is a flat list of pairs, number then value, so a step of two collects the flag
  // numbers.
  for (size_t i = 0; i < flags->values.size(); i += 2) numbers.push_back(flags->values[i].GetText());
  EXPECT_NE(std::find(numbers.begin(), numbers.end(), "10"), numbers.end());
  EXPECT_NE(std::find(numbers.begin(), numbers.end(), "11"), numbers.end());
  EXPECT_EQ(std::find(numbers.begin(), numbers.end(), "12"), numbers.end());
  EXPECT_EQ(std::find(numbers.begin(), numbers.end(), "20"), numbers.end());
  EXPECT_EQ(scene->Flags().GetNumber(10), 5);
  EXPECT_EQ(scene->Flags().Get(11).GetText(), "\x93\xfa\x96\x7b");
  EXPECT_EQ(scene->Flags().Get(11).GetKind(), ZelSDK::CDataValue::kString);
  // Flag 20 is not in the file. In the new scene it reads as an empty string, not as the number 0.
  EXPECT_EQ(scene->Flags().Get(20).GetKind(), ZelSDK::CDataValue::kString);
  EXPECT_EQ(scene->Flags().Get(20).GetText(), "");
}

TEST_F(AdvSaveTest, TheCameraInEachModeRoundTrips) {
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    Start("<Camera 0 400 300 0 60>\nA page.<PW>\n");
    ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
    Frames(10);
    // Mode 0 sets neither, so its pass covers the plain move. The swing and the shake are laid
    // over the same unfinished move.
    if (mode == CAdvCamera::kSwing) scene->m_camera.SetSwing(6, 4, 0, 20);
    if (mode == CAdvCamera::kShake) scene->m_camera.SetShake(4, 4, 0, 2);
    const int elapsed = scene->m_camera.GetMove(0).elapsed;
    // The move must be caught part way. At 0 or 60 a load that lost the elapsed frames could go
    // unnoticed.
    ASSERT_GT(elapsed, 0);
    ASSERT_LT(elapsed, 60);
    const std::vector<Section> saved = RoundTrip();
    EXPECT_EQ(scene->m_camera.GetMode(), mode);
    EXPECT_EQ(Find(saved, "camera")->values[0].GetText(), std::to_string(mode));
    EXPECT_EQ(scene->m_camera.GetMove(0).elapsed, elapsed);
    EXPECT_FLOAT_EQ(scene->m_camera.GetMove(0).end, 400.0f);
  }
}

TEST_F(AdvSaveTest, TheVoiceNamesOfThePageAndTheWaitCounterComeBack) {
  Start("<Wait 100>\nA<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeWait));
  Frames(10);
  // Set by hand, so no voice has to play. The backslashes check that quoted text keeps them.
  scene->m_voiceNames = {"voice\\a001", "voice\\b002"};
  const int wait = scene->m_waitCounter;
  RoundTrip();
  EXPECT_EQ(scene->m_waitCounter, wait);
  EXPECT_EQ(scene->m_voiceNames, (std::vector<std::string>{"voice\\a001", "voice\\b002"}));
}

TEST_F(AdvSaveTest, TheSceneInterfaceLoadsOneSection) {
  // A section can be loaded into a running scene on its own, outside a resume file.
  Start("A page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  ZelSDK::CDataTag tag;
  tag.SetName("flagtable");
  tag.AddNumber(42);
  tag.AddNumber(7);
  EXPECT_EQ(scene->LoadSection(tag), 0);
  EXPECT_EQ(scene->Flags().GetNumber(42), 7);
  // An unknown name is no error, which lets a file with unknown sections load.
  tag.SetName("unknown");
  EXPECT_EQ(scene->LoadSection(tag), 0);
}

// ---------------------------------------------------------------------------------------------------------
// The first edition's resume form.

class AdvSaveFirstEditionTest : public AdvSaveTest {
 protected:
  // Being a member, it is made before `SetUp` and destroyed after `TearDown`, so starting, saving
  // and resuming run in the first edition unless a test opens another scope inside.
  ZelSDK::ScopedEdition edition_{ZelSDK::EditionId::First};
};

TEST_F(AdvSaveFirstEditionTest, PlacesAreTruncatedAndFractionsKeptAsThousandths) {
  Start("<Create 3 20 20 255 0 0 0>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  CLayer& layer = *scene->FindLayer(3);
  // A duration of 0 puts the move and the scale at their end values at once. The rotation takes 40
  // frames and the camera 60, so both are still running after the three frames below.
  layer.Param().MoveTo(10.75f, -20.5f, 0);
  layer.Param().ScaleTo(1.2345f, 0.5f, 0);
  layer.Param().RotateTo(0.0f, 0.25f, 1.0f, 0.7505f, 40);
  scene->m_camera.MoveTo(400.9f, -300.9f, 0, 60);
  Frames(3);
  const std::vector<Section> saved = Sections(SaveBytes());
  std::vector<std::string> names;
  for (const Section& sec : saved) names.push_back(sec.name);
  EXPECT_EQ(names, (std::vector<std::string>{"scriptdata", "flagtable", "textwindow", "layer", "camera"}));
  // Script data: indexes 0 to 14, the Yugami floats as integers; no Wave values, no voice names.
  ASSERT_EQ(saved[0].values.size(), 15u);
  for (int i : {8, 9, 10}) EXPECT_EQ(saved[0].values[size_t(i)].GetKind(), ZelSDK::CDataValue::kNumber) << i;
  const std::vector<ZelSDK::CDataValue>& v = Find(saved, "layer", 3)->values;
  // After the layer's number and kind, a moving value takes four places: start, end, duration,
  // elapsed. So x ends at index 3, y at 7, the scales at 11 and 15. The axis is at 18 to 20, and
  // the angle has its end at 22 and elapsed at 24. Cutting goes towards zero: -20.5 gives -20, not
  // -21, and 1.2345 becomes 1234 thousandths.
  const struct {
    int index;
    const char* text;
  } rows[] = {{3, "10"},  {7, "-20"},   {11, "1234"}, {15, "500"},
              {18, "0"},  {19, "250"},  {20, "1000"}, {22, "750"}, {24, "3"}};
  for (const auto& r : rows) {
    EXPECT_EQ(v.at(size_t(r.index)).GetText(), r.text) << r.index;
    EXPECT_EQ(v.at(size_t(r.index)).GetKind(), ZelSDK::CDataValue::kNumber) << r.index;
  }
  // Value 0 is the mode, followed by groups of four for the moves, so the ends of the first two
  // are at 2 and 6.
  const std::vector<ZelSDK::CDataValue>& camera = Find(saved, "camera")->values;
  EXPECT_EQ(camera.at(2).GetText(), "400");
  EXPECT_EQ(camera.at(6).GetText(), "-300");

  Resume(SaveBytes());
  ASSERT_FALSE(Finished());
  // The reference `layer` belonged to the scene that was just replaced, so the layer is fetched
  // anew.
  const CLayerParam& p = scene->FindLayer(3)->Param();
  EXPECT_FLOAT_EQ(p.x.GetValue(), 10.0f);
  EXPECT_FLOAT_EQ(p.y.GetValue(), -20.0f);
  // 1234 thousandths load as 1.234; the last 0.0005 is lost in the save. In the same way the angle
  // 0.7505 returns as 0.75.
  EXPECT_FLOAT_EQ(p.scaleX.GetValue(), 1.234f);
  EXPECT_FLOAT_EQ(p.scaleY.GetValue(), 0.5f);
  EXPECT_FLOAT_EQ(p.rotateAxisY, 0.25f);
  EXPECT_FLOAT_EQ(p.rotateAngle.end, 0.75f);
  EXPECT_EQ(p.rotateAngle.elapsed, 3);
  EXPECT_FLOAT_EQ(scene->m_camera.GetMove(0).end, 400.0f);
  EXPECT_FLOAT_EQ(scene->m_camera.GetMove(1).end, -300.0f);
  EXPECT_EQ(scene->m_camera.GetMove(0).elapsed, 3);
  // The second edition's form of the same layer keeps the fractions.
  ZelSDK::ScopedEdition second(ZelSDK::EditionId::Second);
  scene->FindLayer(3)->Param().MoveTo(10.75f, 0, 0);
  Resume(SaveBytes());
  EXPECT_FLOAT_EQ(scene->FindLayer(3)->Param().x.GetValue(), 10.75f);
}

TEST_F(AdvSaveFirstEditionTest, AShakeResumesWithItsAmplitudesAndInterval) {
  Start("<Camera 0 400 300 0 60>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  scene->m_camera.SetShake(4, 5, 6, 3);
  const int elapsed = scene->m_camera.GetMove(0).elapsed;
  Frames(5);
  EXPECT_EQ(scene->m_camera.GetMove(0).elapsed, elapsed);  // held while shaking
  const std::vector<Section> saved = Sections(SaveBytes());
  const std::vector<ZelSDK::CDataValue>& camera = Find(saved, "camera")->values;
  // One mode, three moves of four values and four shake values make 17. The shake values start at
  // index 13: three amplitudes, then the interval.
  ASSERT_EQ(camera.size(), 17u);
  EXPECT_EQ(camera[0].GetText(), "2");
  EXPECT_EQ(camera[13].GetText(), "4");
  EXPECT_EQ(camera[14].GetText(), "5");
  EXPECT_EQ(camera[15].GetText(), "6");
  EXPECT_EQ(camera[16].GetText(), "3");
  Resume(SaveBytes());
  EXPECT_EQ(scene->m_camera.GetMode(), CAdvCamera::kShake);
  EXPECT_EQ(scene->m_camera.GetShakeInterval(), 3);
  EXPECT_EQ(scene->m_camera.GetMove(0).elapsed, elapsed);
  // Saving the camera alone into a tag shows the loaded amplitudes without writing another whole
  // file.
  ZelSDK::CDataTag again;
  scene->m_camera.Save(again);
  for (int i = 13; i < 17; ++i) EXPECT_EQ(again.GetValue(i).GetText(), camera[size_t(i)].GetText()) << i;
  // This ends a shake as well. The held move then carries on from where it stood, so two frames
  // add exactly two.
  scene->m_camera.StopSwing();
  Frames(2);
  EXPECT_EQ(scene->m_camera.GetMove(0).elapsed, elapsed + 2);
}

TEST_F(AdvSaveFirstEditionTest, ALayerBeingErasedIsSavedAsItIsAndResumesWhole) {
  Start("<Create 4 20 20 255 255 255 0>\n<Alpha 4 60 0>\n<Erase 4 1 200>\nA page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  const std::vector<Section> saved = Sections(SaveBytes());
  const Section* layer = Find(saved, "layer", 4);
  ASSERT_NE(layer, nullptr);
  // Unlike in the second edition, the kind and its own values stay in the file, so the layer is
  // drawn again after a resume. Its alpha is the script's 60 percent, not a faded one.
  EXPECT_EQ(layer->values[1].GetText(), std::to_string(kLayerColor));
  EXPECT_GT(layer->values.size(), 50u);
  Resume(SaveBytes());
  ASSERT_NE(scene->FindLayer(4), nullptr);
  EXPECT_EQ(scene->FindLayer(4)->GetKind(), kLayerColor);
  EXPECT_EQ(scene->FindLayer(4)->Param().GetDrawParam().Alpha(), 153);
}

TEST_F(AdvSaveFirstEditionTest, AChoiceOpenWhenSavedIsShownAgain) {
  Start("Before.<MenuStart><MenuAdd 20 go><MenuAdd 150 stay><MenuEnd><LW>After.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeChoice));
  // The equality check in here covers the `selectmenu` section as well, and the checks after it
  // look at the loaded menu.
  const std::vector<Section> saved = RoundTrip();
  ASSERT_NE(Find(saved, "selectmenu"), nullptr);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeChoice);
  ASSERT_EQ(scene->SelectMenu().Items().size(), 2u);
  EXPECT_EQ(scene->SelectMenu().Items()[1].caption, "stay");
  // Under the system menu the choice is saved too.
  scene->m_previousMode = scene->m_mode;
  scene->m_mode = CSceneAdvImpl::kModeSystemMenu;
  Resume(SaveBytes());
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeChoice);
}

// ---------------------------------------------------------------------------------------------------------
// Hostile resume files.

// A resume file in text form of a valid scene, with one section's values replaced.
std::string ResumeText(const std::string& scriptData, const std::string& rest = "") {
  // A `#` word opens a record; bare values are numbers and quoted ones strings. `rest` goes in
  // ahead of the camera, so a `flagtable` or `textwindow` in it comes after the valid one.
  return "#scriptdata " + scriptData +
         "\n#flagtable 10 5\n"
         "#textwindow 100 400 1 \"A\" \"\" 0 320 430 \"\" 1 0 0 1 \"font\" 12 24 0 0 0\n" +
         rest + "#camera 0 \"320.000000\" \"320.000000\" 0 0 \"240.000000\" \"240.000000\" 0 0 \"0.0\" \"0.0\" 0 0\n";
}
// Value 0 names script 201, which the test must write first. Then come the position and the mode;
// value 5 is the wait counter and value 6 the screen mode.
const char* const kScriptData = "201 0 3 1 0 0 0 0 \"0\" \"0\" \"0\" 127 0 320 240 \"0\" 255 255 0 0";

TEST_F(AdvSaveTest, HostileResumeFilesLoadWithTheirDefaults) {
  dir.Write("script/script201.txt", "A page.<PW>\nB page.<PW>\n");
  const std::string layer = "#layer 5 3 \"10\" \"10\" 0 0 \"10\" \"10\" 0 0 \"1\" \"1\" 0 0 \"1\" \"1\" 0 0 \"0\" \"0\" \"1\" "
                            "\"0\" \"0\" 0 0 255 255 0 0 0 20 0 1 1 0 255 255 0 0 255 255 0 0 255 255 0 0 0 0 0 ";
  // Single bad values fall back while the rest of the file counts: a position of 99999 or -4
  // becomes 0, mode 9 becomes 0, music row 9999 becomes -1. Among the flag pairs, 500, -1 and
  // 2147483647 are passed over, and 499 behind them is still set to 4. Rows with an empty check
  // ask only that the scene loads, runs and saves.
  const struct {
    const char* name;
    std::string text;
    std::function<void(CSceneAdvImpl&)> check;
  } rows[] = {
      {"position past the text", ResumeText("201 99999 3 1 0 0 0"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.Reader().GetPosition(), 0); }},
      {"negative position", ResumeText("201 -4 3 1 0 0 0"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.Reader().GetPosition(), 0); }},
      {"mode", ResumeText("201 0 9 1 0 0 0"), [](CSceneAdvImpl& s) { EXPECT_EQ(s.m_mode, 0); }},
      {"system menu mode", ResumeText("201 0 5 1 0 0 0"), [](CSceneAdvImpl& s) { EXPECT_EQ(s.m_mode, 0); }},
      {"screen mode", ResumeText("201 0 3 1 0 0 17"), [](CSceneAdvImpl& s) { EXPECT_EQ(s.m_screen.GetMode(), 0); }},
      {"negative wait", ResumeText("201 0 1 1 0 -2147483648 0"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.m_waitCounter, 0); }},
      {"flag numbers", ResumeText(kScriptData, "#flagtable 500 1 -1 2 2147483647 3 499 4\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.Flags().GetNumber(499), 4); }},
      {"odd flag pair", ResumeText(kScriptData, "#flagtable 30 1 31\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.Flags().GetNumber(30), 1); }},
      {"layer kind", ResumeText(kScriptData, "#layer 5 12\n#layer 6 -3 \"x\"\n"),
       [](CSceneAdvImpl& s) {
         // A kind out of range, 12 or -3, still makes the layer but leaves it empty. A fatal check
         // in here ends this lambda only.
         ASSERT_NE(s.FindLayer(5), nullptr);
         EXPECT_EQ(s.FindLayer(5)->GetKind(), kLayerEmpty);
         EXPECT_EQ(s.FindLayer(6)->GetKind(), kLayerEmpty);
       }},
      {"snapshot kind", ResumeText(kScriptData, layer.substr(0, 10) + "4" + layer.substr(11) + "\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.FindLayer(5)->GetKind(), kLayerEmpty); }},
      {"non-finite floats", ResumeText(kScriptData, "#layer 5 3 \"nan\" \"inf\" 10 5 \"-inf\" \"1e999\" 0 0 \"abc\"\n"),
       [](CSceneAdvImpl& s) {
         // "nan" and the infinities load as 0, and so do "1e999", which is too large for a double,
         // and "abc", which is no number. A non-finite value would otherwise spread through the
         // sums of a move.
         EXPECT_FLOAT_EQ(s.FindLayer(5)->Param().x.start, 0.0f);
         EXPECT_FLOAT_EQ(s.FindLayer(5)->Param().x.end, 0.0f);
         EXPECT_FLOAT_EQ(s.FindLayer(5)->Param().y.end, 0.0f);
         EXPECT_FLOAT_EQ(s.FindLayer(5)->Param().scaleX.start, 0.0f);
       }},
      {"elapsed past duration", ResumeText(kScriptData, "#layer 5 3 \"0\" \"10\" 10 2147483647\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.FindLayer(5)->Param().x.elapsed, 10); }},
      {"huge offsets and ages", ResumeText(kScriptData, layer + "\n#layer 7 0 " + std::string(27, '0') + "\n"),
       [](CSceneAdvImpl& s) { EXPECT_NE(s.FindLayer(7), nullptr); }},
      {"text window run count", ResumeText(kScriptData, "#textwindow 0 0 100000 \"A\" \"\" 0\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.TextWindow().GetBacklogTexts().size(), 1u); }},
      {"text window reveal", ResumeText(kScriptData, "#textwindow 0 0 1 \"AB\" \"r\" 2147483647 320 430 \"\" -5 "
                                                     "2147483647 -2147483648 1 \"f\" 100000 -1\n"),
       [](CSceneAdvImpl&) {}},
      {"camera mode", ResumeText(kScriptData, "#camera 7 \"nan\" \"0\" 5 99\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.m_camera.GetMode(), CAdvCamera::kStill); }},
      {"music row", ResumeText(kScriptData, "#playbgm 9999 50\n"), [](CSceneAdvImpl& s) { EXPECT_EQ(s.m_musicRow, -1); }},
      {"quoted texts", ResumeText(kScriptData,
                                  "#textwindow 0 0 1 \"\x81\" \"\x81\" 0 320 430 \"\x82\" 0 0 0 1 \"\x83\" 12 24\n"
                                  "#flagtable 40 \"\x81\"\n"),
       [](CSceneAdvImpl& s) { EXPECT_EQ(s.Flags().Get(40).GetText(), "\x81"); }},
      {"unknown sections", ResumeText(kScriptData, "#nothing 1 2 3\n#layer\n"), [](CSceneAdvImpl&) {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CapturedLog log;
    dir.Write("data/hostile.dat", r.text);
    ResumeFromFile("data\\hostile.dat");
    // Bad values alone must not end the scene; that is kept for files that can't be read at all.
    EXPECT_FALSE(Finished());
    r.check(*scene);
    // The scene plays on, saves and draws nothing out of place.
    Frames(3);
    // The script has two short pages, so a few clicks may already finish the scene. The save after
    // the loop must succeed in either case.
    for (int i = 0; i < 5 && !Finished(); ++i) Click();
    SaveBytes();
  }
}

TEST_F(AdvSaveTest, AResumeFileThatCannotBeReadFinishesTheScene) {
  Start("A page.<PW>\n");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  std::vector<unsigned char> packed = SaveBytes();
  // The truncated row takes the first 140 bytes, so the save must be longer: otherwise the range
  // would run past the end or cut nothing off.
  ASSERT_GT(packed.size(), 140u);
  // In the last row the numbers stand before any `#` record and belong to none. That rejects the
  // whole file, although a proper record follows.
  const struct {
    const char* name;
    std::string bytes;
    bool write;
  } rows[] = {
      {"missing", "", false},
      {"truncated", std::string(packed.begin(), packed.begin() + 140), true},
      {"value before any record", "12 34\n#scriptdata 1\n", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Made anew for each row, so the message found below comes from this row's load.
    CapturedLog log;
    std::remove("data/bad.dat");
    if (r.write) dir.Write("data/bad.dat", r.bytes);
    ResumeFromFile("data\\bad.dat");
    // True straight after the start, before any frame has run.
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(log.HasPrefix("再開データを読めません"));
    // Its windows are there: the frame before the next scene draws and saves as usual.
    std::shared_ptr<CSceneOutputBase> out;
    scene->MakeOutput(out);
    ASSERT_NE(std::dynamic_pointer_cast<CSceneAdvOutput>(out), nullptr);
  }
}

TEST(AdvSaveStrings, AStringEndingInALoneLeadByteLosesThatByteWhenWritten) {
  const struct {
    // `written` includes the quotes that the text form puts around a string.
    std::string text, written;
  } rows[] = {
      {"ab\x81", "\"ab\""},
      {"\x81\x81", "\"\x81\x81\""},           // a whole double-byte character
      {"\x81\x81\x81", "\"\x81\x81\""},       // then a lone lead byte
      {"a\"", "\"a\x81\x68\""},               // a quote becomes the full-width one
      {"\x81\"", "\"\x81\x81\x68\""},         // the lead byte pairs with the full-width quote's first byte
      {"", "\"\""},
  };
  // Bytes pair up from the left, so it is the pairing and not the last byte's value that decides.
  // In the second row the final 0x81 completes a character and stays; in the third it is left over
  // and goes. Kept, a lone lead byte would stand right before the closing quote, where a
  // double-byte reader could take the two as one character.
  for (const auto& r : rows) EXPECT_EQ(ZelSDK::CDataValue(r.text).ToText(), r.written) << r.text;
}

}  // namespace
