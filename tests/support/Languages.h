#pragma once

// The two languages a test plays in, their names in the tests' names, and how a test's
// failure lines print one.

#include "game/content/Said.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Wobblewit {
/// A language in a test's failure lines: "en", "id".
inline void PrintTo(Language language, std::ostream* out) {
    *out << CodeOf(language);
}
} // namespace Wobblewit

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
