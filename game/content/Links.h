#pragma once

// The outside links of the game, shared by the menu and the game screen: the game's own
// store page (rating), the maker's store page, the two creators' pages and the store pages
// of two of the maker's other games.

#include <string>

namespace Wobblewit {

struct Links {
    static const std::string ratingURL;
    static const std::string moreGamesURL;
    static const std::string gorvishInstagramURL;
    static const std::string gorvishFacebookURL;
    static const std::string gorvishYoutubeURL;
    static const std::string brindleInstagramURL;
    static const std::string brindleFacebookURL;
    static const std::string brindleYoutubeURL;
    static const std::string plumcrestURL;
    static const std::string fernhollowURL;

    /// The two creators as the credits and the channel promotion name them. The first runs
    /// the channel "Gorvish", the second the channel "Brindle".
    static const std::string firstCreatorName;
    static const std::string secondCreatorName;
};

} // namespace Wobblewit
