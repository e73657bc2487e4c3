// Sound: the effects and music switches, names through the file search, and the stack of
// interrupted tracks played back in reverse order from their beginning.
#include "frame/KvSound.h"

#include "model/SetFile.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvane::KvSound;
using Korvane::SetFile;

namespace {

// The sound object, audio engine, file search and settings are singletons that outlive a test, so
// state is put back both before and after each one.
class KvSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::FileUtils::instance()->reset();
        // Both flags mean "off": false lets sound through and true silences it.
        SetFile::instance()->playsound = false;
        SetFile::instance()->playmusic = false;
        sound()->reset();
    }
    void TearDown() override {
        sound()->reset();
        SetFile::instance()->playsound = false;
        SetFile::instance()->playmusic = false;
    }
    static KvSound* sound() { return KvSound::instance(); }
    static eng::AudioEngine* audio() { return eng::AudioEngine::instance(); }
    // The music started so far, in order.
    static std::vector<std::string> musicPlayed() {
        // A track started without looping gets the suffix " once", so comparing with a plain name
        // also proves that the track loops.
        std::vector<std::string> out;
        for (const eng::AudioEngine::Call& call : audio()->calls())
            if (call.verb == "playMusic") out.push_back(call.file + (call.loop ? "" : " once"));
        return out;
    }
};

TEST_F(KvSoundTest, EffectsFollowTheirSwitch) {
    // The rows cover every pairing of switch and loop flag. Only the switch decides whether
    // something sounds; the loop flag is merely passed on to the engine.
    struct Case {
        bool off;
        bool loop;
        bool sounds;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "off " << c.off << " loop " << c.loop);
        // Clears the calls of the previous row, so that exactly one call can be expected below.
        audio()->reset();
        SetFile::instance()->playsound = c.off;
        unsigned id = c.loop ? sound()->playLoop("com_click.wav") : sound()->play("com_click.wav");
        // An id of 0 stands for "nothing started"; any other value can be handed to stop.
        EXPECT_EQ(id != 0, c.sounds);
        EXPECT_EQ(audio()->playingEffectCount(), c.sounds ? 1u : 0u);
        if (c.sounds) {
            ASSERT_EQ(audio()->calls().size(), 1u);
            EXPECT_EQ(audio()->calls()[0].loop, c.loop);
            sound()->stop(id);
            EXPECT_EQ(audio()->playingEffectCount(), 0u);
        }
    }
}

TEST_F(KvSoundTest, NamesResolveThroughTheFileSearchAndAbsoluteNamesStay) {
    std::string root = eng::TestKit::writableFolder() + "pack";
    eng::FileUtils::instance()->setAssetsRoot(root);
    ASSERT_TRUE(eng::FileUtils::instance()->writeFile(root + "/home.mp3", "x", 1));
    // The root has no trailing slash, so the search supplies the separator. A name starting with
    // "/" bypasses the search, and a name that is not found comes back unchanged.
    EXPECT_EQ(KvSound::getFilePath("home.mp3"), root + "/home.mp3");
    EXPECT_EQ(KvSound::getFilePath("/sd/x.wav"), "/sd/x.wav");
    EXPECT_EQ(KvSound::getFilePath("absent.wav"), "absent.wav");
    sound()->playBackMusic("home.mp3");
    EXPECT_EQ(audio()->currentMusic(), root + "/home.mp3");
}

TEST_F(KvSoundTest, MusicSwitchedOffRecordsTheTrackAndANullNameStartsItLater) {
    // With music off, playBackMusic still records the name but starts nothing. That record is what
    // the null name picks up once the switch is turned back.
    SetFile::instance()->playmusic = true;
    sound()->playBackMusic("city.mp3");
    EXPECT_FALSE(KvSound::isBackMusicPlaying());
    EXPECT_EQ(sound()->getCurrentTrack(), "city.mp3");

    SetFile::instance()->playmusic = false;
    sound()->playBackMusic(nullptr);
    EXPECT_TRUE(KvSound::isBackMusicPlaying());
    EXPECT_EQ(musicPlayed(), std::vector<std::string>{"city.mp3"});

    // Nothing recorded: a null name plays nothing.
    sound()->stopBackMusic(true);
    // Passing true while music plays also erases the record, which leaves the next null name with
    // nothing to start.
    EXPECT_EQ(sound()->getCurrentTrack(), "");
    sound()->playBackMusic(nullptr);
    EXPECT_FALSE(KvSound::isBackMusicPlaying());
}

