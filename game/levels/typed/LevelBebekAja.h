#pragma once

#include "engine/GameObject.h"
#include "engine/ReactiveProperty.h"
#include "engine/ui/Graphic.h"
#include "game/progression/Level.h"

#include <array>
#include <string>
#include <string_view>

namespace Wobblewit {

/// "Bebek Aja": a duck in a crown says it is a swan; typed on the letter keyboard, its real
/// name wins. As many letters as the name has, and a wrong word costs nothing.
class LevelBebekAja : public Level {
  public:
    /// The animal's real name in the run's language; it has a slot for each of its letters.
    std::string_view rightWord = "bebek";
    /// The letter slots, left to right; those past the name's length stay empty.
    engine::Text* answer1Txt = nullptr;
    engine::Text* answer2Txt = nullptr;
    engine::Text* answer3Txt = nullptr;
    engine::Text* answer4Txt = nullptr;
    engine::Text* answer5Txt = nullptr;
    /// The word "aja" written after the name once it is right.
    engine::GameObject* ajaGmb = nullptr;

    void Keyboard(const std::string& n) override;

  protected:
    void OnEnable() override;

  private:
    void Show(const std::string& word);
    std::array<engine::Text*, 5> Slots() const;

    engine::ReactiveProperty<std::string> answer{""};
};

} // namespace Wobblewit
