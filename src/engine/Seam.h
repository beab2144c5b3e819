#pragma once
// A seam: what a test cannot do for real (a dialog, a message box, the clock,
// the screen) is called through a Seam, which runs the real default unless a
// test has installed a fake. Every Seam of the program is registered where it
// is made, so that one call, Seams::resetAll(), puts them all back; a
// Seams::ScopedFakes does that when it goes out of scope, so that a failing
// test cannot leave its fakes behind for the next one.
//
// Platform::reset() and Platform::ScopedFakes (controls/platform/Platform.h) are the
// same two; layers below the controls use these names.
//
//   Seam<QString(const QString&)> chooser{[](const QString& s) { return realDialog(s); }};
//   chooser.set(fake);   // a test's stand-in; set({}) goes back to the default
//   chooser(caption);    // the fake when installed, else the default
//   chooser.install(f);  // a higher layer supplies the default itself
#include <functional>
#include <utility>

namespace Seams {

// Puts every seam back to its real default.
void resetAll();

// Resets every seam when it goes out of scope.
class ScopedFakes {
public:
    ScopedFakes() = default;
    ~ScopedFakes() { resetAll(); }
    ScopedFakes(const ScopedFakes&) = delete;
    ScopedFakes& operator=(const ScopedFakes&) = delete;
};

// What every Seam is to the registry.
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
    virtual void reset() = 0;

protected:
    Registered();
    virtual ~Registered();
};

} // namespace Seams

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> final : public Seams::Registered {
public:
    using Function = std::function<R(Args...)>;

    // Without a default an uninstalled seam is empty: callers test it first.
    Seam() = default;
    explicit Seam(Function real) : real_(std::move(real)) {}

    // Installs a fake; an empty function goes back to the default.
    void set(Function fake) { fake_ = std::move(fake); }
    // Installs the program's own default where the seam's layer cannot name
    // it (a higher layer fills it in at start-up); resets leave it in place.
    void install(Function real) { real_ = std::move(real); }
    void reset() override { fake_ = nullptr; }

    bool isFaked() const { return static_cast<bool>(fake_); }
    // True when a call would run something (a fake or a default).
    explicit operator bool() const { return fake_ || real_; }

    R operator()(Args... args) const
    {
        return fake_ ? fake_(std::forward<Args>(args)...) : real_(std::forward<Args>(args)...);
    }

private:
    Function real_;
    Function fake_;
};