TEST_F(KvSoundTest, StoppingActsOnlyOnPlayingMusic) {
    sound()->playBackMusic("home.mp3");
    // stopBackMusic has two forms: a bool says whether to forget the track, and a pointer receives
    // a position. The bool form acts only while music is playing.
    sound()->stopBackMusic(false);
    EXPECT_FALSE(KvSound::isBackMusicPlaying());
    EXPECT_EQ(sound()->getCurrentTrack(), "home.mp3") << "kept for a later resume";

    // Not playing: forget does nothing either.
    sound()->stopBackMusic(true);
    EXPECT_EQ(sound()->getCurrentTrack(), "home.mp3");

    // The value 7 is a marker. With nothing playing the call overwrites it with 0, while with a
    // playing track it leaves it untouched, so the two outcomes can be told apart.
    double position = 7;
    sound()->stopBackMusic(&position);
    EXPECT_EQ(position, 0);
    sound()->playBackMusic(nullptr);
    position = 7;
    sound()->stopBackMusic(&position);
    EXPECT_FALSE(KvSound::isBackMusicPlaying());
    EXPECT_EQ(position, 7) << "a playing track's position is not reported";
    EXPECT_EQ(audio()->calls().back().verb, "stopMusicAndRelease");
}

// The stack holds only interrupted tracks, not the current one. After two pushes it holds home and
// fighting while shengli plays, and each pop restarts the one on top. The five starts recorded at
// the end show that a returning track is played anew.
TEST_F(KvSoundTest, NestedPushesComeBackInReverseOrder) {
    sound()->playBackMusic("home.mp3");
    sound()->pushBackSound("fighting.mp3");
    EXPECT_EQ(KvSound::trackDepth(), 1u);
    sound()->pushBackSound("shengli.mp3");
    EXPECT_EQ(KvSound::trackDepth(), 2u);
    EXPECT_EQ(audio()->currentMusic(), "shengli.mp3");

    sound()->popBackSound();
    EXPECT_EQ(audio()->currentMusic(), "fighting.mp3");
    EXPECT_TRUE(KvSound::isBackMusicPlaying());
    // The argument makes no difference to which track returns here.
    sound()->popBackSound(true);
    EXPECT_EQ(audio()->currentMusic(), "home.mp3");
    EXPECT_EQ(sound()->getCurrentTrack(), "home.mp3");
    EXPECT_EQ(KvSound::trackDepth(), 0u);
    EXPECT_EQ(musicPlayed(), (std::vector<std::string>{"home.mp3", "fighting.mp3", "shengli.mp3",
                                                       "fighting.mp3", "home.mp3"}));

    // Empty stack: silence, and the track is forgotten.
    sound()->popBackSound();
    EXPECT_FALSE(KvSound::isBackMusicPlaying());
    EXPECT_EQ(sound()->getCurrentTrack(), "");
}

TEST_F(KvSoundTest, PushWithoutATrackPushesNothingAndThePopLeavesSilence) {
    sound()->pushBackSound("fighting.mp3");
    // No track was recorded before the push, so there is nothing to save. The new music starts all
    // the same, and the pop then finds an empty stack.
    EXPECT_EQ(KvSound::trackDepth(), 0u);
    EXPECT_TRUE(KvSound::isBackMusicPlaying());
    sound()->popBackSound();
    EXPECT_FALSE(KvSound::isBackMusicPlaying());
    EXPECT_EQ(musicPlayed(), std::vector<std::string>{"fighting.mp3"});
}

TEST_F(KvSoundTest, PushedTracksComeBackEvenWhenMusicIsOff) {
    SetFile::instance()->playmusic = true;
    sound()->playBackMusic("home.mp3");
    sound()->pushBackSound("fighting.mp3");
    sound()->popBackSound();
    // The stack works on recorded names, so push and pop restore home.mp3 as the current track
    // although the engine never started any music.
    EXPECT_TRUE(musicPlayed().empty());
    EXPECT_EQ(sound()->getCurrentTrack(), "home.mp3");
}

} // namespace
