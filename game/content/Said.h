#pragma once

// The languages the game speaks, and a text said in each of them: the two forms stand side by
// side wherever the text is written, so a text without its English form does not compile.

#include <optional>
#include <string>
#include <string_view>

namespace Wobblewit {

/// The player's language; Indonesian is the game as it always was, and the default.
enum class Language : int { Indonesian = 0, English = 1 };

/// The short code a player or a script names a language by ("id", "en").
constexpr std::string_view CodeOf(Language language) {
    return language == Language::English ? "en" : "id";
}

/// The language a code names; none for a code the game does not speak.
constexpr std::optional<Language> LanguageCoded(std::string_view code) {
    if (code == "id") return Language::Indonesian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

/// One text in both languages. Both forms are given, or neither (no text at all).
struct Said {
    std::string_view id;
    std::string_view en;

    constexpr Said() = default;
    consteval Said(const char* indonesian, const char* english) : id(indonesian), en(english) {
        if (id.empty() != en.empty()) throw "a text needs both its Indonesian and English form";
    }

    constexpr std::string_view In(Language language) const {
        return language == Language::English ? en : id;
    }
    constexpr bool empty() const { return id.empty(); }
};

/// The text with its "{}" replaced by `value` ("level {}" and 14: "level 14").
inline std::string Filled(std::string_view text, std::string_view value) {
    std::string out(text);
    if (const size_t at = out.find("{}"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

} // namespace Wobblewit
