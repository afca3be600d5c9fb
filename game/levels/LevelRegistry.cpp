/*
 * Collects level builders by name and looks them up again; a refused registration only adds a line
 * to the problems.
 */
#include "LevelRegistry.h"

#include "game/progression/LevelCatalogue.h"

namespace Wobblewit {

LevelRegistry& LevelRegistry::Game() {
    // Created on the first call, so level files can register in whatever order their constants are
    // initialised.
    static LevelRegistry registry;
    return registry;
}

// Registration runs before the engine exists, so problems are kept for the scene to log.
bool LevelRegistry::Add(std::string name, Builder builder) {
    if (!IsPlayableLevelName(name)) {
        problems_.push_back("the level \"" + name + "\" is not one of levels 1 to " +
                            std::to_string(kPlayableLevelCount) + " of the catalogue");
        return false;
    }
    if (!builder) {
        problems_.push_back("the level \"" + name + "\" is registered without a builder");
        return false;
    }
    // An existing entry is left untouched by emplace. The name is copied in, as the message below
    // still needs it.
    if (!builders_.emplace(name, std::move(builder)).second) {
        problems_.push_back("the level \"" + name + "\" is registered twice; the first is kept");
        return false;
    }
    return true;
}

const LevelRegistry::Builder* LevelRegistry::Find(std::string_view name) const {
    const auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

} // namespace Wobblewit
