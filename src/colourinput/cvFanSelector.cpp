#include "colourinput/cvFanSelector.h"

#include "colourinput/FanGeometry.h"
#include "colourinput/FanSelector.h"
#include "controls/platform/Platform.h"
#include "data/Fan.h"

#include <QPainter>
#include <QPointer>

namespace FanSelector {

ElasticMove::ElasticMove(cvFanSelector* owner) : QTimer(owner), Owner(owner)
{
    connect(this, &QTimer::timeout, this, [this] { Event_Action(); });
}

void ElasticMove::Event_Action()
{
    Owner->CheckMouse();
}

cvFanSelector::cvFanSelector(QWidget* parent) : OffscreenCanvas<QWidget>(parent) {}

cvFanSelector::~cvFanSelector() = default;

const Petal* cvFanSelector::petal(int i) const
{
    return i >= 0 && i < static_cast<int>(Petals.size()) ? Petals[static_cast<size_t>(i)].get() : nullptr;
}

void cvFanSelector::BuildFolds()
{
    Petals.clear();
    for (int i = 0; i < FanShape::kPetals; ++i)
        Petals.push_back(std::make_unique<Petal>(18 * i, width(), height()));
}

void cvFanSelector::Start(const Fan& fan)
{
    Init(); // the shared tables, built once
    BuildFolds();
    ResetRanges(fan);
}

void cvFanSelector::ResetRanges(const Fan& fan)
{
    if (Petals.empty())
        BuildFolds();
    // A fan of fewer strips (or none) fills only as many petals; the others
    // are neither drawn nor hit.
    Ranges.clear();
    const int visible = fan.VisibleCount();
    for (int i = 0; i < visible; ++i) {
        Ranges.push_back(ColorRange(fan.Ranges[static_cast<size_t>(fan.crtRange + i)]));
        Petals[static_cast<size_t>(i)]->UpdateFolds(Ranges.back());
    }
    makeCanvas();
    mFan = QImage(width(), height(), QImage::Format_RGB32);
    candidateIndex = -1;
    restMask = 0xFF000000u;
    if (ActionTimer) {
        ActionTimer->stop();
        ActionTimer->deleteLater(); // it may be the timer whose tick runs now
    }
    ActionTimer = new ElasticMove(this);
    ActionTimer->setInterval(ElasticTime);
    mX = mY = -1;
    SelIndex = -1;
    UpdateFan(true);
}

void cvFanSelector::CheckMouse()
{
    if (mFan.isNull())
        return;
    const QPoint at = mapFromGlobal(Platform::cursorPos());
    mX = at.x();
    mY = at.y();
    // Outside the picture (between the last tick inside and the exit) no petal is there.
    const QRgb under = mFan.valid(mX, mY) ? mFan.pixel(mX, mY) : 0xFFFFFFFFu;
    if (under == restMask)
        return;
    candidateIndex = HitIndex(under);
    UpdateFan(false);
}

int cvFanSelector::chipUnderMouse() const
{
    const Petal* p = petal(restIndex);
    if (!p || restIndex >= visibleStrips() || p->fCurrent < 0 || p->fCurrent > 3)
        return -1;
    const QPointF sp =
        FanGeometry::fanToStrip(QPointF(mX + 0.5, mY + 0.5), restIndex, p->fCurrent, width(), height());
    const ColorRange& range = Ranges[static_cast<size_t>(restIndex)];
    const int chip = FanGeometry::chipAt(sp, range.Count, FanShape::petalSize(width()));
    return chip >= 0 && !range.isGap[static_cast<size_t>(chip)] ? chip : -1;
}

void cvFanSelector::UpdateFan(bool reset)
{
    if (Petals.empty())
        return;
    QPointer<cvFanSelector> alive(this);
    if (reset) {
        candidateIndex = -1;
        restIndex = 0;
    }
    if (restIndex != candidateIndex) {
        for (int i = FanShape::kPetals - 1; i >= 0; --i) {
            Petal& p = *Petals[static_cast<size_t>(i)];
            p.SetDestination(FanGeometry::destination(i, candidateIndex));
            p.SetSelection(-1);
        }
        restIndex = candidateIndex;
        emit OverPetal(restIndex);
        if (!alive)
            return;
    }
    if (restIndex != -1) {
        const QImage& shown = picture();
        SelColor = shown.valid(mX, mY) ? QColor::fromRgb(shown.pixel(mX, mY)) : Background;
        SelIndex = chipUnderMouse();
        if (Platform::mouseButtons() & Qt::LeftButton)
            emit ColorClicked(SelColor, SelIndex);
        else
            emit OverColor(SelColor, SelIndex);
        if (!alive)
            return;
        // The handler may have reset the fan meanwhile.
        if (restIndex != -1)
            Petals[static_cast<size_t>(restIndex)]->SetSelection(SelIndex);
    }
    RefreshAll(reset);
}

void cvFanSelector::RefreshAll(bool reset)
{
    if (canvas().isNull() || mFan.isNull())
        return;
    canvas().fill(Background);
    mFan.fill(Qt::white);
    {
        QPainter fan(&canvas());
        QPainter hit(&mFan);
        const int visible = visibleStrips();
        bool settled = false;
        while (!settled) {
            settled = true;
            for (int i = visible - 1; i >= 0; --i) {
                Petal& p = *Petals[static_cast<size_t>(i)];
                p.DrawTo(fan, hit);
                settled = settled && p.isDrawed;
            }
            if (!reset)
                break;
        }
    }
    if (isVisible())
        repaint();
}

void cvFanSelector::enterEvent(QEnterEvent* e)
{
    if (ActionTimer)
        ActionTimer->start();
    OffscreenCanvas<QWidget>::enterEvent(e);
}

void cvFanSelector::leaveEvent(QEvent* e)
{
    if (ActionTimer) {
        ActionTimer->stop();
        UpdateFan(true);
    }
    OffscreenCanvas<QWidget>::leaveEvent(e);
}

void cvFanSelector::hideEvent(QHideEvent* e)
{
    if (ActionTimer)
        ActionTimer->stop();
    OffscreenCanvas<QWidget>::hideEvent(e);
}

} // namespace FanSelector
