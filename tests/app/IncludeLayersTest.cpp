/*
 * Checks the include rules on a tiny source tree written to the temporary folder, then on the real
 * source tree. The fixture builds a tree without findings before each test and deletes it
 * afterwards. plant adds one file with a single include, runs the whole check and returns that
 * file's findings, so a test can try many edges against the same tree. Refused edges are compared
 * by line, rule and seam; allowed ones must return nothing.
 */
#include "IncludeLayers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Korvane;

namespace {

namespace fs = std::filesystem;

// A small tree of its own: an engine with a node, one screen and one record per layer, and the
// interfaces the seams are made of.
class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's tree;
        // the removal clears what an earlier process with the same id may have left.
        m_root = fs::temp_directory_path() / ("kv-include-layers-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        write("engine/Ref.h", "class Ref {\n};\n");
        write("engine/Node.h", "#include \"engine/Ref.h\"\nclass Node : public Ref {\n};\n");
        // The planted classes vary how a base is written: on a line of its own here, with a
        // namespace in KvUILayer, as one of two after final in KvHubScreen. If one were misread, a
        // screen below it would no longer lead to Node.
        write("engine/Layer.h", "#include \"engine/Node.h\"\nclass Layer\n    : public Node {\n};\n");
        write("src/ui/KvUILayer.h",
              "#include \"engine/Layer.h\"\nclass KvUILayer : public eng::Layer {\n};\n");
        write("src/ui/KvAnimationPlayer.h", "class KvAnimationPlayer : public eng::Node {\n};\n");
        write("src/ui/KvButtonDelegate.h", "class KvButtonDelegate {\n};\n");
        write("src/model/SetFile.h", "class SetFile {\n};\n");
        // The template class has no bases and stands before the screen, so the search has to go on
        // past a first class that is no screen.
        write("src/home/KvHubScreen.h",
              "#include \"ui/KvUILayer.h\"\ntemplate <typename T> class Helper {};\n"
              "class KvHubScreen final : public KvUILayer, public KvButtonDelegate {\n};\n");
        write("src/home/KvHomeRecord.h", "struct KvHomeRecord {\n    int id = 0;\n};\n");
        write("src/world/WorldMap.h",
              "#include \"home/KvHubScreen.h\"\nclass WorldMap : public KvHubScreen {\n};\n");
        write("src/world/CountryInfo.h", "struct CountryInfo {\n};\n");
        write("src/world/KvWorldDelegate.h", "class KvWorldDelegate {\n};\n");
        write("src/item/ShopPanel.h", "class ShopPanel : public Korvane::KvUILayer {\n};\n");
        write("src/app/KvStart.h", "class KvStart {\n};\n");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& relative, const std::string& text) {
        fs::path path = m_root / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the check reads the file.
        std::ofstream(path) << text;
    }

    // The findings for one planted file whose second line includes `included`.
    std::vector<IncludeFinding> plant(const std::string& file, const std::string& included) {
        write(file, "// planted\n#include \"" + included + "\"\n");
        std::vector<IncludeFinding> all = checkIncludeLayers(m_root.string());
        std::vector<IncludeFinding> mine;
        for (const IncludeFinding& finding : all) {
            if (finding.file == file) mine.push_back(finding);
        }
        // The planted file goes away again, so the next case starts from the tree that SetUp
        // wrote.
        fs::remove(m_root / file);
        return mine;
    }

    fs::path m_root;
};

TEST_F(PlantedTree, TheCleanTreeHasNoFinding) {
    for (const IncludeFinding& finding : checkIncludeLayers(m_root.string()))
        ADD_FAILURE() << describe(finding);
}

