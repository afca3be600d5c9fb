// Level files with a typo in a name, as a newcomer might write them: one level of its own and
// a family's table. Neither may compile: each registration names no row of the level table.
// Only its test builds this file.

#include "game/levels/LevelRegistry.h"

#include <string_view>

namespace Wobblewit {
namespace {

void BuildMisnamed(engine::GameObject&) {}

struct Row {
    std::string_view name;
};
constexpr Row kMisnamedRows[] = {{"Sapi Salah"}, {"Ini Jokoo"}};
void BuildRow(engine::GameObject&, const Row&) {}

} // namespace

REGISTER_LEVEL("Ini Asepp", BuildMisnamed);
REGISTER_LEVEL_TABLE(kMisnamedRows, BuildRow);

} // namespace Wobblewit
