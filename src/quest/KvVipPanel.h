// The one entry that every VIP or Charge button uses to open the VIP window. Main thread only.
#pragma once

namespace Korvane {

class KvVipPanel {
public:
    // Builds the VIP window and shows it over the running scene, whatever its init returned.
    static void openVipPanel();
};

} // namespace Korvane
