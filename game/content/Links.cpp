/*
 * Defines the shared link and name strings, four of which the game screen's controller opens from
 * its promotion buttons.
 */
#include "Links.h"

namespace Wobblewit {

// These strings are built during static initialisation, whose order between source files is not
// fixed, so another file's static object must not read them in its constructor. Button handlers
// run later and can.
const std::string Links::ratingURL =
    "https://play.google.com/store/apps/details?id=com.wobblewit.game";
const std::string Links::moreGamesURL =
    "https://play.google.com/store/apps/developer?id=Wobblewit+Studio";
const std::string Links::gorvishInstagramURL = "https://www.instagram.com/vesk.gorvish";
const std::string Links::gorvishFacebookURL = "https://www.facebook.com/vesk.gorvish";
const std::string Links::gorvishYoutubeURL = "https://www.youtube.com/@gorvish";
const std::string Links::brindleInstagramURL = "https://www.instagram.com/quell.dunmere";
const std::string Links::brindleFacebookURL = "https://www.facebook.com/quell.dunmere";
const std::string Links::brindleYoutubeURL = "https://www.youtube.com/@brindle";
const std::string Links::plumcrestURL =
    "https://play.google.com/store/apps/details?id=com.wobblewit.plumcrest";
const std::string Links::fernhollowURL =
    "https://play.google.com/store/apps/details?id=com.wobblewit.fernhollow";

const std::string Links::firstCreatorName = "vesk gorvish";
const std::string Links::secondCreatorName = "quell dunmere";

} // namespace Wobblewit
