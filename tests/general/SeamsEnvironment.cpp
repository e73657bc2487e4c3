// Every program of this folder runs with the seams of the layers it links installed, as the app has them
// after start-up.
#include "general/GeneralSeams.h"
#include "home/HomeSeams.h"

#include <gtest/gtest.h>

namespace {

class SeamsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Korvane::installHomeSeams();
        Korvane::installGeneralSeams();
    }
};

const auto* const s_environment = ::testing::AddGlobalTestEnvironment(new SeamsEnvironment());

} // namespace
