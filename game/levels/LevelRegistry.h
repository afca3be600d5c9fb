#pragma once

#include "engine/GameObject.h"
#include "game/progression/LevelCatalogue.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Wobblewit {

/// The level builders by catalogue name. Each level file adds its own with one line:
///
///     REGISTER_LEVEL("Pencet Sembarang", BuildPencetSembarang);
///
/// The name must be a playable row of the level table (game/progression/LevelCatalogue.h):
/// any other name, a typo too, stops the build at that line.
///
/// A builder receives the level's object, already created (inactive) and named by the level
/// container, and adds the level's behaviour and content to it.
class LevelRegistry {
  public:
    using Builder = std::function<void(engine::GameObject& level)>;

    /// The registry the game scene builds from, filled by the level files.
    static LevelRegistry& Game();

    /// Keeps the builder of a level; a second builder for the same name is refused.
    bool Add(std::string name, Builder builder);
    const Builder* Find(std::string_view name) const;
    /// Registrations that cannot be placed: names outside levels 1 to 61, or given twice.
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::string> problems_;
};

} // namespace Wobblewit

#define WOBBLEWIT_LEVEL_CONCAT_(a, b) a##b
#define WOBBLEWIT_LEVEL_CONCAT(a, b) WOBBLEWIT_LEVEL_CONCAT_(a, b)
/// Registers a level builder under its catalogue name, at file scope.
#define REGISTER_LEVEL(name, builder)                                                              \
    static_assert(::Wobblewit::IsPlayableLevelName(name),                                         \
                  "REGISTER_LEVEL: \"" name "\" is not a playable level of the level table "     \
                  "(game/progression/LevelCatalogue.h)");                                          \
    namespace {                                                                                    \
    [[maybe_unused]] const bool WOBBLEWIT_LEVEL_CONCAT(levelRegistered, __LINE__) =                \
        ::Wobblewit::LevelRegistry::Game().Add(name, builder);                                     \
    }
