#pragma once

// The pictures of the generic levels, each drawn into the level's picture area (its origin
// at the band's centre, about 1000 x 400 units).

#include "engine/GameObject.h"

namespace Wobblewit::GenericPictures {

using Draw = void (*)(engine::GameObject& pictures);

void Asep(engine::GameObject& pictures);
void EyesAndDie(engine::GameObject& pictures);
void MonkeyBananas(engine::GameObject& pictures);
void KenyFarts(engine::GameObject& pictures);
void SecretCode(engine::GameObject& pictures);
void WhichLevel(engine::GameObject& pictures);
void RangerLineUp(engine::GameObject& pictures);
void RangerFlying(engine::GameObject& pictures);
void RangerScratching(engine::GameObject& pictures);
void RangerFaces(engine::GameObject& pictures);
void AmirApples(engine::GameObject& pictures);
void LionParty(engine::GameObject& pictures);
void Developers(engine::GameObject& pictures);
void CrocodileRiver(engine::GameObject& pictures);
void RockAndCotton(engine::GameObject& pictures);
void WetOne(engine::GameObject& pictures);
void MiceAndMouse(engine::GameObject& pictures);

} // namespace Wobblewit::GenericPictures
