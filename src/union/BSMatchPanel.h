// The player contest's bracket: the union bracket with the player contest's title, background,
// own-results button and still arrows, supporting a player with "&id=", the player fight list,
// support ranking and own results, and the match markers shown a round earlier than in the union
// contest. Supporting, its reply and the drawing are the base's, read from the player contest's
// commands, members and stage key. Opened by the player contest panel; main thread only.
#pragma once

#include "union/MatchPanel.h"

namespace Korvane {

class BSMatchPanel : public MatchPanel {
public:
    BSMatchPanel();

    void rankHandler() override;
    void selfHandler() override;
    void ptnRender() override;
    void openFightBox(std::string pos) override;
    using MatchPanel::init;
    bool init(int old) override;

    // The rounds whose markers the player contest's stage shows.
    static std::vector<int> markerRounds(const std::string& stage);
};

} // namespace Korvane
