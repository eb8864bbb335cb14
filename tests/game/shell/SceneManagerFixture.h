/*
 * The doubles share one trace that belongs to the fixture: scenes append their draws and
 * thumbnails, the render target appends "capture", so a test can compare the order of both in one
 * list. The fixture registers its render target and factory before it starts the manager, so even
 * the first scene comes from that factory. A test then finishes a scene or sets its request, and
 * the manager reacts at the next Update.
 */
#pragma once
// Test doubles of the scene manager's tests: scenes that record what the manager does with them, a
// render target that records the cross-fade, a host that records the application's services, and a
// fixture that runs a manager over them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "shell/ZelSceneManager.h"
#include "shell/ZelSceneRenderTarget.h"

namespace scene_test {

using namespace ZelGame;


// Everything the scenes and the fake device do, in order.
using Trace = std::vector<std::string>;

// Keeps what the manager hands in and gives back what the test set up beforehand. Draw and
// RenderThumbnail write to the trace, while updates and resumes are only counted.
class TestScene : public CSceneBase {
 public:
  TestScene(int sceneId, Trace* t) : id(sceneId), trace(t) {}
  int Start(const std::shared_ptr<CSceneInputBase>& in) override {
    input = in;
    ++starts;
    return 0;
  }
  // Overwrites the manager's pointer even with null, so a scene finished without an output
  // delivers an empty one. The output is kept, and outputsTaken shows whether it was asked for
  // more than once.
  void GetOutput(std::shared_ptr<CSceneOutputBase>& out) override {
    ++outputsTaken;
    out = output;
  }
  void Update() override { ++updates; }
  void Draw(ZelSDK::CRenderDevice*) override { trace->push_back("draw " + std::to_string(id)); }
  bool HasRequest() override { return request != nullptr; }
  // Handing the request over clears it, so one request is delivered once. Without the reset
  // HasRequest would still answer true after the sub-scene closes.
  void GetRequest(std::shared_ptr<CSceneOutputBase>& out) override {
    out = request;
    request.reset();
  }
  void Resume() override { ++resumes; }
  int Save(std::vector<unsigned char>& bytes) override {
    bytes = saved;
    return 0;
  }
  int RenderThumbnail(ZelSDK::CImageFileBMP& picture) override {
    trace->push_back("thumbnail " + std::to_string(picture.GetWidth()) + "x" + std::to_string(picture.GetHeight()) +
                     " format " + std::to_string(picture.GetFormat()));
    picture.Data()[0] = 0x5A;  // the bottom row's first blue byte
    return 0;
  }
  // Stands for a scene that ends by itself. Nothing follows inside this call; the manager notices
  // the flag at its next Update.
  void Finish(std::shared_ptr<CSceneOutputBase> out) {
    output = std::move(out);
    SetFinished();
  }

  int id;
  Trace* trace;
  std::shared_ptr<CSceneInputBase> input;
  std::shared_ptr<CSceneOutputBase> output;
  std::shared_ptr<CSceneOutputBase> request;
  std::vector<unsigned char> saved;
  int starts = 0, updates = 0, resumes = 0, outputsTaken = 0;
};

class FakeTarget : public ISceneRenderTarget {
 public:
  explicit FakeTarget(Trace* t) : trace(t) {}
  int CaptureBackBuffer() override {
    ++captures;
    held = true;
    return 0;
  }
  void ReleaseCapture() override {
    ++releases;
    held = false;
  }
  // The position and hot spot must be zero on each call, so the part of the back buffer shown is
  // given by source alone. Rectangle and alpha of one call share the same index in the two
  // vectors.
  void DrawCapture(int x, int y, const plat::RECT& source, int hotX, int hotY, uint8_t alpha) override {
    EXPECT_TRUE(held);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(hotX, 0);
    EXPECT_EQ(hotY, 0);
    sources.push_back(source);
    alphas.push_back(alpha);
    trace->push_back("capture");
  }
  plat::POINT GetScreenViewportOrigin() override { return origin; }
  Trace* trace;
  plat::POINT origin{0, 0};
  bool held = false;
  int captures = 0, releases = 0;
  std::vector<plat::RECT> sources;
  std::vector<int> alphas;
};

class FakeHost : public ISceneManagerHost {
 public:
  void QuitGame() override { ++quits; }
  // Works like a host that calls back into the manager: StartAdventure has replaced the scene
  // before LoadGame returns. The slot is recorded first, so failed loads are listed too.
  int LoadGame(int slot) override {
    loads.push_back(slot);
    if (loadFails) return 1;
    if (manager) manager->StartAdventure(slot, resumeOnLoad);
    return 0;
  }
  int LoadQuickSave() override {
    ++quickLoads;
    return loadFails ? 1 : 0;
  }
  void ResetFrameTimer() override { ++timerResets; }
  void StartStoryFromChartEntry(int entry) override { chartEntries.push_back(entry); }
  void StartNewStory() override { ++newStories; }
  // next comes in as the id of the scene that ended, such as 12 after the movie, and goes out as
  // the id to open. Without a decide function both arguments stay as they came.
  void DecideNextScene(int& next, std::shared_ptr<CSceneInputBase>& input) override {
    decisions.push_back(next);
    if (decide) decide(next, input);
  }
  int GetStoryPosition() override { return position; }

  CSceneManager* manager = nullptr;
  bool resumeOnLoad = true;
  bool loadFails = false;
  int quits = 0, quickLoads = 0, timerResets = 0, position = 0, newStories = 0;
  std::vector<int> loads, chartEntries, decisions;
  std::function<void(int&, std::shared_ptr<CSceneInputBase>&)> decide;
};

// A manager over scenes made for the test: every id gives a TestScene, except the ids in `missing`.
struct Fixture {
  Fixture() : target(&trace) {
    host.manager = &manager;
    manager.SetRenderTarget(&target);
    manager.SetFactory([this](int id) -> std::shared_ptr<CSceneBase> {
      if (missing.count(id)) return nullptr;
      auto scene = std::make_shared<TestScene>(id, &trace);
      // A second owner beside the manager, so tests can read a replaced scene through a raw
      // pointer. It also keeps the old address from being reused, which makes comparing old and
      // new scene pointers meaningful.
      made.push_back(scene);
      return scene;
    });
    manager.Start(&host, nullptr);
  }
  // The cast holds because the factory makes nothing but TestScene objects. An empty slot gives
  // null.
  TestScene* Slot(CSceneManager::Slot slot) const { return static_cast<TestScene*>(manager.GetScene(slot).get()); }
  TestScene* Main() const { return Slot(CSceneManager::kMainSlot); }
  // Makes `id` the running main scene at once, with no fade.
  TestScene* Run(int id, std::shared_ptr<CSceneInputBase> input = nullptr) {
    manager.ChangeScene(id, std::move(input), 0);
    return Main();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) manager.Update();
  }

  // Declared first and so destroyed last, because the target and the scenes hold pointers to it.
  Trace trace;
  FakeTarget target;
  FakeHost host;
  CSceneManager manager;
  std::map<int, bool> missing;
  std::vector<std::shared_ptr<TestScene>> made;
};

}  // namespace scene_test
