#pragma once

// The level table: one row for every playable level, in play order, holding its catalogue
// name and the texts the game shows of it outside its own screen. A level's builder joins
// its row by name (REGISTER_LEVEL, checked against this table when it compiles); a family
// built from a table of its own names its rows the same way.

#include <array>
#include <cstddef>
#include <string_view>

namespace Wobblewit {

/// What the player reads of a level on the hint panel: its hint, and for a level played with
/// the phone itself (moving it, its back key, a pinch) the computer's way, the line added
/// where there is a keyboard, naming the key the pause panel lists.
struct LevelTexts {
    std::string_view hint;
    std::string_view computerKey = {};
};

struct LevelRow {
    std::string_view name;
    LevelTexts texts;
};

/// Row i is level i + 1: three chapters of twenty and the ending, which has no hint.
inline constexpr LevelRow kLevelTable[] = {
    // chapter 1
    {"Pencet Sembarang", {"pencet tulisan \"sembarang\""}},
    {"Asep Cari Masalah", {"masalahnya ya si asep sendiri\nsuruh dia ngaca"}},
    {"Berapa E", {"ada 10"}},
    {"Jangan Kedip", {"4 + 3 = 7"}},
    {"Jawab Sembilan", {"4 + 5 = 9\njangan pusing2 mikir"}},
    {"Jumlah Mata", {"mata dadu juga mata\n2 + 3 = 5"}},
    {"Ikan Delapan Segitiga", {"tempel angka kembarnya\n2 jadi ikan, 3 jadi 8, 7 jadi segitiga"}},
    {"Bang Tigor", {"badannya didorong gak ngaruh\npencet anunya bang tigor"}},
    {"Anak Saya Lagi Tidur", {"pencet tombol suara di bawah kanan biar gak berisik"}},
    {"Keny Lapar", {"kasih pisang terus\nsampe 10 kali"}},
    {"Berapa Pisang", {"baca lagi soalnya\nyang dimakan kan 2"}},
    {"Berapa Kentut", {"inget level 10?\nkeny kentut 6 kali"}},
    {"Ingat Kode Rahasia", {"lewatin aja"}},
    {"Level Berapa", {"lagi di level 14"}},
    {"Ketik Angka", {"ketik angkanya satu2\ntombolnya pindah2, liat yang bener"}},
    {"Balik Ke Menu", {"jangan dipencet\ntunggu aja bentar"}},
    {"Ini Asep", {"ketik \"asep\"\ninget level 2"}},
    {"Salah Level", {"levelnya salah\npencet levelnya"}},
    {"Tendang Anu", {"tendang 15 kali, terus \"udah\"\nangkanya boong, itung sendiri"}},
    {"Tanggal Jadian", {"baca chatnya: tanggal 31\nyang ada tanggal 31 cuma juli"}},
    // chapter 2
    {"Tulis Passwordnya", {"ketik \"passwordnya\""}},
    {"Pencet Blank", {"geser dulu layarnya (swipe)\npencet kata \"blank\""}},
    {"Urutan Ranger", {"lewatin aja"}},
    {"Tuang Kopi", {"miringin hape ke kanan\nsampe kopinya tumpah", "(di komputer: tahan Atas)"}},
    {"Loading", {"geser loading barnya\nsampe mentok kanan"}},
    {"Stop Mobil", {"pencet pause biar berenti"}},
    {"D Dengan A", {"d = a\npencet huruf \"a\""}},
    {"Warna Urutan Belakang", {"merah - biru - hijau - kuning\nikutin tulisan bukan warnanya"}},
    {"Pencet Back", {"pencet tombol back di hape lu", "(di komputer: tombol Esc)"}},
    {"Bebek Aja", {"ketik \"bebek\" aja"}},
    {"Hitung Lebah",
     {"zoom sarangnya pake 2 jari\nlebahnya ada 14", "(di komputer: scroll mouse)"}},
    {"Suara Rakyat", {"pencet keempat orangnya cepet2\nbiar ngomong barengan"}},
    {"Ada Yang Kurang", {"3 sama dengan akar 9\npencet akar pohon"}},
    {"Kesian Dia Tuh", {"seret hatinya jauh2\nke kotak di pojok kiri bawah"}},
    {"Warna Urutan Depan", {"pencet merah, biru, hijau\ngeser hijaunya\npencet kuning di bawah"}},
    {"Balik Hape", {"balik hapenya\nsampe kebalik atas bawah", "(di komputer: tahan B)"}},
    {"Rangger Terbang", {"yang terbang si hijau\nkakinya gak napak tanah"}},
    {"Rangger Garuk", {"liat tangannya\nyang garuk kepala si kuning"}},
    {"Rangger Cewek", {"liat mukanya, bukan warnanya\nceweknya ada 2: biru sama kuning"}},
    {"Penjumlahan Dua",
     {"jawab aja sampe mati\npas keluar layar kalah, diem aja\nbecanda doang itu tuh"}},
    // chapter 3
    {"Soal Cerita Amir", {"diem aja sampe timernya selesai"}},
    {"Perasaan Amir", {"yang ditanya perasaannya\napelnya dimakan ya sedih lah"}},
    {"Gajah Kulkas", {"buka kulkas, kecilin gajahnya\nmasukin, terus tutup kulkasnya"}},
    {"Tikus Lobang", {"geser barangnya, ikutin jejaknya\ntikusnya di lobang 9"}},
    {"Penjumlahan Sebelas", {"7 + 4\nangka 4 nya ada di level pojok kiri atas"}},
    {"Sapi Salah", {"itu sapi cowok\nketik \"cowok\""}},
    {"Mobil Jalan",
     {"miringin hape buat nyetir\njangan nabrak pinggir jalan", "(di komputer: Kiri / Kanan)"}},
    {"Ini Joko", {"itu \"joko\"\nada di soal cerita di level 41"}},
    {"Singa Kondangan", {"gajahnya gak dateng\nmasih di kulkas dari level 43"}},
    {"Nama Developer", {"quell dunmere\nseriusan lu kaga tau jir"}},
    {"Jangan Kedip 2", {"7 + 2 = 9"}},
    {"Kocok Hape", {"kocok hapenya\nyang kenceng", "(di komputer: tombol Spasi)"}},
    {"Suara Bisik", {"matiin suaranya\ndengerin bisikannya\nketik \"wik wik\""}},
    {"Dihatiku", {"seret \"kamu\" masuk ke hatiku"}},
    {"Sungai Buaya", {"renang aja\nbuayanya lagi kondangan di level 49"}},
    {"Berat Batu Kapas", {"sama aja beratnya\nsama2 1 kilo"}},
    {"Pushing", {"tahan terus batunya\njangan dilepas sampe kecil"}},
    {"Dia Basah", {"makin ngeringin makin basah\njawabannya handuk"}},
    {"Ada Tikus", {"mouse komputer itu tetikus\njadi tikusnya ada 3"}},
    {"Penjumlahan Baris", {"tambahin hasil baris atasnya\n12 + 16 + 21 = 49"}},
    // the ending
    {"Tamat", {}},
};

/// Names kept for levels not made yet: never reached in play, never given to another level.
inline constexpr std::array<std::string_view, 20> kReservedLevelNames{
    "Buang Sampah",   "Berapa Mantan",    "Angka Dibalik Mobil", "Pencet Burung",  "Nelpon Siapa",
    "Labirin",        "Isi Kode Rahasia", "Buntut Gugug",        "Dirimu Dikejar", "Dot Di Tengah",
    "Yang Jangkung",  "Tidak Aman",       "Jawab Dana",          "Jam Berapa",     "Isi Jerigen",
    "Jadi Pacar Gua", "Alas Kaki",        "Kontak Token Titik",  "Ada X Keluar",   "Cowok Pemaku",
};

/// Levels that play can reach (the three chapters and the ending); each has an object.
inline constexpr int kPlayableLevelCount = static_cast<int>(std::size(kLevelTable));
inline constexpr int kLevelsPerChapter = 20;
inline constexpr int kLevelCount =
    kPlayableLevelCount + static_cast<int>(kReservedLevelNames.size());

/// The level catalogue: entry i names level number i + 1 and its object in the level
/// container; the playable levels first, then the reserved names.
inline constexpr std::array<std::string_view, kLevelCount> kLevelCatalogue = [] {
    std::array<std::string_view, kLevelCount> names{};
    std::size_t i = 0;
    for (const LevelRow& row : kLevelTable)
        names[i++] = row.name;
    for (std::string_view name : kReservedLevelNames)
        names[i++] = name;
    return names;
}();

constexpr int ChapterOf(int level) {
    return (level - 1) / kLevelsPerChapter + 1;
}
constexpr int FirstLevelOf(int chapter) {
    return chapter * kLevelsPerChapter - 19;
}
constexpr bool IsCatalogued(int level) {
    return level >= 1 && level <= kLevelCount;
}
constexpr bool IsPlayableLevel(int level) {
    return level >= 1 && level <= kPlayableLevelCount;
}

/// The catalogue name of a level number; empty outside 1 to 81.
constexpr std::string_view LevelName(int level) {
    return IsCatalogued(level) ? kLevelCatalogue[static_cast<size_t>(level - 1)]
                               : std::string_view{};
}

/// The level number a catalogue name stands for; 0 for a name not in the catalogue.
constexpr int LevelNumberOf(std::string_view name) {
    for (int i = 0; i < kLevelCount; ++i)
        if (kLevelCatalogue[static_cast<size_t>(i)] == name) return i + 1;
    return 0;
}

/// Whether a name is one of the playable rows of the level table: the names a builder may take.
constexpr bool IsPlayableLevelName(std::string_view name) {
    return IsPlayableLevel(LevelNumberOf(name));
}

/// The row of a playable level number.
constexpr const LevelRow& LevelRowOf(int level) {
    return kLevelTable[static_cast<std::size_t>(level - 1)];
}

/// A level a text sends the player back to by its number ("inget level 10?").
struct LevelMention {
    int number;
    std::string_view name;
};
inline constexpr LevelMention kLevelMentions[] = {
    {2, "Asep Cari Masalah"}, {10, "Keny Lapar"},   {14, "Level Berapa"},
    {41, "Soal Cerita Amir"}, {43, "Gajah Kulkas"}, {49, "Singa Kondangan"},
};

/// Whether every "level N" a text names is a mention listed above whose level is still number
/// N, so that moving a level in the table cannot leave a text pointing at the wrong one.
constexpr bool MentionsHold(std::string_view text) {
    constexpr std::string_view kWord = "level ";
    for (std::size_t at = text.find(kWord); at != std::string_view::npos;
         at = text.find(kWord, at + 1)) {
        std::size_t i = at + kWord.size();
        int number = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            number = number * 10 + (text[i] - '0');
        if (i == at + kWord.size()) continue;
        bool listed = false;
        for (const LevelMention& mention : kLevelMentions)
            listed = listed || (mention.number == number && LevelNumberOf(mention.name) == number);
        if (!listed) return false;
    }
    return true;
}

namespace LevelTableChecks {

constexpr bool NamesAreDistinct() {
    for (std::size_t i = 0; i < kLevelCatalogue.size(); ++i) {
        if (kLevelCatalogue[i].empty()) return false;
        for (std::size_t j = i + 1; j < kLevelCatalogue.size(); ++j)
            if (kLevelCatalogue[i] == kLevelCatalogue[j]) return false;
    }
    return true;
}

// Every level of the chapters has a hint; the ending, which asks nothing, has none.
constexpr bool HintsAreWhereTheyBelong() {
    for (int level = 1; level <= kPlayableLevelCount; ++level)
        if (LevelRowOf(level).texts.hint.empty() != (level == kPlayableLevelCount)) return false;
    return true;
}

constexpr bool ComputerKeysReadAlike() {
    for (const LevelRow& row : kLevelTable) {
        const std::string_view key = row.texts.computerKey;
        if (!key.empty() && (!key.starts_with("(di komputer: ") || !key.ends_with(")")))
            return false;
    }
    return true;
}

constexpr bool MentionsInHintsHold() {
    for (const LevelRow& row : kLevelTable)
        if (!MentionsHold(row.texts.hint)) return false;
    return true;
}

static_assert(kPlayableLevelCount == 3 * kLevelsPerChapter + 1,
              "the level table holds three chapters of twenty levels and the ending");
static_assert(kLevelTable[kPlayableLevelCount - 1].name == "Tamat",
              "the ending is the last row of the level table");
static_assert(NamesAreDistinct(), "every level name in the table and the reserved names is "
                                  "distinct and not empty");
static_assert(HintsAreWhereTheyBelong(),
              "every level of the chapters has a hint in its row, and the ending has none");
static_assert(ComputerKeysReadAlike(), "a computer-key line reads \"(di komputer: ...)\"");
static_assert(MentionsInHintsHold(),
              "a hint names a \"level N\" that is not the level listed in kLevelMentions");
static_assert(MentionsHold("inget level 10?") && !MentionsHold("inget level 11?") &&
              MentionsHold("level pertama"));
static_assert(ChapterOf(20) == 1 && ChapterOf(21) == 2 && ChapterOf(61) == 4 && ChapterOf(81) == 5);
static_assert(FirstLevelOf(1) == 1 && FirstLevelOf(3) == 41 && FirstLevelOf(4) == 61);

} // namespace LevelTableChecks

} // namespace Wobblewit
