// The people who come back from level to level: each shows one face wherever they appear,
// and no two share one, so "Ini Joko" points at the friend of the apple story by its picture
// alone. Where a level names its people beside their pictures, a name card says who is who,
// in either language.

#include "TapLevelFixture.h"
#include "engine/ui/Graphic.h"
#include "support/Languages.h"

#include <map>
#include <set>
#include <vector>

namespace levels_test {
namespace {

struct Appearance {
    int level;
    std::string picture;  ///< inside the level object
    std::string nameCard; ///< empty where the level asks for the name instead
};

const std::map<std::string, std::vector<Appearance>> kPeople = {
    {"Asep", {{2, "Play/Gambar/Asep", "Play/Gambar/NamaAsep"}, {17, "Play/Gambar/Anak", ""}}},
    {"Keny",
     {{10, "Papan/Keny", "Papan/Nama"}, {12, "Play/Gambar/Picture2", "Play/Gambar/NamaKeny"}}},
    {"Amir",
     {{41, "Play/Gambar/Amir", "Play/Gambar/NamaAmir"},
      {42, "Play/Gambar/Amir", "Play/Gambar/NamaAmir"}}},
    {"Joko",
     {{41, "Play/Gambar/Joko", "Play/Gambar/NamaJoko"},
      {42, "Play/Gambar/Joko", "Play/Gambar/NamaJoko"},
      {48, "Play/Gambar/Teman", ""}}},
    {"Bang Tigor",
     {{8, "Play/BangTigor/Muka", "Play/NamaBangTigor"},
      {19, "Play/BangTigor/Muka", "Play/NamaBangTigor"}}},
};

class RecurringFaces : public TapLevelTest {
  protected:
    /// The emoji a picture shows, whichever of its wobble drawings is up.
    std::string FaceAt(int level, const std::string& path) {
        const std::string key = h.Get(In(level, path)).GetComponent<engine::Image>()->sprite.key;
        return key.substr(0, key.find('#'));
    }
};

class RecurringFacesInLanguage : public RecurringFaces,
                                 public ::testing::WithParamInterface<Language> {};

// A name is a name in every language: the cards read the same in English.
TEST_P(RecurringFacesInLanguage, EachPersonHasOneFaceOfTheirOwnAndTheirNameCardWhereNamed) {
    Persistence::UseLanguageForRun(GetParam());
    StartAt(1);
    std::map<std::string, std::string> ownerOfFace;
    for (const auto& [person, appearances] : kPeople) {
        SCOPED_TRACE(person);
        const std::string face = FaceAt(appearances.front().level, appearances.front().picture);
        EXPECT_EQ(face.rfind("emoji:", 0), 0u) << face;
        for (const Appearance& seen : appearances) {
            EXPECT_EQ(FaceAt(seen.level, seen.picture), face) << "level " << seen.level;
            if (!seen.nameCard.empty()) {
                EXPECT_EQ(h.TextOf(In(seen.level, seen.nameCard + "/Text")), person)
                    << "level " << seen.level;
            }
        }
        const auto [owner, fresh] = ownerOfFace.emplace(face, person);
        EXPECT_TRUE(fresh) << face << " is also " << owner->second << "'s face";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RecurringFacesInLanguage, harness::BothLanguages(),
                         [](const auto& row) { return harness::LanguageName(row.param); });

} // namespace
} // namespace levels_test
