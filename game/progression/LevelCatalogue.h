#pragma once

#include <array>
#include <string_view>

namespace Wobblewit {

/// The level catalogue: entry i names level number i + 1 and its object in the level
/// container. Levels 1 to 60 are three chapters of twenty, 61 is the ending; the names after
/// it are reserved and never reached in play.
inline constexpr std::array<std::string_view, 81> kLevelCatalogue{
    "Pencet Sembarang",
    "Asep Cari Masalah",
    "Berapa E",
    "Jangan Kedip",
    "Jawab Sembilan",
    "Jumlah Mata",
    "Ikan Delapan Segitiga",
    "Bang Tigor",
    "Anak Saya Lagi Tidur",
    "Keny Lapar",
    "Berapa Pisang",
    "Berapa Kentut",
    "Ingat Kode Rahasia",
    "Level Berapa",
    "Ketik Angka",
    "Balik Ke Menu",
    "Ini Asep",
    "Salah Level",
    "Tendang Anu",
    "Tanggal Jadian",
    "Tulis Passwordnya",
    "Pencet Blank",
    "Urutan Ranger",
    "Tuang Kopi",
    "Loading",
    "Stop Mobil",
    "D Dengan A",
    "Warna Urutan Belakang",
    "Pencet Back",
    "Bebek Aja",
    "Hitung Lebah",
    "Suara Rakyat",
    "Ada Yang Kurang",
    "Kesian Dia Tuh",
    "Warna Urutan Depan",
    "Balik Hape",
    "Rangger Terbang",
    "Rangger Garuk",
    "Rangger Cewek",
    "Penjumlahan Dua",
    "Soal Cerita Amir",
    "Perasaan Amir",
    "Gajah Kulkas",
    "Tikus Lobang",
    "Penjumlahan Sebelas",
    "Sapi Salah",
    "Mobil Jalan",
    "Ini Joko",
    "Singa Kondangan",
    "Nama Developer",
    "Jangan Kedip 2",
    "Kocok Hape",
    "Suara Bisik",
    "Dihatiku",
    "Sungai Buaya",
    "Berat Batu Kapas",
    "Pushing",
    "Dia Basah",
    "Ada Tikus",
    "Penjumlahan Baris",
    "Tamat",
    "Buang Sampah",
    "Berapa Mantan",
    "Angka Dibalik Mobil",
    "Pencet Burung",
    "Nelpon Siapa",
    "Labirin",
    "Isi Kode Rahasia",
    "Buntut Gugug",
    "Dirimu Dikejar",
    "Dot Di Tengah",
    "Yang Jangkung",
    "Tidak Aman",
    "Jawab Dana",
    "Jam Berapa",
    "Isi Jerigen",
    "Jadi Pacar Gua",
    "Alas Kaki",
    "Kontak Token Titik",
    "Ada X Keluar",
    "Cowok Pemaku",
};

inline constexpr int kLevelCount = static_cast<int>(kLevelCatalogue.size());
/// Levels that play can reach (the three chapters and the ending); each has an object.
inline constexpr int kPlayableLevelCount = 61;
inline constexpr int kLevelsPerChapter = 20;

constexpr int ChapterOf(int level) {
    return (level - 1) / kLevelsPerChapter + 1;
}
constexpr int FirstLevelOf(int chapter) {
    return chapter * kLevelsPerChapter - 19;
}
constexpr bool IsCatalogued(int level) {
    return level >= 1 && level <= kLevelCount;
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

static_assert(LevelNumberOf("Tamat") == kPlayableLevelCount);
static_assert(ChapterOf(20) == 1 && ChapterOf(21) == 2 && ChapterOf(61) == 4 && ChapterOf(81) == 5);
static_assert(FirstLevelOf(1) == 1 && FirstLevelOf(3) == 41 && FirstLevelOf(4) == 61);

} // namespace Wobblewit
