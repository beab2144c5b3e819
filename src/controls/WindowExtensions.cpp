#include "controls/WindowExtensions.h"

#include <QWidget>

namespace WindowExtensions {

namespace {
std::function<void(QWidget*, float)>& observer()
{
    static std::function<void(QWidget*, float)> f;
    return f;
}
} // namespace

void setAlpha(QWidget* window, float alpha)
{
    if (!window)
        return;
    window->setWindowOpacity(alpha);
    if (observer())
        observer()(window, alpha);
}

void setAlphaObserver(std::function<void(QWidget*, float)> f)
{
    observer() = std::move(f);
}

bool fadeStep(QWidget* window, double& alphaW)
{
    if (alphaW > 0) {
        alphaW -= 0.05;
        setAlpha(window, static_cast<float>(alphaW));
        return false;
    }
    return true;
}

} // namespace WindowExtensions
