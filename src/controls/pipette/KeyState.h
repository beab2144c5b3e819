#pragma once
// Which of a few keys are held now, as far as this program has seen them: an
// application-wide event filter notes presses and releases of Return, Enter
// (main and keypad), Escape and C. The program sees only keys typed into its
// own windows, so nothing is held while another application is in front; on
// leaving the program every key counts as released. The modifiers come from
// Platform::keyboardModifiers().
//
// Windows that poll the keyboard from a timer (the pipettes, the full-screen
// swatch) read it here; tests install a fake with setSource (Platform::reset
// and Platform::ScopedFakes remove it again).
#include <QtGlobal>
#include <functional>
#include <initializer_list>

namespace KeyState {

enum class Key { Return, Enter, Escape, C };

// True while the key is held. Installs the event filter on first use.
bool isDown(Key key);

// Installs the application-wide filter (done by isDown too; windows call it
// when they are made, so that a press before their first poll is seen).
void install();

// Replaces the key state (tests); nullptr puts the real one back.
void setSource(std::function<bool(Key)> source);

// How often the key has gone down so far (0 under a fake).
unsigned pressCount(Key key);

// The keys as one polling window sees them. A key already held when the
// window opens (the Return that opened it) does nothing until it has been
// released once. A tap that went down and up between two polls counts as
// held at the next poll, so that no press is lost.
class FreshKeys {
public:
    explicit FreshKeys(std::initializer_list<Key> keys);
    // True while the key is held (or was tapped since the last call) and has
    // been up since this object was made.
    bool isDown(Key key);

private:
    static constexpr int kKeys = 4;
    bool armed_[kKeys] = {true, true, true, true};
    unsigned seen_[kKeys] = {0, 0, 0, 0};
};

} // namespace KeyState
