#pragma once

#include "engine/GameObject.h"
#include "game/progression/LevelCatalogue.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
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

/// Whether every row of a family's own table (levels built from data, each row with its
/// `name`) holds: for the family's checks when it compiles.
template <class Row, std::size_t N>
constexpr bool EveryRow(const Row (&rows)[N], std::type_identity_t<bool (*)(const Row&)> holds) {
    for (const Row& row : rows)
        if (!holds(row)) return false;
    return true;
}

/// Registers every row of a family's table under its name, built by `build` from the row.
template <class Row, std::size_t N>
bool RegisterRows(const Row (&rows)[N],
                  std::type_identity_t<void (*)(engine::GameObject&, const Row&)> build) {
    for (const Row& row : rows)
        LevelRegistry::Game().Add(std::string(row.name),
                                  [&row, build](engine::GameObject& level) { build(level, row); });
    return true;
}

} // namespace Wobblewit

#define WOBBLEWIT_LEVEL_CONCAT_(a, b) a##b
#define WOBBLEWIT_LEVEL_CONCAT(a, b) WOBBLEWIT_LEVEL_CONCAT_(a, b)
/// Registers a level builder under its catalogue name, at file scope.
#define REGISTER_LEVEL(name, builder)                                                              \
    static_assert(::Wobblewit::IsPlayableLevelName(name),                                          \
                  "REGISTER_LEVEL: \"" name "\" is not a playable level of the level table "       \
                  "(game/progression/LevelCatalogue.h)");                                          \
    namespace {                                                                                    \
    [[maybe_unused]] const bool WOBBLEWIT_LEVEL_CONCAT(levelRegistered, __LINE__) =                \
        ::Wobblewit::LevelRegistry::Game().Add(name, builder);                                     \
    }
/// Registers a family's table of levels, one builder a row, at file scope; every row's name
/// must be a playable row of the level table.
#define REGISTER_LEVEL_TABLE(rows, build)                                                          \
    static_assert(                                                                                 \
        ::Wobblewit::EveryRow(                                                                     \
            rows, [](const auto& row) { return ::Wobblewit::IsPlayableLevelName(row.name); }),     \
        "REGISTER_LEVEL_TABLE: a row of " #rows " is not a playable level of the level "           \
        "table (game/progression/LevelCatalogue.h)");                                              \
    namespace {                                                                                    \
    [[maybe_unused]] const bool WOBBLEWIT_LEVEL_CONCAT(levelTableRegistered, __LINE__) =           \
        ::Wobblewit::RegisterRows(rows, build);                                                    \
    }
