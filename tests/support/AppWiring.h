// The seams that start-up installs, for the layers a test program links: the home folder's, the
// feature folder's beside it, or every folder's for the app's tests; nothing below the home folder.
// Defined once per test program (the build generates it from the program's folder).
#pragma once

namespace KvTest {

// Installing again replaces, so a test that swapped a seam for a double gets the app's back.
void installAppWiring();

} // namespace KvTest