TEST_F(PlantedTree, EachForbiddenEdgeIsFoundWithItsFileLineAndSeam) {
    struct Case {
        const char* file;
        const char* included;
        const char* rule;
    };
    // The same header can fail under different rules: home/KvHubScreen.h breaks the folder rule
    // from frame/, where nothing above kv_base is allowed, but the screen rule from model/, where
    // screens are tested first.
    const Case cases[] = {
        {"src/frame/KvPlanted.cpp", "home/KvHubScreen.h", "frame/ includes nothing above kv_base"},
        {"src/frame/KvPlanted.cpp", "home/KvHomeRecord.h", "frame/ includes nothing above kv_base"},
        {"src/ui/KvPlanted.cpp", "world/CountryInfo.h", "ui/ includes nothing above kv_base"},
        {"src/frame/net/KvPlanted.cpp", "ui/KvUILayer.h", "upward inside kv_base, not on its closed list"},
        {"src/ui/KvPlanted.cpp", "model/SetFile.h", "upward inside kv_base, not on its closed list"},
        {"src/model/KvPlanted.cpp", "home/KvHubScreen.h", "a screen of a higher rank"},
        {"src/model/KvPlanted.cpp", "world/CountryInfo.h", "model/ includes nothing above kv_base"},
        {"src/model/KvPlanted.cpp", "home/KvHomeRecord.h", "model/ includes nothing above kv_base"},
        {"src/model/KvPlanted.cpp", "world/KvWorldDelegate.h", "model/ includes nothing above kv_base"},
        {"src/home/KvPlanted.h", "world/WorldMap.h", "a screen of a higher rank"},
        {"src/item/KvPlanted.cpp", "world/WorldMap.h", "a screen of a sibling feature"},
        {"src/item/KvPlanted.cpp", "app/KvStart.h", "nothing includes src/app"},
        {"engine/Planted.cpp", "model/SetFile.h", "engine/ knows nothing of src/"},
    };
    for (const Case& c : cases) {
        std::vector<IncludeFinding> found = plant(c.file, c.included);
        // An edge must yield exactly one finding even if several rules could apply. ASSERT also
        // stops the test before found[0] is read from an empty list.
        ASSERT_EQ(found.size(), 1u) << c.file << " -> " << c.included;
        EXPECT_EQ(found[0].line, 2) << c.file;
        EXPECT_EQ(found[0].included, c.included);
        EXPECT_EQ(found[0].rule, c.rule) << c.file << " -> " << c.included;
        EXPECT_FALSE(found[0].seam.empty());
        EXPECT_NE(describe(found[0]).find(std::string(c.file) + ":2:"), std::string::npos);
    }
}

TEST_F(PlantedTree, InterfacesRecordsDownwardEdgesAndTheClosedListPass) {
    struct Case {
        const char* file;
        const char* included;
    };
    // The closed-list cases use both .cpp and .h files, since its entries are matched without the
    // extension.
    const Case cases[] = {
        {"src/home/KvPlanted.h", "world/KvWorldDelegate.h"}, // an interface of a feature
        {"src/item/KvPlanted.cpp", "world/CountryInfo.h"},   // a sibling's record
        {"src/world/KvPlanted.cpp", "home/KvHubScreen.h"},   // downward
        {"src/model/KvPlanted.cpp", "ui/KvUILayer.h"},       // downward inside kv_base
        {"src/frame/KvNodeHelper.cpp", "ui/KvAnimationPlayer.h"},
        {"src/frame/KvSound.cpp", "model/SetFile.h"},
        {"src/frame/net/KvHttpPost1.h", "ui/KvUILayer.h"},
        {"src/frame/KvLoading.h", "ui/KvUILayer.h"},
        {"src/app/KvPlanted.cpp", "item/ShopPanel.h"}, // the top sees everything
    };
    for (const Case& c : cases) {
        for (const IncludeFinding& finding : plant(c.file, c.included))
            ADD_FAILURE() << describe(finding);
    }
}

TEST_F(PlantedTree, TheSeamNamedIsTheOneThatReplacesTheEdge) {
    // The header must exist in the tree, because an include that is not found under src/ is
    // skipped. KvMarquee has its own entry in the advice table, which wins over the answer by
    // rank.
    write("src/home/KvMarquee.h", "class KvMarquee {\n};\n");
    std::vector<IncludeFinding> found = plant("src/frame/KvPlanted.cpp", "home/KvMarquee.h");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].seam.find("KvMarqueeSink"), std::string::npos) << found[0].seam;
    // WorldMap has no entry of its own, so the advice comes from the ranks: home reaching up gets
    // KvHubSeams, and the file that fills it is derived from the folder "world".
    found = plant("src/home/KvPlanted.cpp", "world/WorldMap.h");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].seam.find("KvHubSeams"), std::string::npos) << found[0].seam;
    EXPECT_NE(found[0].seam.find("world/WorldSeams.cpp"), std::string::npos) << found[0].seam;
}

TEST(IncludeLayers, EveryIncludeOfTheSourceTreeFollowsTheLayerTable) {
    std::vector<IncludeFinding> findings = checkIncludeLayers(KV_SOURCE_DIR);
    for (const IncludeFinding& finding : findings)
        ADD_FAILURE() << describe(finding);
}

} // namespace
