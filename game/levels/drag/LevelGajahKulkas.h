#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "game/progression/Level.h"

namespace Wobblewit {

/// "Gajah Kulkas": how does an elephant go into a fridge? Open the fridge, make the elephant
/// small with two fingers, put it in and close the fridge. Level 49 finds it still in there.
class LevelGajahKulkas : public Level {
  public:
    /// The elephant: dragged, and pinched smaller.
    engine::Transform* gajahTrf = nullptr;
    engine::GameObject* kulkasTutup = nullptr;
    engine::GameObject* kulkasBuka = nullptr;
    engine::Button* kulkasTutupBtn = nullptr;
    engine::Button* kulkasBukaBtn = nullptr;

    void EndDragItem() override;

  protected:
    void OnEnable() override;

  private:
    void OpenFridge();
    void CloseFridge();
    void ShowFridge(bool open);
    bool ElephantFits() const;

    bool kulkasState = false;
    bool isWin = false;
};

} // namespace Wobblewit
