// The sound stand-in: nothing is heard; every call is recorded (music and effects, with their
// loop flags, pause, resume, stop, preload, unload) so tests can check what was played.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    static AudioEngine* instance();

    struct Call {
        std::string verb; // "playMusic", "stopMusic", "playEffect", "pauseAllEffects", ...
        std::string file;
        bool loop = false;
        unsigned id = 0;
    };

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // With release, the music's data is dropped too.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return _musicPlaying && !_musicPaused; }
    const std::string& currentMusic() const { return _music; }
    void setBackgroundMusicVolume(float volume) { _musicVolume = volume; }
    float getBackgroundMusicVolume() const { return _musicVolume; }

    // Ids start at 1; 0 is never an effect.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume) { _effectsVolume = volume; }
    float getEffectsVolume() const { return _effectsVolume; }
    // Effects started and not stopped (a one-shot effect counts until stopped).
    unsigned playingEffectCount() const;
    bool effectsPaused() const { return _effectsPaused; }

    const std::vector<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // Silence, no calls recorded, ids from 1 again.
    void reset();

private:
    AudioEngine() = default;
    void record(const std::string& verb, const std::string& file = std::string(), bool loop = false,
                unsigned id = 0);

    struct Effect {
        unsigned id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    std::vector<Call> _calls;
    std::string _music;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    float _musicVolume = 1;
    std::vector<Effect> _effects;
    bool _effectsPaused = false;
    float _effectsVolume = 1;
    unsigned _nextEffectId = 1;
};

} // namespace eng
