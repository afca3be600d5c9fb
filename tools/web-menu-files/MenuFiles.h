#pragma once

// What a web page must hold before the menu starts: the files under assets/ that the menu
// scene draws and plays. Everything else (the levels' pictures and sounds) comes while the
// player is on the menu.

#include <set>
#include <string>

namespace Wobblewit::WebMenuFiles {

/// Plays the menu scene on the headless platform with every screen shown, every chapter
/// open and every advert filled, in both languages, and names what it drew and holds:
/// "sounds/<key>.ogg" for each sound of its audio sources and effect tables,
/// "emoji/<stem>.png" for each emoji it drew that `emojiStems` (the emoji pictures' index)
/// has a picture of.
std::set<std::string> Collect(const std::set<std::string>& emojiStems);

/// The emoji pictures' index ("strike N", then one file stem a line): the stems.
std::set<std::string> ReadIndex(const std::string& indexPath);

} // namespace Wobblewit::WebMenuFiles
