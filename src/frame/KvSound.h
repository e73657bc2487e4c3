// The game's sound over the engine's audio: effects and background music honour the player's two
// switches in the local settings, names resolve through the file search, and a stack of interrupted
// tracks lets a screen play its own music and hand the previous track back when it closes (always
// from its beginning). One instance; main thread only.
#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Korvane {

class KvSound : public eng::Ref {
public:
    static KvSound* instance();

    // Absolute names stay as they are; others go through the file search (downloads first), and a
    // name the search does not find is kept as given.
    static std::string getFilePath(const char* name);

    // The effect id, or 0 when the effects switch is off or there is no name.
    unsigned play(const char* name);
    unsigned playLoop(const char* name);
    void stop(unsigned id);
    void preload(const char* name);
    void unload(const char* name);

    // A name becomes the current track; a null name replays the current one. Plays looping unless
    // the music switch is off.
    void playBackMusic(const char* name);
    void playBackMusic(const char* name, float position);
    static bool isBackMusicPlaying();
    // Only when music is playing: stops it and, with forget, drops the current track.
    void stopBackMusic(bool forget);
    // Only when music is playing: stops it and frees its data; otherwise *position becomes 0.
    void stopBackMusic(double* position);

    // Puts the current track (if any) aside and plays name.
    void pushBackSound(const char* name);
    // Stops the music and plays the last track put aside, if any.
    void popBackSound(bool restore);
    void popBackSound() { popBackSound(true); }

    const std::string& getCurrentTrack() const { return m_currentTrack; }
    static std::size_t trackDepth() { return s_tracks.size(); }
    // No track and nothing put aside, for start-up and tests.
    void reset();

private:
    struct Track {
        std::string path;
        float position = 0;
    };

    KvSound() = default;
    unsigned playEffect(const char* name, bool loop);

    std::string m_currentTrack;
    static std::vector<Track> s_tracks;
};

} // namespace Korvane
