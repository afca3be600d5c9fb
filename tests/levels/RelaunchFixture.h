#pragma once

// Launches of the app on one device: each launch has its own engine and scenes, the stored
// values stay on the device between them, and the class-wide values start from their
// defaults again, as a restart of the app does.

#include "TapLevelFixture.h"
#include "platform/headless/HeadlessPlatform.h"

#include <memory>

namespace levels_test {

class RelaunchTest : public harness::FreshLaunchTest {
  protected:
    /// The game scene with its run starting at `level`, its first frame run.
    harness::GameHarness& LaunchAt(int level) {
        Relaunch();
        LaunchSettings::startLevel = level;
        app->Load("Main");
        app->Frames(1);
        app->ClearSounds();
        return *app;
    }

    /// The app as it starts: on the menu.
    harness::GameHarness& LaunchMenu() {
        Relaunch();
        app->Load("Menu");
        app->Frames(1);
        return *app;
    }

    bool OnMenu() { return app->IsActive("Canvas/MenuUtama"); }
    int Stored(const char* key) { return device.Exists(key) ? device.LoadInt(key) : -1; }

    void TearDown() override {
        app.reset();
        harness::FreshLaunchTest::TearDown();
    }

    platform::headless::HeadlessStorage device;
    std::unique_ptr<harness::GameHarness> app;

  private:
    void Relaunch() {
        app.reset();
        Reset();
        app = std::make_unique<harness::GameHarness>(base::Vec2{1080, 1920}, &device);
    }
};

} // namespace levels_test
