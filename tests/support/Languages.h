#pragma once

// The two languages a test plays in, and their names in the tests' names.

#include "game/content/Said.h"

#include <gtest/gtest.h>
#include <string>

namespace harness {

/// Both languages, Indonesian first, for a test table with a language column.
inline auto BothLanguages() {
    return ::testing::Values(Wobblewit::Language::Indonesian, Wobblewit::Language::English);
}

/// "Indonesian" or "English", for a test's name.
inline std::string LanguageName(Wobblewit::Language language) {
    return language == Wobblewit::Language::English ? "English" : "Indonesian";
}

} // namespace harness
