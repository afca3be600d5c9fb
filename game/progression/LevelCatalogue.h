#pragma once

// The level table: one row for every playable level, in play order, holding its catalogue
// name and the texts the game shows of it outside its own screen. A level's builder joins
// its row by name (REGISTER_LEVEL, checked against this table when it compiles); a family
// built from a table of its own names its rows the same way.

#include "game/content/Said.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Wobblewit {

/// What the player reads of a level on the hint panel: its hint, and for a level played with
/// the phone itself (moving it, its back key, a pinch) the computer's way, the line added
/// where there is a keyboard, naming the key the pause panel lists. Each in both languages;
/// the English hint states the English answer.
struct LevelTexts {
    Said hint;
    Said computerKey = {};
};

struct LevelRow {
    std::string_view name;
    LevelTexts texts;
};

/// Row i is level i + 1: three chapters of twenty and the ending, which has no hint.
inline constexpr LevelRow kLevelTable[] = {
    // chapter 1
    {"Pencet Sembarang",
     {{"pencet tulisan \"sembarang\"",
      "press the word \"anything\""}}},
    {"Asep Cari Masalah",
     {{"masalahnya ya si asep sendiri\nsuruh dia ngaca",
      "asep's trouble is asep himself\nmake him look in the mirror"}}},
    {"Berapa E",
     {{"ada 10",
      "there are 10"}}},
    {"Jangan Kedip",
     {{"4 + 3 = 7",
      "4 + 3 = 7"}}},
    {"Jawab Sembilan",
     {{"4 + 5 = 9\njangan pusing2 mikir",
      "4 + 5 = 9\ndon't overthink it"}}},
    {"Jumlah Mata",
     {{"mata dadu juga mata\n2 + 3 = 5",
      "dice have eyes too: snake eyes!\n2 + 3 = 5"}}},
    {"Ikan Delapan Segitiga",
     {{"tempel angka kembarnya\n2 jadi ikan, 3 jadi 8, 7 jadi segitiga",
      "put each pair of twins together\n2s make a fish, 3s an 8\n7s a triangle"}}},
    {"Bang Tigor",
     {{"badannya didorong gak ngaruh\npencet anunya bang tigor",
      "pushing his body does nothing\npress bang tigor's thingy"}}},
    {"Anak Saya Lagi Tidur",
     {{"pencet tombol suara di bawah kanan biar gak berisik",
      "press the sound button\nat the bottom right\nso it stays quiet"}}},
    {"Keny Lapar",
     {{"kasih pisang terus\nsampe 10 kali",
      "keep feeding him bananas\n10 of them"}}},
    {"Berapa Pisang",
     {{"baca lagi soalnya\nyang dimakan kan 2",
      "read the question again\nhe ate 2"}}},
    {"Berapa Kentut",
     {{"inget level 10?\nkeny kentut 6 kali",
      "remember level 10?\nkeny farted 6 times"}}},
    {"Ingat Kode Rahasia",
     {{"lewatin aja",
      "just skip it\ntap \"noted\""}}},
    {"Level Berapa",
     {{"lagi di level 14",
      "you are on level 14"}}},
    {"Ketik Angka",
     {{"ketik angkanya satu2\ntombolnya pindah2, liat yang bener",
      "type the numbers one by one\nthe keys jump around, look close"}}},
    {"Balik Ke Menu",
     {{"jangan dipencet\ntunggu aja bentar",
      "don't press it\njust wait a moment"}}},
    {"Ini Asep",
     {{"ketik \"asep\"\ninget level 2",
      "type \"asep\"\nremember level 2"}}},
    {"Salah Level",
     {{"levelnya salah\npencet levelnya",
      "the level number is wrong\npress the level number"}}},
    {"Tendang Anu",
     {{"tendang 15 kali, terus \"udah\"\nangkanya boong, itung sendiri",
      "kick 15 times, then \"done\"\nthe counter lies, count yourself"}}},
    {"Tanggal Jadian",
     {{"baca chatnya: tanggal 31\nyang ada tanggal 31 cuma juli",
      "read the chat: the 31st\nonly july has a 31st"}}},
    // chapter 2
    {"Tulis Passwordnya",
     {{"ketik \"passwordnya\"",
      "type \"the password\""}}},
    {"Pencet Blank",
     {{"geser dulu layarnya (swipe)\npencet kata \"blank\"",
      "swipe the screen first\npress the word \"blank\""}}},
    {"Urutan Ranger",
     {{"lewatin aja",
      "just skip it\ntap \"memorized\""}}},
    {"Tuang Kopi",
     {{"miringin hape ke kanan\nsampe kopinya tumpah",
      "tilt the phone to the right\nuntil the coffee spills"},
      {"(di komputer: tahan Atas)", "(on a computer: hold Up)"}}},
    {"Loading",
     {{"geser loading barnya\nsampe mentok kanan",
      "drag the loading bar\nall the way to the right"}}},
    {"Stop Mobil",
     {{"pencet pause biar berenti",
      "press pause while it falls\nso it stops"}}},
    {"D Dengan A",
     {{"d = a\npencet huruf \"a\"",
      "d = a\npress the letter \"a\""}}},
    {"Warna Urutan Belakang",
     {{"merah - biru - hijau - kuning\nikutin tulisan bukan warnanya",
      "red - blue - green - yellow\nread the words, not the colors"}}},
    {"Pencet Back",
     {{"pencet tombol back di hape lu",
      "press your phone's back button"},
      {"(di komputer: tombol Esc)", "(on a computer: the Esc key)"}}},
    {"Bebek Aja",
     {{"ketik \"bebek\" aja",
      "just type \"duck\""}}},
    {"Hitung Lebah",
     {{"zoom sarangnya pake 2 jari\nlebahnya ada 14",
      "spread 2 fingers on the hive\nthere are 14 bees"},
      {"(di komputer: scroll mouse)", "(on a computer: scroll the wheel)"}}},
    {"Suara Rakyat",
     {{"pencet keempat orangnya cepet2\nbiar ngomong barengan",
      "press all four people quickly\nso they talk at once"}}},
    {"Ada Yang Kurang",
     {{"3 sama dengan akar 9\npencet akar pohon",
      "3 is the square root of 9\npress the tree's root"}}},
    {"Kesian Dia Tuh",
     {{"seret hatinya jauh2\nke kotak di pojok kiri bawah",
      "drag the heart far away\nto the box at the bottom left"}}},
    {"Warna Urutan Depan",
     {{"pencet merah, biru, hijau\ngeser hijaunya\npencet kuning di bawah",
      "press red, blue, green\nslide the green aside\npress the yellow below"}}},
    {"Balik Hape",
     {{"balik hapenya\nsampe kebalik atas bawah",
      "turn the phone over\ntill it's upside down"},
      {"(di komputer: tahan B)", "(on a computer: hold B)"}}},
    {"Rangger Terbang",
     {{"yang terbang si hijau\nkakinya gak napak tanah",
      "the flying one is green\nhis feet don't touch the ground"}}},
    {"Rangger Garuk",
     {{"liat tangannya\nyang garuk kepala si kuning",
      "look at the hands\nyellow is scratching her head"}}},
    {"Rangger Cewek",
     {{"liat mukanya, bukan warnanya\nceweknya ada 2: biru sama kuning",
      "look at faces, not colors\n2 girls: blue and yellow"}}},
    {"Penjumlahan Dua",
     {{"jawab aja sampe mati\npas keluar layar kalah, diem aja\nbecanda doang itu tuh",
      "keep answering till you die\nwhen it says you lost, sit still\nit's only a joke"}}},
    // chapter 3
    {"Soal Cerita Amir",
     {{"diem aja sampe timernya selesai",
      "sit still until the timer runs out"}}},
    {"Perasaan Amir",
     {{"yang ditanya perasaannya\napelnya dimakan ya sedih lah",
      "it asks how he feels\nhis apples got eaten: he's sad"}}},
    {"Gajah Kulkas",
     {{"buka kulkas, kecilin gajahnya\nmasukin, terus tutup kulkasnya",
      "open the fridge\nshrink the elephant, put it in\nthen close the fridge"}}},
    {"Tikus Lobang",
     {{"geser barangnya, ikutin jejaknya\ntikusnya di lobang 9",
      "move the stuff aside\nfollow the tracks\nthe mouse is in hole 9"}}},
    {"Penjumlahan Sebelas",
     {{"7 + 4\nangka 4 nya ada di level pojok kiri atas",
      "7 + 4\nthe 4 is in the level number\nin the top left corner"}}},
    {"Sapi Salah",
     {{"itu sapi cowok\nketik \"cowok\"",
      "under the makeup it's a bull\ntype \"bull\""}}},
    {"Mobil Jalan",
     {{"miringin hape buat nyetir\njangan nabrak pinggir jalan",
      "tilt the phone to steer\ndon't hit the roadside"},
      {"(di komputer: Kiri / Kanan)", "(on a computer: the Left / Right keys)"}}},
    {"Ini Joko",
     {{"itu \"joko\"\nada di soal cerita di level 41",
      "type \"joko\"\nfrom the word problem in level 41"}}},
    {"Singa Kondangan",
     {{"gajahnya gak dateng\nmasih di kulkas dari level 43",
      "the elephant didn't come\nit's still in the fridge\nfrom level 43"}}},
    {"Nama Developer",
     {{"quell dunmere\nseriusan lu kaga tau jir",
      "quell dunmere\nseriously, you didn't know?"}}},
    {"Jangan Kedip 2",
     {{"7 + 2 = 9",
      "7 + 2 = 9"}}},
    {"Kocok Hape",
     {{"kocok hapenya\nyang kenceng",
      "shake the phone\nreally hard"},
      {"(di komputer: tombol Spasi)", "(on a computer: the Space key)"}}},
    {"Suara Bisik",
     {{"matiin suaranya\ndengerin bisikannya\nketik \"wik wik\"",
      "turn the sound off\nlisten to the whisper\ntype \"wik wik\""}}},
    {"Dihatiku",
     {{"seret \"kamu\" masuk ke hatiku",
      "drag \"you\" into my heart"}}},
    {"Sungai Buaya",
     {{"renang aja\nbuayanya lagi kondangan di level 49",
      "just swim\nthe crocodiles are at\nthe party in level 49"}}},
    {"Berat Batu Kapas",
     {{"sama aja beratnya\nsama2 1 kilo",
      "they weigh the same\nboth are 1 kilo"}}},
    {"Pushing",
     {{"tahan terus batunya\njangan dilepas sampe kecil",
      "keep holding the rock\ndon't let go until it's small"}}},
    {"Dia Basah",
     {{"makin ngeringin makin basah\njawabannya handuk",
      "it gets wetter as it dries\nthe answer is a towel"}}},
    {"Ada Tikus",
     {{"mouse komputer itu tetikus\njadi tikusnya ada 3",
      "a computer mouse counts too\nso there are 3 mice"}}},
    {"Penjumlahan Baris",
     {{"tambahin hasil baris atasnya\n12 + 16 + 21 = 49",
      "add the answer of the row above\n12 + 16 + 21 = 49"}}},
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
        const Said& key = row.texts.computerKey;
        if (key.empty()) continue;
        if (!key.id.starts_with("(di komputer: ") || !key.id.ends_with(")")) return false;
        if (!key.en.starts_with("(on a computer: ") || !key.en.ends_with(")")) return false;
    }
    return true;
}

constexpr bool MentionsInHintsHold() {
    for (const LevelRow& row : kLevelTable)
        if (!MentionsHold(row.texts.hint.id) || !MentionsHold(row.texts.hint.en)) return false;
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
static_assert(ComputerKeysReadAlike(), "a computer-key line reads \"(di komputer: ...)\", "
                                       "in English \"(on a computer: ...)\"");
static_assert(MentionsInHintsHold(),
              "a hint names a \"level N\" that is not the level listed in kLevelMentions");
static_assert(MentionsHold("inget level 10?") && !MentionsHold("inget level 11?") &&
              MentionsHold("level pertama"));
static_assert(ChapterOf(20) == 1 && ChapterOf(21) == 2 && ChapterOf(61) == 4 && ChapterOf(81) == 5);
static_assert(FirstLevelOf(1) == 1 && FirstLevelOf(3) == 41 && FirstLevelOf(4) == 61);

} // namespace LevelTableChecks

} // namespace Wobblewit
