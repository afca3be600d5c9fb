#pragma once

#include "base/Math.h"
#include "engine/GameObject.h"
#include "game/progression/Level.h"

#include <string>
#include <vector>

namespace widgettest {

/// A level that writes down every call the input widgets make into it.
class RecordingLevel : public Wobblewit::Level {
  public:
    std::vector<std::string> keys;
    int begins = 0;
    int ends = 0;
    /// An item whose world position is noted at each drag end, as a level would read it.
    engine::GameObject* watched = nullptr;
    std::vector<base::Vec3> positionsAtEnd;

    void Keyboard(const std::string& n) override {
        Level::Keyboard(n);
        keys.push_back(n);
    }
    void BeginDragItem() override { ++begins; }
    void EndDragItem() override {
        ++ends;
        if (watched) positionsAtEnd.push_back(watched->transform().Position());
    }
};

} // namespace widgettest
