/*
 * Models sound playback as plain state. Playback methods append an entry to the call log, and
 * those that start, stop, pause or resume something also update the flags or the list of effects
 * that the queries read. Volume setters change only their value and leave no entry in the log.
 */
#include "engine/AudioEngine.h"

#include <algorithm>

namespace eng {

AudioEngine* AudioEngine::instance() {
    // Allocated once and not deleted, so it can still be used while other static objects are being
    // destroyed at exit.
    static AudioEngine* engine = new AudioEngine();
    return engine;
}

void AudioEngine::record(const std::string& verb, const std::string& file, bool loop, unsigned id) {
    Call call;
    call.verb = verb;
    call.file = file;
    call.loop = loop;
    call.id = id;
    _calls.push_back(call);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadMusic", file);
}

// A new track replaces the current one without a stop entry in the log, and clears any pause left
// from before.
void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playMusic", file, loop);
    _music = file;
    _musicPlaying = true;
    _musicPaused = false;
}

void AudioEngine::stopBackgroundMusic(bool release) {
    // Logged before the name is cleared, so the entry still says which track was stopped.
    record(release ? "stopMusicAndRelease" : "stopMusic", _music);
    _musicPlaying = false;
    _musicPaused = false;
    if (release) _music.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseMusic", _music);
    // A pause with no music playing is logged but sets nothing.
    if (_musicPlaying) _musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeMusic", _music);
    _musicPaused = false;
}

void AudioEngine::rewindBackgroundMusic() {
    record("rewindMusic", _music);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // Ids count up and are not reused when an effect stops, so an old id cannot reach a newer
    // effect until reset().
    unsigned id = _nextEffectId++;
    record("playEffect", file, loop, id);
    Effect effect;
    effect.id = id;
    effect.file = file;
    effect.loop = loop;
    _effects.push_back(effect);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", std::string(), false, id);
    // An id that matches nothing removes nothing, though the call has already been logged.
    _effects.erase(
        std::remove_if(_effects.begin(), _effects.end(), [id](const Effect& e) { return e.id == id; }),
        _effects.end());
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", std::string(), false, id);
    for (Effect& e : _effects) {
        if (e.id == id) e.paused = true;
    }
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", std::string(), false, id);
    for (Effect& e : _effects) {
        if (e.id == id) e.paused = false;
    }
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    _effectsPaused = true;
    for (Effect& e : _effects)
        e.paused = true;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    _effectsPaused = false;
    for (Effect& e : _effects)
        e.paused = false;
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    _effects.clear();
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
}
void AudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
}

unsigned AudioEngine::playingEffectCount() const {
    return static_cast<unsigned>(_effects.size());
}

// Assigns a fresh engine over the existing object, so pointers obtained from instance() stay
// valid. Volumes go back to 1 as well.
void AudioEngine::reset() {
    *this = AudioEngine();
}

} // namespace eng
