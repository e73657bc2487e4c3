// The game's sound over the engine's audio; see KvSound.h.
#include "frame/KvSound.h"

#include "model/SetFile.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

namespace Korvane {

// Tracks interrupted by pushBackSound, the latest at the back.
std::vector<KvSound::Track> KvSound::s_tracks;

KvSound* KvSound::instance() {
    static KvSound* sound = new KvSound();
    return sound;
}

// Absolute paths pass unchanged, and a name the file search cannot resolve is returned as given.
// Playing, preloading and unloading all come through here, so one name leads to the same path in
// each.
std::string KvSound::getFilePath(const char* name) {
    if (!name) return std::string();
    if (name[0] == '/') return name;
    std::string full = eng::FileUtils::instance()->fullPathForFilename(name);
    return full.empty() ? std::string(name) : full;
}

unsigned KvSound::playEffect(const char* name, bool loop) {
    // The setting works as a mute flag: when it is set nothing plays and the id is 0.
    if (SetFile::instance()->playsound || !name || !name[0]) return 0;
    return eng::AudioEngine::instance()->playEffect(getFilePath(name), loop);
}

unsigned KvSound::play(const char* name) {
    return playEffect(name, false);
}

unsigned KvSound::playLoop(const char* name) {
    return playEffect(name, true);
}

void KvSound::stop(unsigned id) {
    eng::AudioEngine::instance()->stopEffect(id);
}

void KvSound::preload(const char* name) {
    if (!name || !name[0]) return;
    eng::AudioEngine::instance()->preloadEffect(getFilePath(name));
}

void KvSound::unload(const char* name) {
    if (!name || !name[0]) return;
    eng::AudioEngine::instance()->unloadEffect(getFilePath(name));
}

void KvSound::playBackMusic(const char* name) {
    // Remembered before the mute check, so a later call with a null name can start this track once
    // music is allowed.
    if (name) m_currentTrack = getFilePath(name);
    if (SetFile::instance()->playmusic || m_currentTrack.empty()) return;
    eng::AudioEngine::instance()->playBackgroundMusic(m_currentTrack, true);
}

void KvSound::playBackMusic(const char* name, float position) {
    (void)position; // tracks always start from their beginning
    playBackMusic(name);
}

bool KvSound::isBackMusicPlaying() {
    return eng::AudioEngine::instance()->isBackgroundMusicPlaying();
}

void KvSound::stopBackMusic(bool forget) {
    // With nothing playing, the remembered track stays even when forget is set.
    if (!isBackMusicPlaying()) return;
    eng::AudioEngine::instance()->stopBackgroundMusic(false);
    if (forget) m_currentTrack.clear();
}

void KvSound::stopBackMusic(double* position) {
    if (isBackMusicPlaying()) {
        eng::AudioEngine::instance()->stopBackgroundMusic(true);
        return;
    }
    if (position) *position = 0;
}

// With A current, pushing B saves A and plays B; the pop stops B and starts A from its beginning.
// With no current track nothing is saved.
void KvSound::pushBackSound(const char* name) {
    if (!m_currentTrack.empty()) {
        eng::AudioEngine::instance()->stopBackgroundMusic(false);
        s_tracks.push_back(Track{m_currentTrack, 0});
    }
    playBackMusic(name);
}

void KvSound::popBackSound(bool restore) {
    (void)restore;
    stopBackMusic(true);
    if (s_tracks.empty()) return;
    // Copied, since pop_back destroys the element.
    std::string path = s_tracks.back().path;
    s_tracks.pop_back();
    playBackMusic(path.c_str());
}

// Clears the remembered names only; music that is playing goes on.
void KvSound::reset() {
    m_currentTrack.clear();
    s_tracks.clear();
}

} // namespace Korvane
