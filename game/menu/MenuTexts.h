/*
 * Defines the menu's wording as compile-time pairs, Indonesian first and English second, grouped
 * by the screen that shows them. Swapping the two strings of a pair still compiles but shows each
 * language's players the other's text.
 */
#pragma once

// What the menu's four screens say, in both languages. The creators' and channels' names
// are names: they stay as they are.

#include "game/content/Said.h"

namespace Wobblewit::MenuTexts {

// the main screen
inline constexpr Said kTagline{"Jawaban yang jelas biasanya salah!",
                               "The obvious answer is usually wrong!"};
inline constexpr Said kMainkan{"MAINKAN", "PLAY"};
inline constexpr Said kKredit{"Kredit", "Credits"};
inline constexpr Said kBeriNilai{"Beri Nilai", "Rate Us"};
inline constexpr Said kGameLain{"Game Lain", "More Games"};
// The name reads the same in both languages, yet both halves are filled so that neither is left
// blank.
inline constexpr Said kYoutube{"YouTube", "YouTube"};
inline constexpr Said kKeluar{"KELUAR", "EXIT"};
inline constexpr Said kPasang{"Pasang di hape", "Install app"};
// iOS gives a web page no install prompt to open, so the player has to be told the steps.
inline constexpr Said kPasangTip{"Di iPhone: ketuk Bagikan, lalu \"Tambah ke Layar Utama\"",
                                 "On iPhone: tap Share, then \"Add to Home Screen\""};

// the chapter choice; "{}" is the chapter's number, or the one before it
inline constexpr Said kPilihBab{"Pilih Bab", "Chapters"};
// Both halves need the "{}": for chapter 2 they read "Bab 2" and "Chapter 2".
inline constexpr Said kBab{"Bab {}", "Chapter {}"};
inline constexpr Said kLevels{"Level {}", "Levels {}"};
inline constexpr Said kSelesai{"✅ sudah selesai", "✅ all done"};
// Takes the number before the locked chapter's own: chapter 3 asks for "Bab 2".
inline constexpr Said kSelesaikanDulu{"🔒 selesaikan Bab {} dulu", "🔒 finish Chapter {} first"};
// An invisible variation selector follows the triangle and asks for its emoji form; retyping the
// symbol can lose it.
inline constexpr Said kAyoMain{"▶️ ayo main!", "▶️ let's play!"};
inline constexpr Said kTungguUpdate{"Bab baru sedang dibuat. Tunggu update-nya, ya!",
                                    "A new chapter is on its way. Stay tuned!"};
inline constexpr Said kTip{"Kadang jawabannya justru ada di soalnya sendiri...",
                           "Sometimes the answer hides in the question itself..."};
inline constexpr Said kKembali{"KEMBALI", "BACK"};

// the channels
inline constexpr Said kChannelYoutube{"Channel YouTube", "YouTube Channels"};
inline constexpr Said kInvite{"Video seru dari para pembuat game ini!",
                              "Fun videos from the makers of this game!"};
// Here "{}" stands for a name, not a chapter number.
inline constexpr Said kOleh{"oleh {}", "by {}"};
inline constexpr Said kTonton{"TONTON", "WATCH"};
inline constexpr Said kSubscribe{"Jangan lupa subscribe, ya!", "Don't forget to subscribe!"};

// the credits
inline constexpr Said kDibuatOleh{"Dibuat oleh", "Made by"};
inline constexpr Said kTerimaKasih{"Terima kasih sudah bermain!", "Thanks for playing!"};

} // namespace Wobblewit::MenuTexts
