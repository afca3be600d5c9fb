#pragma once

// What the game screen's panels say around the levels, in both languages; the game names on
// the promotions are names and stay as they are.

#include "game/content/Said.h"

namespace Wobblewit::GameScreenTexts {

// the success panel and its banner
inline constexpr Said kPinter{"kamu pinter juga ternyata", "turns out you're pretty smart"};
inline constexpr Said kLanjut{"Lanjut", "Next"};
inline constexpr Said kCakep{"CAKEP!", "NICE!"};

// the promotions on the success panel
inline constexpr Said kCobaGameLain{"Coba juga game kami yang lain!", "Try our other games too!"};
inline constexpr Said kPlumcrest{"merak sombong keliling dunia",
                                 "a show-off peacock sees the world"};
inline constexpr Said kDovetide{"merpati pengantar surat cinta",
                                "a pigeon that carries love notes"};
inline constexpr Said kFernhollow{"kebun jamur ajaib di hutan",
                                  "a fairy mushroom patch in the woods"};
inline constexpr Said kMainSekarang{"Main Sekarang", "Play Now"};
inline constexpr Said kDownload{"Download", "Download"};
inline constexpr Said kMampir{"Mampir ke channel kami!", "Drop by our channel!"};
inline constexpr Said kAjakan{"tonton, like, subscribe ya!", "watch, like, subscribe!"};

// the lose panel and its joke
inline constexpr Said kKalah{"Yah, Kalah!", "Aww, You Lost!"};
inline constexpr Said kNyawaAbis{"nyawa kamu abis, coba lagi yuk",
                                 "no lives left, give it another go"};
inline constexpr Said kUlang{"Ulang", "Retry"};
inline constexpr Said kBalik{"Balik", "Menu"};
inline constexpr Said kBecanda{"BECANDA DOANG!", "JUST KIDDING!"};

// the pause panel; its "Lanjut" goes back into the level
inline constexpr Said kJeda{"Jeda Dulu", "Paused"};
inline constexpr Said kKomputer{"Main di komputer?", "Playing on a computer?"};
inline constexpr Said kKeys{"Kiri / Kanan : miringin hape\n"
                            "Atas : nuang\n"
                            "B : balik hape\n"
                            "Spasi : kocok hape\n"
                            "Esc : tombol back",
                            "Left / Right : tilt the phone\n"
                            "Up : pour\n"
                            "B : turn the phone over\n"
                            "Space : shake the phone\n"
                            "Esc : back button"};
inline constexpr Said kSantai{"santai dulu, levelnya nungguin", "chill, the level will wait"};
inline constexpr Said kTerusMain{"Lanjut", "Resume"};
inline constexpr Said kBalikKeMenu{"Balik ke Menu", "Back to Menu"};

// the hint panel's own words
inline constexpr Said kBantuan{"Bantuan", "Hint"};
inline constexpr Said kSip{"Sip!", "Got it!"};

} // namespace Wobblewit::GameScreenTexts
