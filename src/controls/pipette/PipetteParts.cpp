/*
 * Builds the shared pipette controls at fixed pixel positions on the parent window and wires them
 * together. The magnifier's ColorChanged repaints the swatch and rewrites the three numbers, its
 * enter and leave signals set tmpState, and the slider's ValueChanged passes the size to the
 * magnifier and rewrites the size label and the slider's tooltip. The number labels are the only
 * store of the colour here, and shownRGB reads them back.
 */
#include "controls/pipette/PipetteParts.h"

#include "controls/plates/FrameBox.h"
#include "controls/pipette/PipetteSwatch.h"
#include "controls/pipette/cvSPipette.h"
#include "controls/sliders/vSlider.h"
#include "data/ObjectExtends.h"

#include <QLabel>

namespace {

QLabel* makeLabel(QWidget* parent, const QRect& at, const QString& text, const QColor& colour, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    // The caller's horizontal alignment is kept, and vertical centring is added to it.
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFocusPolicy(Qt::NoFocus);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

FrameBox* makeFrame(QWidget* parent, const QRect& at, const QString& title)
{
    return FrameBox::titled(parent, title, at);
}

} // namespace

PipetteParts::PipetteParts(QWidget* parent, const std::array<QColor, 3>& numberColours)
    : QObject(parent)
{
    gbColor = makeFrame(parent, QRect(126, 7, 92, 120), QStringLiteral("Farbe"));
    const Qt::Alignment aligns[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int lefts[3] = {133, 160, 184};
    // The red, green and blue numbers sit left, centre and right in one row under the swatch, each
    // showing 255 until the first colour arrives.
    for (int i = 0; i < 3; ++i)
        lblRGBs[size_t(i)] = makeLabel(parent, QRect(lefts[i], 110, 25, 15), QStringLiteral("255"),
                                       numberColours[size_t(i)], aligns[i]);
    cvGetColor = new PipetteSwatch(parent);
    cvGetColor->setGeometry(133, 28, 78, 78);

    gbSettings = makeFrame(parent, QRect(7, 7, 111, 120), QStringLiteral("Einstellungen"));
    cvGrid = new cvSPipette(parent);
    cvGrid->setGeometry(33, 28, 78, 78);
    cvGrid->setToolTip(QStringLiteral("Pipettenbereich: "));
    sldAverage = new vSlider(parent);
    sldAverage->setGeometry(14, 28, 12, 78);
    // The range of 1 to 11 with a page step of 2 matches the odd sizes that the magnifier accepts.
    sldAverage->Min = 1;
    sldAverage->Max = 11;
    sldAverage->PageStep = 2;
    sldAverage->KnobColor = ObjectExtends::rgb(0x7F7F7F);
    sldAverage->setFocusPolicy(Qt::NoFocus);
    lblSize = makeLabel(parent, QRect(14, 110, 97, 15), QStringLiteral("Pipette: 11x11"), Qt::black,
                        Qt::AlignHCenter);

    // This object is the receiver and a child of the parent, so these connections end when the
    // parent destroys it.
    connect(cvGrid, &cvSPipette::ColorChanged, this, &PipetteParts::cvGrid_ColorChanged);
    connect(cvGrid, &cvSPipette::MouseEnter, this, &PipetteParts::cvGrid_MouseEnter);
    connect(cvGrid, &cvSPipette::MouseExit, this, &PipetteParts::cvGrid_MouseExit);
    connect(sldAverage, &vSlider::ValueChanged, this, &PipetteParts::sldAverage_ValueChanged);
}

void PipetteParts::openControls()
{
    cvGetColor->open();
    cvGrid->open();
    sldAverage->open();
}

std::array<int, 3> PipetteParts::shownRGB() const
{
    std::array<int, 3> rgb{};
    // The numbers are parsed back from the labels, so the result is what the user sees; text that
    // is not a number reads as 0.
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = lblRGBs[i]->text().toInt();
    return rgb;
}

void PipetteParts::cvGrid_ColorChanged(const QColor& c)
{
    cvGetColor->showColor(c);
    lblRGBs[0]->setText(QString::number(c.red()));
    lblRGBs[1]->setText(QString::number(c.green()));
    lblRGBs[2]->setText(QString::number(c.blue()));
}

void PipetteParts::cvGrid_MouseEnter()
{
    tmpState = true;
}

void PipetteParts::cvGrid_MouseExit()
{
    tmpState = false;
}

void PipetteParts::sldAverage_ValueChanged(int n)
{
    cvGrid->SetAverage(n);
    // For n = 5 the label reads Größe: 5x5 and the tooltip reads Pipettenbereich: 5x5 Pixel.
    const QString size = QString::number(n) + u'x' + QString::number(n);
    sldAverage->setToolTip(QStringLiteral("Pipettenbereich: ") + size + QStringLiteral(" Pixel"));
    lblSize->setText(QStringLiteral("Größe: ") + size);
}
