#include "HintTable.h"

namespace Wobblewit::HintTable {

namespace {

// The hints of the levels played with the phone itself (moving it, its back key, a pinch)
// speak of the phone; where there is a keyboard they also name the computer's way, the key
// the pause panel lists.
constexpr std::string_view kTuangKopi = "miringin hape ke kanan\nsampe kopinya tumpah";
constexpr std::string_view kPencetBack = "pencet tombol back di hape lu";
constexpr std::string_view kHitungLebah = "zoom sarangnya pake 2 jari\nlebahnya ada 14";
constexpr std::string_view kBalikHape = "balik hapenya\nsampe kebalik atas bawah";
constexpr std::string_view kMobilJalan = "miringin hape buat nyetir\njangan nabrak pinggir jalan";
constexpr std::string_view kKocokHape = "kocok hapenya\nyang kenceng";

struct ComputerWay {
    int level;
    std::string_view line;
};
constexpr std::array<ComputerWay, 6> kComputerWays{{{24, "(di komputer: tahan Atas)"},
                                                    {29, "(di komputer: tombol Esc)"},
                                                    {31, "(di komputer: scroll mouse)"},
                                                    {36, "(di komputer: tahan B)"},
                                                    {47, "(di komputer: Kiri / Kanan)"},
                                                    {52, "(di komputer: tombol Spasi)"}}};

// One per level, in catalogue order. Levels 13 and 23 really share their text.
constexpr std::array<std::string_view, kLevelsWithHint> kHints = {
    "pencet tulisan \"sembarang\"",                                      // 1 Pencet Sembarang
    "masalahnya ya si asep sendiri\nsuruh dia ngaca",                    // 2 Asep Cari Masalah
    "ada 10",                                                            // 3 Berapa E
    "4 + 3 = 7",                                                         // 4 Jangan Kedip
    "4 + 5 = 9\njangan pusing2 mikir",                                   // 5 Jawab Sembilan
    "mata dadu juga mata\n2 + 3 = 5",                                    // 6 Jumlah Mata
    "tempel angka kembarnya\n2 jadi ikan, 3 jadi 8, 7 jadi segitiga",    // 7 Ikan Delapan Segitiga
    "badannya didorong gak ngaruh\npencet anunya bang tigor",            // 8 Bang Tigor
    "pencet tombol suara di bawah kanan biar gak berisik",               // 9 Anak Saya Lagi Tidur
    "kasih pisang terus\nsampe 10 kali",                                 // 10 Keny Lapar
    "baca lagi soalnya\nyang dimakan kan 2",                             // 11 Berapa Pisang
    "inget level 10?\nkeny kentut 6 kali",                               // 12 Berapa Kentut
    "lewatin aja",                                                       // 13 Ingat Kode Rahasia
    "lagi di level 14",                                                  // 14 Level Berapa
    "ketik angkanya satu2\ntombolnya pindah2, liat yang bener",          // 15 Ketik Angka
    "jangan dipencet\ntunggu aja bentar",                                // 16 Balik Ke Menu
    "ketik \"asep\"\ninget level 2",                                     // 17 Ini Asep
    "levelnya salah\npencet levelnya",                                   // 18 Salah Level
    "tendang 15 kali, terus \"udah\"\nangkanya boong, itung sendiri",    // 19 Tendang Anu
    "baca chatnya: tanggal 31\nyang ada tanggal 31 cuma juli",           // 20 Tanggal Jadian
    "ketik \"passwordnya\"",                                             // 21 Tulis Passwordnya
    "geser dulu layarnya (swipe)\npencet kata \"blank\"",                // 22 Pencet Blank
    "lewatin aja",                                                       // 23 Urutan Ranger
    kTuangKopi,                                                          // 24 Tuang Kopi
    "geser loading barnya\nsampe mentok kanan",                          // 25 Loading
    "pencet pause biar berenti",                                         // 26 Stop Mobil
    "d = a\npencet huruf \"a\"",                                         // 27 D Dengan A
    "merah - biru - hijau - kuning\nikutin tulisan bukan warnanya",      // 28 Warna Urutan Belakang
    kPencetBack,                                                         // 29 Pencet Back
    "ketik \"bebek\" aja",                                               // 30 Bebek Aja
    kHitungLebah,                                                        // 31 Hitung Lebah
    "pencet keempat orangnya cepet2\nbiar ngomong barengan",             // 32 Suara Rakyat
    "3 sama dengan akar 9\npencet akar pohon",                           // 33 Ada Yang Kurang
    "seret hatinya jauh2\nke kotak di pojok kiri bawah",                 // 34 Kesian Dia Tuh
    "pencet merah, biru, hijau\ngeser hijaunya\npencet kuning di bawah", // 35 Warna Urutan Depan
    kBalikHape,                                                          // 36 Balik Hape
    "yang terbang si hijau\nkakinya gak napak tanah",                    // 37 Rangger Terbang
    "liat tangannya\nyang garuk kepala si kuning",                       // 38 Rangger Garuk
    "liat mukanya, bukan warnanya\nceweknya ada 2: biru sama kuning",    // 39 Rangger Cewek
    "jawab aja sampe mati\npas keluar layar kalah, diem aja\nbecanda doang itu tuh", // 40
    "diem aja sampe timernya selesai",                               // 41 Soal Cerita Amir
    "yang ditanya perasaannya\napelnya dimakan ya sedih lah",        // 42 Perasaan Amir
    "buka kulkas, kecilin gajahnya\nmasukin, terus tutup kulkasnya", // 43 Gajah Kulkas
    "geser barangnya, ikutin jejaknya\ntikusnya di lobang 9",        // 44 Tikus Lobang
    "7 + 4\nangka 4 nya ada di level pojok kiri atas",               // 45 Penjumlahan Sebelas
    "itu sapi cowok\nketik \"cowok\"",                               // 46 Sapi Salah
    kMobilJalan,                                                     // 47 Mobil Jalan
    "itu \"joko\"\nada di soal cerita di level 41",                  // 48 Ini Joko
    "gajahnya gak dateng\nmasih di kulkas dari level 43",            // 49 Singa Kondangan
    "quell dunmere\nseriusan lu kaga tau jir",                       // 50 Nama Developer
    "7 + 2 = 9",                                                     // 51 Jangan Kedip 2
    kKocokHape,                                                      // 52 Kocok Hape
    "matiin suaranya\ndengerin bisikannya\nketik \"wik wik\"",       // 53 Suara Bisik
    "seret \"kamu\" masuk ke hatiku",                                // 54 Dihatiku
    "renang aja\nbuayanya lagi kondangan di level 49",               // 55 Sungai Buaya
    "sama aja beratnya\nsama2 1 kilo",                               // 56 Berat Batu Kapas
    "tahan terus batunya\njangan dilepas sampe kecil",               // 57 Pushing
    "makin ngeringin makin basah\njawabannya handuk",                // 58 Dia Basah
    "mouse komputer itu tetikus\njadi tikusnya ada 3",               // 59 Ada Tikus
    "tambahin hasil baris atasnya\n12 + 16 + 21 = 49",               // 60 Penjumlahan Baris
};

} // namespace

const std::array<std::string_view, kLevelsWithHint>& Texts() {
    return kHints;
}

std::string For(int level, bool keyboard) {
    if (level < 1 || level > kLevelsWithHint) return {};
    std::string hint(kHints[static_cast<std::size_t>(level - 1)]);
    if (!keyboard) return hint;
    for (const ComputerWay& way : kComputerWays)
        if (way.level == level) hint.append("\n").append(way.line);
    return hint;
}

} // namespace Wobblewit::HintTable
