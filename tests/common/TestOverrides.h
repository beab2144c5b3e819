#pragma once
// What a test puts in place for its own lifetime and what goes back when it
// ends, even when an assertion fails: a variable's value, an environment
// variable, the program's home folder.
//
//   Restore<int> observer(RGBSpaceConstants::Observer, 2); // 2 now, the old value afterwards
//   HomeOverride home(dir.path());                         // ZELVO_HOME for this test
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <clocale>
#include <string>
#include <utility>

// Keeps a variable's value and puts it back at the end of the scope; the
// second form sets a new value at once.
template <class T>
class Restore {
public:
    explicit Restore(T& variable) : variable_(variable), saved_(variable) {}
    Restore(T& variable, T value) : Restore(variable) { variable_ = std::move(value); }
    ~Restore() { variable_ = std::move(saved_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

    const T& saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

// An environment variable set for the object's lifetime; afterwards it has its
// old value again, or is unset when it was unset.
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name_, value);
    }
    ~EnvOverride()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The process's C library locale for one category (LC_NUMERIC: how strtod
// reads numbers) for the object's lifetime.
class CLocaleOverride {
public:
    CLocaleOverride(int category, const char* name) : category_(category), old_(std::setlocale(category, nullptr))
    {
        std::setlocale(category_, name);
    }
    ~CLocaleOverride() { std::setlocale(category_, old_.c_str()); }
    CLocaleOverride(const CLocaleOverride&) = delete;
    CLocaleOverride& operator=(const CLocaleOverride&) = delete;

private:
    int category_;
    std::string old_;
};

// The program's home folder (ZELVO_HOME: "Color Systems" and "Help" are read
// from there) for the object's lifetime.
class HomeOverride : public EnvOverride {
public:
    explicit HomeOverride(const QString& path) : EnvOverride("ZELVO_HOME", path.toUtf8()) {}
};

// The folder that holds the sample collections the build makes
// (ZELVO_SAMPLE_HOME; every test binary sets it when the environment does not).
inline QString sampleHomeFolder()
{
    return QString::fromLocal8Bit(qgetenv("ZELVO_SAMPLE_HOME"));
}
