#pragma once
// The control that shows one harmony: a flower of curved petals for the hue
// harmony (hType 0), a square of upright colour bands for the lightness and
// chroma series (hType 1 and 2). A black dot with a white ring marks the input
// colour; a soft near-black halo surrounds the highlighted colour.
//
// The pointer highlights the colour under it and tells the owner
// (mouseOverIndex); an Alt drag asks for more or fewer colours; two releases
// close in time and place are a double click (PetalDoubleClicked).
// GetPDFPicture draws the figure three times larger for the report.
//
// The owner sets hType and the size before the canvas opens, startHarm before
// each Init, and hands the colours to Init.
#include "controls/buttons/DoubleClickCanvas.h"
#include "controls/pictures/MaskedPicture.h"
#include "controls/platform/OffscreenCanvas.h"
#include "controls/harmonies/harmoniesCanvasGeometry.h"

#include <QColor>
#include <QImage>
#include <QList>

class harmoniesCanvas : public OffscreenCanvas<DoubleClickCanvas> {
    Q_OBJECT
public:
    explicit harmoniesCanvas(QWidget* parent = nullptr);

    int hType = 0;     // 0 flower, 1 lightness bands, 2 chroma bands; set before opening
    int startHarm = 0; // the band of the input colour; set before Init

    // Takes the colours (index 0 first; on the flower colour 0 is the input
    // colour at startHue degrees), draws the figure and shows it. Fewer than two
    // colours show the empty figure.
    void Init(const QList<QColor>& colours, int startHue);
    // Highlights colour index (-1: none) on the owner's behalf; raises nothing.
    void SetPetal(int index);
    // The figure three times larger, without halo and outline: a flower cut round
    // by its mask (alpha), a band square opaque. Empty (transparent) before the
    // canvas holds two colours.
    QImage GetPDFPicture() const;

    int colorCount() const { return geo.colorCount; }
    int middleW() const { return geo.middleW; }
    double mWidth() const { return geo.mWidth; }
    const QList<QColor>& theSamples() const { return samples; }
    const HarmonyGeometry::Geometry& geometry() const { return geo; }
    int highlighted() const { return overIndex; }
    // Inside the canvas since the pointer last entered (a flag: the canvas keeps
    // hearing the mouse either way).
    bool isEntered() const { return entered; }

    const MaskedPicture& staticFigure() const { return permIris; }

    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseMove(int x, int y);
    void Event_MouseEnter();
    void Event_MouseExit();

signals:
    void OverColor(const QColor& colour);
    void NewMaximumScroll(int count);
    void Inited();
    void Open();
    void PetalDoubleClicked();
    void MoreHarmonies(int n);
    void FewerHarmonies(int n);
    void mouseOverAngle(double degrees);
    void mouseOverIndex(int index);
    void mouseOverLimits(const QString& text);

protected:
    void Event_MouseDrag(int x, int y) override;
    void RaiseDoubleClick() override;

    void DrawHarmonies();
    void DrawH();
    void DrawLCD();
    void MarkFirstColor(QImage& target) const;
    void BuildBluredPetal(int index);
    void DrawColors();

    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void UpdateContent();
    void outline(QImage& target) const;
    bool optionHeld() const;
    void wantCursor(Qt::CursorShape shape);

    HarmonyGeometry::Geometry geo;
    QList<QColor> samples;
    int overIndex = -1;
    bool entered = false;
    int startXDrag = 0;

    // permIris holds the figure of the colours and places in samples and geo.
    bool figureCurrent = false;
    MaskedPicture permIris, initColorPic;
    // The masks the figure with its halo (of the figure's size) and the
    // content (of the canvas's) are shown through; equal masks are one picture.
    QImage irisMask, contentMask;
};
